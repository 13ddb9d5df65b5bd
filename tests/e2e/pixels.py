#!/usr/bin/python3
"""Answers questions about a screen snapshot, decoded once, one per line.

Reads requests on standard input and writes one line of answer to each:

  load FILE            decodes FILE (an X window dump, or a binary PPM) and
                       keeps it: "WIDTH HEIGHT"
  rgb X Y              the pixel at X Y: "R G B"
  trim                 the smallest rectangle holding every pixel that differs
                       from the top-left one: "WIDTH HEIGHT LEFT TOP"
  crop FILE X Y W H    saves that region as a binary PPM: "ok"

An answer that starts with "error:" says why a request failed.
"""
import struct
import sys


class Screen:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def row(self, y):
        return self.rgb[y * self.width * 3 : (y + 1) * self.width * 3]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise ValueError(f"{x},{y} is off the {self.width}x{self.height} screen")
        at = (y * self.width + x) * 3
        return self.rgb[at : at + 3]

    def trim(self):
        corner = self.pixel(0, 0)
        plain = int.from_bytes(corner * self.width, "big")
        left, right, rows = self.width, -1, []
        for y in range(self.height):
            # Set bits mark where the row differs from a plain one: the
            # highest and lowest give its leftmost and rightmost pixels.
            differs = int.from_bytes(self.row(y), "big") ^ plain
            if differs:
                rows.append(y)
                last_byte = self.width * 3 - 1
                left = min(left, (last_byte - (differs.bit_length() - 1) // 8) // 3)
                right = max(right, (last_byte - ((differs & -differs).bit_length() - 1) // 8) // 3)
        if not rows:
            return 1, 1, 0, 0
        return right - left + 1, rows[-1] - rows[0] + 1, left, rows[0]

    def crop(self, x, y, width, height):
        self.pixel(x, y)
        self.pixel(x + width - 1, y + height - 1)
        start = x * 3
        return b"".join(self.row(row)[start : start + width * 3] for row in range(y, y + height))


def from_xwd(data):
    """A TrueColor ZPixmap dump, as xwd writes one of a 24- or 32-bit screen."""
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, colours = fields[14:17], fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(f"an X window dump of format {pixmap_format} at {bits_per_pixel} bits a pixel")
    step = bits_per_pixel // 8
    # Each colour's byte within a pixel, from its mask and the byte order.
    places = []
    for mask in masks:
        if mask not in (0xFF, 0xFF00, 0xFF0000, 0xFF000000):
            raise ValueError(f"a colour mask of {mask:#x}")
        place = (mask.bit_length() - 1) // 8
        places.append(place if byte_order == 0 else step - 1 - place)
    pixels = data[header_size + 12 * colours :]
    if len(pixels) < bytes_per_line * height:
        raise ValueError("a truncated X window dump")
    rgb = bytearray(width * height * 3)
    for y in range(height):
        line = pixels[y * bytes_per_line : y * bytes_per_line + width * step]
        out = y * width * 3
        for colour, place in enumerate(places):
            rgb[out + colour : out + width * 3 : 3] = line[place::step]
    return Screen(width, height, bytes(rgb))


def from_ppm(data):
    # Four fields, each after white space or a comment, then one white
    # space before the pixels.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        if data[at : at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return Screen(width, height, data[at + 1 : at + 1 + width * height * 3])


def serve(requests, answers):
    screen = None
    for request in requests:
        words = request.split()
        try:
            if words[0] == "load":
                with open(words[1], "rb") as snapshot:
                    data = snapshot.read()
                screen = from_ppm(data) if data.startswith(b"P6") else from_xwd(data)
                answer = f"{screen.width} {screen.height}"
            elif screen is None:
                raise ValueError("no snapshot loaded")
            elif words[0] == "rgb":
                answer = " ".join(map(str, screen.pixel(int(words[1]), int(words[2]))))
            elif words[0] == "trim":
                answer = " ".join(map(str, screen.trim()))
            elif words[0] == "crop":
                x, y, width, height = map(int, words[2:6])
                with open(words[1], "wb") as region:
                    region.write(b"P6\n%d %d\n255\n" % (width, height) + screen.crop(x, y, width, height))
                answer = "ok"
            else:
                raise ValueError(f"an unknown request {words[0]!r}")
        except (ValueError, IndexError, OSError, struct.error) as error:
            answer = f"error: {request.strip()}: {error}"
        answers.write(answer + "\n")
        answers.flush()


if __name__ == "__main__":
    if len(sys.argv) > 1:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    serve(sys.stdin, sys.stdout)
