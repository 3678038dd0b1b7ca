#!/usr/bin/env python3
"""Holds the game's accent composition and Windows-1252 reading against Python's.

Runs the dump program given as the arguments (a program, or a runner and the program)
and checks each line it prints:
- an ASCII letter and a combining accent: for the grave, acute, circumflex, tilde,
  diaeresis, ring above and cedilla, exactly unicodedata.normalize("NFC"); any other accent
  is left as it is;
- a byte from 80 to FF alone: Python's cp1252 codec, and for the five bytes it leaves
  undefined the control character of the same number.
"""
import subprocess
import sys
import unicodedata

COMPOSED = {0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0x327}


def main():
    out = subprocess.run(sys.argv[1:], check=True, capture_output=True, text=True).stdout
    failures = []
    composed = bytes_seen = 0
    for line in out.splitlines():
        kind, key, *rest = line.split()
        if kind == "compose":
            accent = int(rest[0], 16)
            got = bytes.fromhex(rest[1]).decode("utf-8")
            text = key + chr(accent)
            want = unicodedata.normalize("NFC", text) if accent in COMPOSED else text
            composed += len(want) == 1
        else:
            byte = bytes([int(key, 16)])
            got = bytes.fromhex(rest[0]).decode("utf-8")
            try:
                want = byte.decode("cp1252")
            except UnicodeDecodeError:
                want = chr(byte[0])
            bytes_seen += 1
        if got != want:
            failures.append(f"{line}: expected {want.encode('utf-8').hex().upper()}")
    if composed != 139 or bytes_seen != 128:
        failures.append(f"{composed} compositions and {bytes_seen} bytes checked")
    for f in failures:
        print(f)
    print(f"{composed} compositions, {bytes_seen} bytes: {len(failures)} differences")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
