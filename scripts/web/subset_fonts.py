#!/usr/bin/python3
"""Cuts the page's fonts down to the letters the game can show.

    python3 scripts/web/subset_fonts.py OUT_DIR FONT.ttf... --texts PATH...

Keeps printable ASCII, Latin-1 and Latin Extended-A whole (club and player
names such as Beşiktaş or Atlético), and every other character that appears
anywhere in the text files or folders given (the layout's fixed texts, the
name pools, club lists and comments in the sources). Glyph outlines, hinting
and kerning are kept as they are, so the page draws the same pixels.
"""
import argparse
import os
import sys

from fontTools import subset

ALWAYS = "U+0020-007E,U+00A0-017F"


def files_of(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
        for root, _, files in os.walk(path):
            yield from (os.path.join(root, name) for name in files)


def characters_in(paths):
    found = set()
    for path in files_of(paths):
        with open(path, encoding="utf-8", errors="ignore") as f:
            found.update(c for c in f.read() if ord(c) > 0x7E)
    return "".join(sorted(found))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out_dir")
    parser.add_argument("fonts", nargs="+")
    parser.add_argument("--texts", nargs="+", required=True)
    args = parser.parse_args()
    text = characters_in(args.texts)
    os.makedirs(args.out_dir, exist_ok=True)
    for font in args.fonts:
        out = os.path.join(args.out_dir, os.path.basename(font))
        status = subset.main([font, f"--output-file={out}", f"--unicodes={ALWAYS}", f"--text={text}",
                              "--layout-features=*", "--notdef-outline", "--name-IDs=*",
                              "--name-legacy", "--name-languages=*", "--hinting",
                              "--legacy-kern"])
        if status:
            return status
    return 0


if __name__ == "__main__":
    sys.exit(main())
