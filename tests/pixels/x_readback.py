#!/usr/bin/env python3
"""Reads back from the X server what a same-pixels runner shows, at each of its snapshots.

    x_readback.py grab OUTDIR RUNNER [ARGUMENTS...]
        Starts the runner (with --readback among its arguments) on $DISPLAY. At each line
        "readback NAME X Y W H" it prints, grabs that rectangle of the root window to
        OUTDIR/NAME.png and answers with a line, so that the runner goes on. Exits with the
        runner's status, or 1 when it printed no readback line at all.
    x_readback.py compare EXPECTED_DIR ACTUAL_DIR
        Compares every picture (.png or .pam) of EXPECTED_DIR with the one of the same name in
        ACTUAL_DIR, pixel for pixel; exits 1, naming them, when any differs or is missing.
"""
import pathlib
import subprocess
import sys


def grab(out_dir, runner):
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    grabbed = 0
    with subprocess.Popen(runner, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as child:
        for line in child.stdout:
            words = line.split()
            if len(words) != 6 or words[0] != "readback":
                print(line, end="")
                continue
            name, x, y, w, h = words[1], *map(int, words[2:])
            subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                            str(out / f"{name}.png")], check=True)
            grabbed += 1
            child.stdin.write("ok\n")
            child.stdin.flush()
        status = child.wait()
    if grabbed == 0:
        print(f"x_readback: {runner[0]} asked for no readback", file=sys.stderr)
        return 1
    return status


def differing_pixels(expected, actual):
    # ImageMagick's absolute-error count: the number of pixels that differ at all.
    result = subprocess.run(["compare", "-metric", "AE", str(expected), str(actual), "null:"],
                            capture_output=True, text=True)
    said = result.stderr.strip()
    return said if result.returncode > 1 else int(float(said.split()[0]))


def compare(expected_dir, actual_dir):
    failures = 0
    pictures = sorted(p for p in pathlib.Path(expected_dir).iterdir() if p.suffix in (".png", ".pam"))
    if not pictures:
        print(f"x_readback: nothing to compare in {expected_dir}", file=sys.stderr)
        return 1
    for expected in pictures:
        found = [p for p in pathlib.Path(actual_dir).glob(expected.stem + ".*") if p.suffix in (".png", ".pam")]
        if not found:
            print(f"{expected.stem}: missing from {actual_dir}")
            failures += 1
            continue
        differing = differing_pixels(expected, found[0])
        print(f"{expected.stem}: {differing} pixels differ")
        failures += differing != 0
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "grab":
        sys.exit(grab(sys.argv[2], sys.argv[3:]))
    if len(sys.argv) == 4 and sys.argv[1] == "compare":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    sys.exit(__doc__)
