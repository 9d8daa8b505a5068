#!/usr/bin/env python3
"""Draws the two icons of the report's collapsible title rows and prints them
as base64 PNG (10 x 10, RGBA). The report unit carries the printed text; run
this again only when a picture changes.

The PNG is written by hand: one IDAT whose zlib stream is a single stored
block, so nothing but CRC-32 and Adler-32 is needed."""

import base64
import struct
import zlib

KOLOR = (0x30, 0x30, 0x30)

# Expanded section: a solid triangle in the lower right, pointing down-right.
ROZWINIETA = [
    "..........",
    "..........",
    "........#.",
    ".......##.",
    "......###.",
    ".....####.",
    "....#####.",
    "...######.",
    "..#######.",
    "..........",
]

# Collapsed section: a hollow triangle pointing right.
ZWINIETA = [
    "..........",
    "..#.......",
    "..##......",
    "..#.#.....",
    "..#..#....",
    "..#..#....",
    "..#.#.....",
    "..##......",
    "..#.......",
    "..........",
]


def kawalek(typ, dane):
    return struct.pack(">I", len(dane)) + typ + dane + struct.pack(">I", zlib.crc32(typ + dane) & 0xFFFFFFFF)


def png(obraz):
    wys, szer = len(obraz), len(obraz[0])
    surowe = b""
    for wiersz in obraz:
        surowe += b"\x00"  # filter: none
        for znak in wiersz:
            surowe += bytes(KOLOR) + (b"\xff" if znak == "#" else b"\x00")
    # zlib: header, one final stored block (LEN, NLEN), Adler-32.
    strumien = b"\x78\x01" + b"\x01" + struct.pack("<HH", len(surowe), len(surowe) ^ 0xFFFF) + surowe
    strumien += struct.pack(">I", zlib.adler32(surowe) & 0xFFFFFFFF)
    ihdr = struct.pack(">IIBBBBB", szer, wys, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + kawalek(b"IHDR", ihdr) + kawalek(b"IDAT", strumien) + kawalek(b"IEND", b"")


if __name__ == "__main__":
    for nazwa, obraz in (("rozwinieta", ROZWINIETA), ("zwinieta", ZWINIETA)):
        assert len(obraz) == 10 and all(len(w) == 10 for w in obraz)
        print(nazwa, base64.b64encode(png(obraz)).decode("ascii"))
