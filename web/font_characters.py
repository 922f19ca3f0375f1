#!/usr/bin/python3
"""Prints every character the game can show: printable ASCII and each other character written in
its sources and content, so the browser's font can be cut down to them."""
import pathlib
import sys

root = pathlib.Path(sys.argv[1])
folders = ["app", "content", "game", "platform", "web/src"]
suffixes = {".cpp", ".h", ".json", ".tsv", ".csv", ".txt"}
chars = {chr(c) for c in range(0x20, 0x7F)}
for folder in folders:
    for path in (root / folder).rglob("*"):
        if path.suffix in suffixes and path.is_file():
            chars.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
# Control and private characters draw nothing; the ideographic space is one the texts use.
shown = sorted(c for c in chars if c.isprintable() or c == "\u3000")
sys.stdout.write("".join(shown))
