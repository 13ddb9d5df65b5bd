#!/usr/bin/python3
"""Watches the places of a game on an Xvfb screen and says how late they light.

  screen-delay.py sample FRAMEBUFFER SECONDS EVENTS LIT X Y [X Y]...
      reads the screen file of Xvfb (-fbdir) as the server draws it, every
      millisecond for SECONDS, at the given points (the faces of the eight
      places), and writes to EVENTS each change of which place shows the
      light, LIT ("R G B"): "MS PLACE" (wall clock; PLACE 0 for none)
  screen-delay.py report EVENTS CLICKED NAME
      one row of the table: how long after its time in the game (the click,
      CLICKED, plus 500 ms a beat and 800 ms between rounds) each light
      showed, and how long it showed; CLICKED is taken just before the
      click is sent
"""
import mmap
import statistics
import struct
import sys
import time

# Each round's four beats, then its wait, 22.4 s in all. From the second
# round on, the first beat falls on the place of the child who has just left,
# which is hidden: 25 lights show.
DUE = [round * 2800 + beat * 500 for round in range(8) for beat in range(4) if round == 0 or beat > 0]


def reader(path):
    """A function that gives the colour at a point, as the screen is now."""
    screen = open(path, "rb")
    data = mmap.mmap(screen.fileno(), 0, access=mmap.ACCESS_READ)
    fields = struct.unpack(">25I", data[:100])
    header_size, byte_order, step, bytes_per_line = fields[0], fields[7], fields[11] // 8, fields[12]
    start = header_size + 12 * fields[19]
    places = [(mask.bit_length() - 1) // 8 for mask in fields[14:17]]
    places = [place if byte_order == 0 else step - 1 - place for place in places]

    def colour(x, y):
        at = start + y * bytes_per_line + x * step
        return tuple(data[at + place] for place in places)

    return colour


def sample(framebuffer, seconds, events, light, coordinates):
    colour = reader(framebuffer)
    points = list(zip(coordinates[::2], coordinates[1::2]))
    seen, changes = None, []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        lit = next((n for n, point in enumerate(points, 1) if colour(*point) == light), 0)
        if lit != seen:
            changes.append(f"{time.time_ns() // 1_000_000} {lit}")
            seen = lit
        time.sleep(0.001)
    with open(events, "w") as out:
        out.write("\n".join(changes) + "\n")


def report(events, clicked, name):
    changes = [tuple(map(int, line.split())) for line in open(events) if line.strip()]
    # Each light from the change that shows it to the next change. Where the
    # ring has shrunk to one place, its beats light it on end, with nothing
    # between them to see: such a light counts for the beats it lasts, and
    # only its start is timed.
    lights = [(at, following[0] - at) for (at, lit), following in zip(changes, changes[1:]) if lit]
    late, shown, beat = [], [], 0
    for at, length in lights:
        if beat >= len(DUE):
            break
        late.append(at - (clicked + DUE[beat]))
        beats = max(1, round(length / 500))
        if beats == 1:
            shown.append(length)
        beat += beats
    if not late:
        print(f"{name:<28} no light seen")
        return
    print(f"{name:<28} {beat:>4}/{len(DUE)} {statistics.median(late):>7.0f} {max(late):>7.0f}"
          f" {statistics.median(shown):>7.0f} {min(shown):>7.0f} {max(shown):>7.0f}")


if __name__ == "__main__":
    if len(sys.argv) >= 6 and sys.argv[1] == "sample":
        light = tuple(map(int, sys.argv[5].split()))
        sample(sys.argv[2], float(sys.argv[3]), sys.argv[4], light, list(map(int, sys.argv[6:])))
    elif len(sys.argv) == 5 and sys.argv[1] == "report":
        report(sys.argv[2], int(sys.argv[3]), sys.argv[4])
    else:
        sys.exit(__doc__)
