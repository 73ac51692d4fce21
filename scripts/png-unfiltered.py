#!/usr/bin/env python3
"""Rewrites 8-bit, non-interlaced PNG files with the same pixels and no row filters.

A picture of a few flat colours compresses as well or better without filters, and a reader
then only inflates and copies each row instead of undoing a filter byte by byte.

    png-unfiltered.py FILE...
"""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # grey, RGB, grey and alpha, RGBA


def chunks(data):
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length


def unfiltered_rows(raw, width, height, bpp):
    stride = width * bpp
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = row[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                row[x] = (row[x] + a) & 255
            elif kind == 2:
                row[x] = (row[x] + b) & 255
            elif kind == 3:
                row[x] = (row[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[x] = (row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        yield bytes(row)
        prev = row


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def rewrite(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    parts = list(chunks(data))
    header = parts[0][1]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        sys.exit(f"{path}: only 8-bit, non-interlaced grey, RGB and RGBA files are rewritten")
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    rows = unfiltered_rows(raw, width, height, CHANNELS[colour])
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    kept = b"".join(chunk(kind, body) for kind, body in parts if kind not in (b"IDAT", b"IEND"))
    with open(path, "wb") as out:
        out.write(data[:8] + kept + chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


for name in sys.argv[1:]:
    rewrite(name)
