#!/usr/bin/env python3
"""Writes the page with the README's "How to play" section in it, so that the rules are written
once: the section, from its heading to the next heading of its level, as HTML in place of the
page's "<!-- how to play -->" line, its heading under the page's title.

    insert_rules.py README.md PAGE.html OUTPUT.html
"""
import re
import sys

import markdown

MARKER = "<!-- how to play -->"


def section(readme, title):
    found = re.search(r"^## " + re.escape(title) + r"\n(.*?)(?=^## |\Z)", readme, re.S | re.M)
    if not found:
        sys.exit(f"insert_rules.py: the README has no section '## {title}'")
    return "## " + title + "\n" + found.group(1)


def main():
    readme_path, page_path, output_path = sys.argv[1:4]
    with open(readme_path, encoding="utf-8") as f:
        rules = markdown.markdown(section(f.read(), "How to play"), output_format="html")
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    if page.count(MARKER) != 1:
        sys.exit(f"insert_rules.py: {page_path} must hold {MARKER} once")
    with open(output_path, "w", encoding="utf-8") as f:
        f.write(page.replace(MARKER, rules.strip()))


if __name__ == "__main__":
    main()
