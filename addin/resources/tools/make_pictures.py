#!/usr/bin/env python3
"""Draws the add-in's pictures: the toolbar glyphs, the lock frame, the frame tool's picture
and the about box's logo. Run from the resources folder; writes the PNG files and logo.ppm,
which `cjpeg -quality 90 logo.ppm > logo.jpg` turns into the logo (then remove logo.ppm)."""
import struct
import zlib

FUCHSIA = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
NAVY = (0, 0, 128)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)
GREEN = (0, 128, 0)
MAROON = (128, 0, 0)
TEAL = (0, 128, 128)
BLUE = (0, 0, 255)
YELLOW = (255, 255, 0)
OLIVE = (128, 128, 0)
RED = (255, 0, 0)


class Picture:
    def __init__(self, width, height, ground):
        self.w, self.h = width, height
        self.px = [[ground] * width for _ in range(height)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):  # inclusive corners
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, c)
            self.dot(x, y1, c)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, c)
            self.dot(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def ring(self, cx, cy, r0, r1, c, skip=lambda x, y: False):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r0 <= d <= r1 and not skip(x, y):
                    self.dot(x, y, c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            rows = FONT[ch]
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == '#':
                        self.fill(x + rx * scale, y + ry * scale,
                                  x + rx * scale + scale - 1, y + ry * scale + scale - 1, c)
            x += (len(rows[0]) + 1) * scale

    def png(self, path, sixteen_colours=False):
        """24 bits a pixel, or a 4-bit palette of at most 16 colours."""
        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
        extra = b''
        raw = b''
        if sixteen_colours:
            colours = sorted({c for row in self.px for c in row})
            assert len(colours) <= 16
            index = {c: i for i, c in enumerate(colours)}
            for row in self.px:
                nibbles = [index[c] for c in row] + [0]
                raw += b'\x00' + bytes((nibbles[i] << 4) | nibbles[i + 1]
                                       for i in range(0, self.w, 2))
            head = struct.pack('>IIBBBBB', self.w, self.h, 4, 3, 0, 0, 0)
            extra = chunk(b'PLTE', b''.join(bytes(c) for c in colours))
        else:
            for row in self.px:
                raw += b'\x00' + b''.join(bytes(p) for p in row)
            head = struct.pack('>IIBBBBB', self.w, self.h, 8, 2, 0, 0, 0)
        data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) + extra + \
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(data)

    def ppm(self, path):
        with open(path, 'wb') as f:
            f.write(b'P6 %d %d 255\n' % (self.w, self.h))
            for row in self.px:
                f.write(b''.join(bytes(p) for p in row))


FONT = {
    'Q': [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    'u': [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    'e': [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    's': [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    'l': [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    ' ': [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}


def selector():
    p = Picture(24, 24, FUCHSIA)
    arrow = ["#", "##", "#.#", "#..#", "#...#", "#....#", "#.....#", "#......#", "#.......#",
             "#........#", "#.....#####", "#..#..#", "#.#.#..#", "##..#..#", "#....#..#",
             ".....#..#", "......##"]
    for y, row in enumerate(arrow):
        for x, ch in enumerate(row):
            if ch == '#':
                p.dot(6 + x, 3 + y, BLACK)
            elif ch == '.' and 0 < x < row.rfind('#'):
                p.dot(6 + x, 3 + y, WHITE)
    return p


def refresh():
    p = Picture(24, 24, FUCHSIA)
    p.ring(12, 12, 6.5, 8.5, GREEN, skip=lambda x, y: (x > 12 and y < 9) or (x < 12 and y > 15))
    for i in range(5):  # arrow heads at the two gaps
        p.line(14 + i, 2 + i, 14 + i, 8, GREEN)
        p.line(10 - i, 22 - i, 10 - i, 16, GREEN)
    return p


def tree():
    p = Picture(24, 24, FUCHSIA)
    p.fill(3, 3, 9, 7, NAVY)
    p.line(6, 8, 6, 19, BLACK)
    for y in (12, 19):
        p.line(6, y, 12, y, BLACK)
        p.fill(13, y - 2, 20, y + 2, TEAL)
        p.frame(13, y - 2, 20, y + 2, BLACK)
    p.frame(3, 3, 9, 7, BLACK)
    return p


def config():
    p = Picture(24, 24, FUCHSIA)
    p.ring(12, 12, 0, 8.9, GREY)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0), (-0.7, -0.7), (0.7, 0.7), (-0.7, 0.7),
                   (0.7, -0.7)):
        cx, cy = round(12 + dx * 9), round(12 + dy * 9)
        p.fill(cx - 1, cy - 1, cx + 1, cy + 1, GREY)
    p.ring(12, 12, 0, 3.5, FUCHSIA)
    p.ring(12, 12, 3.5, 4.5, BLACK)
    return p


def about():
    p = Picture(24, 24, FUCHSIA)
    p.ring(12, 12, 0, 10, BLUE)
    p.ring(12, 12, 9.2, 10.5, NAVY)
    p.fill(11, 5, 13, 7, WHITE)
    p.fill(11, 10, 13, 18, WHITE)
    p.fill(9, 10, 10, 10, WHITE)
    p.fill(9, 18, 15, 18, WHITE)
    return p


def log():
    p = Picture(24, 24, FUCHSIA)
    p.fill(5, 2, 18, 21, WHITE)
    p.frame(5, 2, 18, 21, BLACK)
    for y in range(5, 20, 3):
        p.line(8, y, 15 if y % 2 else 13, y, NAVY)
    return p


def lock():
    p = Picture(28, 28, FUCHSIA)
    p.frame(1, 1, 26, 26, MAROON)
    return p


def frame_tool():
    p = Picture(24, 24, GREEN)
    p.fill(1, 2, 22, 21, WHITE)       # the outer window
    p.fill(1, 2, 22, 4, NAVY)
    p.frame(1, 2, 22, 21, BLACK)
    p.line(2, 20, 21, 20, GREY)
    p.fill(6, 8, 18, 18, WHITE)       # the frame inside it
    p.fill(6, 8, 18, 10, NAVY)
    p.frame(6, 8, 18, 18, GREY)
    p.line(7, 17, 17, 17, BLACK)
    p.line(17, 11, 17, 17, BLACK)
    return p


def logo():
    p = Picture(150, 68, WHITE)
    p.fill(0, 0, 149, 67, (250, 250, 244))
    p.fill(0, 54, 149, 67, NAVY)
    p.ring(26, 27, 14, 20, MAROON)
    p.ring(26, 27, 0, 8, OLIVE)
    p.text(56, 20, "Quessel", NAVY, scale=2)
    return p


if __name__ == '__main__':
    selector().png('selector.png')
    refresh().png('refresh.png')
    tree().png('tree.png')
    config().png('config.png')
    about().png('about.png')
    log().png('log.png')
    lock().png('lock.png')
    frame_tool().png('frame.png', sixteen_colours=True)
    logo().ppm('logo.ppm')
