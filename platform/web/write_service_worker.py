#!/usr/bin/env python3
"""Writes the page's service worker for one build: the template with the build's files and its
key, a hash of those files' names and contents, so that a build with any file changed keeps its
files in a cache of its own. The files are named relative to OUTPUT_DIR, where they must be.

    write_service_worker.py TEMPLATE.js OUTPUT_DIR FILE...
"""
import hashlib
import json
import os
import sys


def main():
    template_path, output, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        with open(os.path.join(output, name), "rb") as f:
            contents = f.read()
        digest.update(name.encode("utf-8") + b"\0" + str(len(contents)).encode("ascii") + b"\0" + contents)
    with open(template_path, encoding="utf-8") as f:
        worker = f.read()
    for placeholder in ("'@BUILD@'", "['@FILES@']"):
        if worker.count(placeholder) != 1:
            sys.exit(f"write_service_worker.py: {template_path} must hold {placeholder} once")
    worker = worker.replace("'@BUILD@'", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("['@FILES@']", json.dumps(files))
    with open(os.path.join(output, "service-worker.js"), "w", encoding="utf-8") as f:
        f.write(worker)


if __name__ == "__main__":
    main()
