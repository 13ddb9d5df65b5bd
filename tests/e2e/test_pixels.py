#!/usr/bin/python3
"""The snapshot reader against screens whose every pixel is known: an X window
dump in either byte order, and a PPM with a comment in its header."""
import io
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pixels  # noqa: E402

WIDTH, HEIGHT = 7, 5
BACKGROUND = (16, 32, 48)
# A rectangle of another colour, and one pixel whose channels all differ.
BOX = range(2, 5), range(1, 3)
ODD = (6, 4)


def colour(x, y):
    if (x, y) == ODD:
        return (200, 100, 50)
    if x in BOX[0] and y in BOX[1]:
        return (255, 128, 0)
    return BACKGROUND


def xwd(byte_order):
    name = b"screen\0"
    header = [100 + len(name), 7, 2, 24, WIDTH, HEIGHT, 0, byte_order, 32, byte_order, 32, 32,
              WIDTH * 4 + 4, 4, 0xFF0000, 0xFF00, 0xFF, 8, 256, 1, WIDTH, HEIGHT, 0, 0, 0]
    rows = []
    for y in range(HEIGHT):
        row = b""
        for x in range(WIDTH):
            r, g, b = colour(x, y)
            value = r << 16 | g << 8 | b
            row += value.to_bytes(4, "little" if byte_order == 0 else "big")
        rows.append(row + b"\xee" * 4)  # padding past the width
    return struct.pack(">25I", *header) + name + b"\0" * 12 + b"".join(rows)


def ppm():
    body = b"".join(bytes(colour(x, y)) for y in range(HEIGHT) for x in range(WIDTH))
    return b"P6\n# made for the test\n%d %d\n255\n" % (WIDTH, HEIGHT) + body


def ask(tmp, data, *requests):
    path = f"{tmp}/screen"
    with open(path, "wb") as screen:
        screen.write(data)
    answers = io.StringIO()
    pixels.serve(io.StringIO("".join(r + "\n" for r in (f"load {path}",) + requests)), answers)
    return answers.getvalue().splitlines()[1:]


class Reader(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.tmp = folder.name

    def test_every_format_gives_every_pixel_and_the_bounds(self):
        screens = {"dump, least significant byte first": xwd(0), "dump, most significant byte first": xwd(1),
                   "PPM": ppm()}
        requests = [f"rgb {x} {y}" for y in range(HEIGHT) for x in range(WIDTH)]
        expected = [" ".join(map(str, colour(x, y))) for y in range(HEIGHT) for x in range(WIDTH)]
        for name, data in screens.items():
            with self.subTest(name):
                answers = ask(self.tmp, data, *requests, "trim")
                self.assertEqual(answers[:-1], expected)
                # From the box's top-left corner to the odd pixel.
                self.assertEqual(answers[-1], "5 4 2 1")

    def test_a_region_is_saved_as_it_shows(self):
        region = f"{self.tmp}/region.ppm"
        self.assertEqual(ask(self.tmp, xwd(0), f"crop {region} 1 1 3 2"), ["ok"])
        with open(region, "rb") as saved:
            body = bytes(c for y in (1, 2) for x in (1, 2, 3) for c in colour(x, y))
            self.assertEqual(saved.read(), b"P6\n3 2\n255\n" + body)

    def test_a_bad_request_is_answered_with_its_reason(self):
        # A folder of the test's own that it never makes.
        absent = f"{self.tmp}/absent"
        answers = ask(self.tmp, ppm(), f"rgb {WIDTH} 0", f"crop {absent}/x.ppm 0 0 2 2", "paint 1 1")
        self.assertEqual(len(answers), 3)
        for answer in answers:
            self.assertTrue(answer.startswith("error: "), answer)


if __name__ == "__main__":
    unittest.main()
