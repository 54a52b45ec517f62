#!/usr/bin/python3
"""Every letter the game can write is in the fonts the page ships.

    tests/web/font_coverage.py DIST FONT_DIR SRC ASSETS

Collects the texts the game can show: every string literal in the sources
(name pools, club lists, comments, messages) and every string in the layout's
JSON (the fixed texts), with digits, signs, Latin-1 and Latin Extended-A on top
(names typed in later must keep their letters). Then reads the character map of
each cut-down font in FONT_DIR, checks that the page's data (DIST/index.data)
carries exactly those font files, and names any character a font lacks.
"""
import json
import os
import re
import sys

from fontTools.ttLib import TTFont

ALWAYS = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180))
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0"}


def unescape(body):
    def one(m):
        e = m.group(1)
        return chr(int(e[1:], 16)) if e[0] in "uU" and len(e) > 1 else SIMPLE_ESCAPES.get(e, e)

    return ESCAPE.sub(one, body)


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_in(v)


def texts(src, assets):
    """(character, where it was first seen) for every character the game can write."""
    seen = {}

    def saw(text, path):
        for c in text:
            if c >= " ":  # line breaks and tabs lay text out; no font draws them
                seen.setdefault(ord(c), path)

    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    for line in f:
                        if line.lstrip().startswith("#include"):
                            continue
                        for literal in LITERAL.findall(line):
                            saw(unescape(literal), path)
    for root, _, files in os.walk(assets):
        for name in sorted(files):
            if name.endswith(".json"):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    for text in strings_in(json.load(f)):
                        saw(text, path)
    return seen


def main(dist, font_dir, src, assets):
    seen = texts(src, assets)
    from_sources = {c for c in seen if c > 0x7E}
    if not from_sources:
        print("FAILED - no letter beyond ASCII found in the game's texts: the collection reads nothing")
        return 1
    wanted = set(seen) | ALWAYS
    with open(os.path.join(dist, "index.data"), "rb") as f:
        data = f.read()
    failed = 0
    fonts = sorted(n for n in os.listdir(font_dir) if n.endswith(".ttf"))
    for name in fonts:
        path = os.path.join(font_dir, name)
        with open(path, "rb") as f:
            shipped = f.read() in data
        cmap = TTFont(path).getBestCmap()
        missing = sorted(wanted - set(cmap))
        if missing or not shipped:
            failed += 1
            where = ", ".join(f"U+{c:04X} {chr(c)!r} ({seen.get(c, 'range')})" for c in missing[:20])
            print(f"FAILED - {name}: {'not in index.data; ' if not shipped else ''}"
                  f"{len(missing)} characters missing: {where}")
        else:
            print(f"ok - {name} (in index.data, {len(cmap)} characters) has all {len(wanted)} the game can "
                  f"write, {len(from_sources)} of them beyond ASCII in its texts")
    if not fonts:
        print(f"FAILED - no fonts in {font_dir}")
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
