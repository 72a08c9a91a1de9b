#!/usr/bin/env python3
"""Packs the board's pictures into one file per device pixel ratio, so that the page fetches its
artwork in one request: bitmaps-1x.pack, bitmaps-2x.pack, bitmaps-3x.pack. Each holds, for every
picture of that ratio in the picture table, its id and its PNG file's length (little-endian
32-bit words) followed by the file's bytes, unchanged. The icons are copied as icons/<id>.png.

    pack_artwork.py PICTURES.qrc OUTPUT_DIR
"""
import os
import re
import shutil
import struct
import sys


def main():
    table, output = sys.argv[1], sys.argv[2]
    folder = os.path.dirname(table)
    with open(table, encoding="utf-8") as f:
        entries = re.findall(r'<file alias="([^"]+)">([^<]+)</file>', f.read())
    packs = {1: bytearray(), 2: bytearray(), 3: bytearray()}
    os.makedirs(os.path.join(output, "icons"), exist_ok=True)
    for alias, source in entries:
        path = os.path.join(folder, source)
        picture = re.fullmatch(r"bitmaps/(\d+)(?:@(\d)x)?\.png", alias)
        if picture:
            with open(path, "rb") as f:
                data = f.read()
            packs[int(picture.group(2) or 1)] += struct.pack("<II", int(picture.group(1)), len(data)) + data
        elif alias.startswith("icons/"):
            shutil.copyfile(path, os.path.join(output, alias))
    for ratio, pack in packs.items():
        with open(os.path.join(output, f"bitmaps-{ratio}x.pack"), "wb") as f:
            f.write(pack)


if __name__ == "__main__":
    main()
