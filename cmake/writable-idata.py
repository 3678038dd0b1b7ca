#!/usr/bin/env python3
"""Marks the .idata section of a Windows program writable, in place.

The delay-load helper writes each function's address, at its first call, into the table
that dlltool's delay-import libraries keep in .idata. GNU ld 2.44 (Debian 13) marks .idata
read-only, and its objcopy and strip keep it so, which makes that first call fault; ld 2.40
(Debian 12) leaves it writable, and then this changes nothing.
"""
import struct
import sys

IMAGE_SCN_MEM_WRITE = 0x80000000

path = sys.argv[1]
with open(path, "r+b") as f:
    head = f.read(4096)
    pe = struct.unpack_from("<I", head, 0x3C)[0]
    if head[pe:pe + 4] != b"PE\0\0":
        sys.exit(f"{path}: not a PE image")
    count, = struct.unpack_from("<H", head, pe + 6)
    optional, = struct.unpack_from("<H", head, pe + 20)
    for i in range(count):
        entry = pe + 24 + optional + 40 * i
        if head[entry:entry + 8].rstrip(b"\0") == b".idata":
            flags, = struct.unpack_from("<I", head, entry + 36)
            f.seek(entry + 36)
            f.write(struct.pack("<I", flags | IMAGE_SCN_MEM_WRITE))
            break
    else:
        sys.exit(f"{path}: no .idata section")
