#!/usr/bin/env python3
"""Draws the program's icon "TN" (32 x 32) and emblem "BITMAP_1" (115 x 158) in the 16-colour palette.

Writes each picture as character art that C++ includes as a string: one quoted line per pixel row, one
character per pixel, a hexadecimal palette index or '.' for a transparent pixel of the icon.

    python3 tools/make_pictures.py                  rewrite resources/pictures/*.inc
    python3 tools/make_pictures.py --preview DIR    also write PNGs (native size and 4x) to look at
"""

import argparse
import math
import pathlib
import struct
import zlib

PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
BLACK, DKRED, DKGREEN, OLIVE, NAVY, PURPLE, TEAL, LTGRAY = range(8)
DKGRAY, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)
CLEAR = -1

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]

# Ball colours: (shadow, body, light).
BALL_RED = (DKRED, RED, WHITE)
BALL_YELLOW = (OLIVE, YELLOW, WHITE)
BALL_BLUE = (NAVY, BLUE, CYAN)
BALL_GREEN = (DKGREEN, GREEN, WHITE)
BALL_MAGENTA = (PURPLE, MAGENTA, WHITE)
BALL_CYAN = (TEAL, CYAN, WHITE)

DIGITS_3X5 = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}

GLYPHS_5X7 = {
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "/": ["....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


class Picture:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def box(self, left, top, right, bottom, colour):
        """Fills left..right, top..bottom inclusive."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.set(x, y, colour)

    def line(self, x1, y1, x2, y2, colour):
        dx, dy = abs(x2 - x1), -abs(y2 - y1)
        sx, sy = (1 if x1 < x2 else -1), (1 if y1 < y2 else -1)
        err = dx + dy
        while True:
            self.set(x1, y1, colour)
            if x1 == x2 and y1 == y2:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x1 += sx
            if e2 <= dx:
                err += dx
                y1 += sy

    def bevel(self, left, top, right, bottom, light, dark):
        self.box(left, top, right, top, light)
        self.box(left, top, left, bottom, light)
        self.box(left, bottom, right, bottom, dark)
        self.box(right, top, right, bottom, dark)

    def glyphs(self, x, y, text, font, colour, scale=1, advance=None):
        for ch in text:
            rows = font[ch]
            for gy, row in enumerate(rows):
                for gx, cell in enumerate(row):
                    if cell == "#":
                        self.box(x + gx * scale, y + gy * scale, x + gx * scale + scale - 1,
                                 y + gy * scale + scale - 1, colour)
            x += advance if advance is not None else (len(rows[0]) + 1) * scale


def text_width(text, font, scale=1):
    return sum((len(font[ch][0]) + 1) * scale for ch in text) - scale


def ball(pic, cx, cy, r, colours, outline=BLACK, label=None, label_colour=BLACK):
    """A shaded ball lit from the upper left; an optional white disc with a one- or two-digit number."""
    shadow, body, light = colours
    lx, ly, lz = -0.45, -0.6, 0.66
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / norm, ly / norm, lz / norm
    for y in range(math.floor(cy - r), math.ceil(cy + r) + 1):
        for x in range(math.floor(cx - r), math.ceil(cx + r) + 1):
            nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            d2 = nx * nx + ny * ny
            if d2 > 1.0:
                continue
            nz = math.sqrt(1.0 - d2)
            shade = max(0.0, nx * lx + ny * ly + nz * lz)
            threshold = (BAYER4[y % 4][x % 4] + 0.5) / 16.0
            if shade < 0.35:
                colour = shadow if shade < 0.35 * threshold + 0.1 else body
            elif shade < 0.93:
                colour = body
            else:
                colour = light if (shade - 0.93) / 0.04 > threshold else body
            pic.set(x, y, colour)
    if outline is not None:
        for y in range(math.floor(cy - r) - 1, math.ceil(cy + r) + 2):
            for x in range(math.floor(cx - r) - 1, math.ceil(cx + r) + 2):
                nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
                if nx * nx + ny * ny > 1.0 and inside_ball_neighbour(x, y, cx, cy, r):
                    pic.set(x, y, outline)
    if label is not None:
        width = text_width(label, DIGITS_3X5)
        disc = max(width, 5) / 2 + 1.6
        for y in range(math.floor(cy - disc), math.ceil(cy + disc) + 1):
            for x in range(math.floor(cx - disc), math.ceil(cx + disc) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= disc * disc:
                    pic.set(x, y, WHITE)
        pic.glyphs(round(cx - width / 2), round(cy - 2.5), label, DIGITS_3X5, label_colour)


def inside_ball_neighbour(x, y, cx, cy, r):
    for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        nx, ny = (x + ox + 0.5 - cx) / r, (y + oy + 0.5 - cy) / r
        if nx * nx + ny * ny <= 1.0:
            return True
    return False


def make_icon():
    pic = Picture(32, 32, CLEAR)
    # A small bar chart standing behind two lottery balls.
    for i, height in enumerate((14, 19, 24, 29)):
        left = 16 + i * 4
        pic.box(left, 29 - height, left + 2, 29, BLUE)
        pic.box(left + 3, 30 - height, left + 3, 29, NAVY)
        pic.box(left, 29 - height, left + 2, 29 - height, CYAN)
    pic.box(15, 30, 31, 31, BLACK)
    ball(pic, 8.0, 8.0, 7.2, BALL_YELLOW, label="5")
    ball(pic, 16.0, 21.5, 10.0, BALL_RED, label="35")
    return pic


def drum(pic, cx, cy, rx, ry):
    """A wire drum seen slightly from the front, with balls tumbling inside, on a stand with a crank."""
    # Stand behind the drum: two legs and a foot.
    foot = cy + ry + 5
    for offset in (3, 4):
        pic.line(cx - offset, cy, cx - offset - 18, foot, DKGRAY)
        pic.line(cx + offset, cy, cx + offset + 18, foot, DKGRAY)
    pic.box(cx - 30, foot, cx + 30, foot + 2, NAVY)
    pic.box(cx - 30, foot, cx + 30, foot, BLUE)

    inside = []
    for y in range(cy - ry, cy + ry + 1):
        for x in range(cx - rx, cx + rx + 1):
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                inside.append((x, y))
    for x, y in inside:
        pic.set(x, y, WHITE if (x + y) % 2 == 0 else LTGRAY)

    tumbling = [
        (cx - 14, cy + 12, BALL_RED), (cx - 3, cy + 15, BALL_BLUE), (cx + 9, cy + 13, BALL_GREEN),
        (cx + 17, cy + 4, BALL_YELLOW), (cx - 19, cy + 1, BALL_MAGENTA), (cx - 8, cy + 4, BALL_YELLOW),
        (cx + 4, cy + 3, BALL_CYAN), (cx - 1, cy - 9, BALL_RED), (cx + 12, cy - 8, BALL_BLUE),
        (cx - 12, cy - 10, BALL_GREEN),
    ]
    for x, y, colours in tumbling:
        ball(pic, x + 0.5, y + 0.5, 4.6, colours)

    # Wires: the rim, three meridians and two parallels.
    for k in range(720):
        t = math.tau * k / 720
        pic.set(round(cx + rx * math.cos(t)), round(cy + ry * math.sin(t)), BLACK)
        pic.set(round(cx + (rx + 1) * math.cos(t)), round(cy + (ry + 1) * math.sin(t)), DKGRAY)
        for f in (0.35, 0.75):
            pic.set(round(cx + f * rx * math.cos(t)), round(cy + ry * math.sin(t)), DKGRAY)
    for dy in (-0.55, 0.0, 0.55):
        half = rx * math.sqrt(1.0 - dy * dy)
        y = round(cy + dy * ry)
        pic.line(round(cx - half), y, round(cx + half), y, DKGRAY)

    # Axle and crank on the right.
    ball(pic, cx + 0.5, cy + 0.5, 2.6, (BLACK, DKGRAY, LTGRAY))
    pic.box(cx + rx + 1, cy - 1, cx + rx + 6, cy + 1, BLACK)
    pic.box(cx + rx + 5, cy - 10, cx + rx + 7, cy + 1, BLACK)
    pic.box(cx + rx + 4, cy - 14, cx + rx + 8, cy - 10, DKRED)
    pic.box(cx + rx + 5, cy - 13, cx + rx + 6, cy - 12, RED)


def bar_chart(pic, left, top, right, bottom):
    """A sunken panel with one bar per number 1..35 and a rising trend line."""
    pic.box(left, top, right, bottom, WHITE)
    pic.bevel(left - 1, top - 1, right + 1, bottom + 1, DKGRAY, WHITE)
    for y in range(bottom - 5, top, -6):
        for x in range(left + 1, right, 2):
            pic.set(x, y, LTGRAY)
    heights = [8, 13, 6, 10, 15, 9, 5, 12, 10, 14, 7, 11, 17, 6, 9, 13, 10, 8,
               12, 7, 10, 16, 11, 8, 13, 9, 14, 6, 10, 12, 8, 15, 10, 13, 11]
    for i, height in enumerate(heights):
        x = left + 2 + i * 3
        colour = RED if height >= 15 else BLUE
        pic.box(x, bottom - height, x + 1, bottom - 1, colour)
    pic.line(left + 2, bottom - 7, right - 2, bottom - 14, DKRED)
    pic.line(left + 2, bottom - 8, right - 2, bottom - 15, DKRED)


def make_emblem():
    width, height = 115, 158
    pic = Picture(width, height, LTGRAY)
    pic.bevel(0, 0, width - 1, height - 1, WHITE, BLACK)
    pic.bevel(1, 1, width - 2, height - 2, WHITE, DKGRAY)

    # Title band.
    pic.box(5, 5, width - 6, 33, NAVY)
    pic.bevel(4, 4, width - 5, 34, DKGRAY, WHITE)
    title = "PELK"
    x = (width - text_width(title, GLYPHS_5X7, 3)) // 2
    pic.glyphs(x + 1, 9, title, GLYPHS_5X7, BLACK, scale=3)
    pic.glyphs(x, 8, title, GLYPHS_5X7, YELLOW, scale=3)
    subtitle = "5/35 LOTTERY"
    pic.glyphs((width - text_width(subtitle, GLYPHS_5X7)) // 2, 38, subtitle, GLYPHS_5X7, NAVY)

    drum(pic, 57, 71, 31, 22)

    drawn = [("3", BALL_RED), ("11", BALL_YELLOW), ("17", BALL_GREEN), ("24", BALL_CYAN),
             ("35", BALL_MAGENTA)]
    for i, (label, colours) in enumerate(drawn):
        ball(pic, 14.5 + i * 21.5, 112.5, 9.5, colours, label=label)

    bar_chart(pic, 5, 127, width - 6, height - 6)
    return pic


def write_art(pic, path):
    lines = []
    for row in pic.rows:
        lines.append('"' + "".join("." if c == CLEAR else "0123456789abcdef"[c] for c in row) + '"')
    path.write_text("\n".join(lines) + "\n")


def png_bytes(pic, scale, backdrop):
    raw = bytearray()
    for row in pic.rows:
        line = bytearray()
        for c in row:
            rgb = PALETTE[backdrop if c == CLEAR else c]
            line += bytes(((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255)) * scale
        for _ in range(scale):
            raw += b"\0" + line

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", pic.width * scale, pic.height * scale, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw)))
            + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", type=pathlib.Path, help="folder for PNG previews")
    args = parser.parse_args()

    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "pictures"
    out.mkdir(parents=True, exist_ok=True)
    pictures = {"TN": make_icon(), "BITMAP_1": make_emblem()}
    for name, pic in pictures.items():
        write_art(pic, out / f"{name}.inc")
        if args.preview:
            args.preview.mkdir(parents=True, exist_ok=True)
            for scale in (1, 4):
                (args.preview / f"{name}-x{scale}.png").write_bytes(png_bytes(pic, scale, LTGRAY))


if __name__ == "__main__":
    main()
