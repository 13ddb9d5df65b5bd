#!/usr/bin/python3
"""Hears a game as a screen reader would, on the session's accessibility bus.

  announcements.py listen HEARD MS [WORD]
      records, for MS milliseconds after it is ready, what assistive
      technology is told (selected and showing states, new names,
      announcements), one line each: "MS<TAB>KIND<TAB>TEXT", MS on the wall
      clock; it creates HEARD.ready once it listens, and ends by writing HEARD,
      and whether Start has the focus. Given WORD, it presses Start through
      its action as the rhyme's label is first renamed WORD, and notes
      "MS<TAB>pressed<TAB>Start".
  announcements.py check HEARD PRESSED QT_VERSION RATE
      checks what HEARD holds against the first round of a game started at
      PRESSED (wall clock, ms), on a program's clock RATE times as fast as the
      wall clock: each child counted and each word, in order and each within
      one beat of its time, the child who leaves, and nothing else; on Qt 6.8
      and later once from the controls' states and once from the window's
      announcements.
  announcements.py spoken ORCA_LOG
      checks what a screen reader said of the same first round, from its debug
      log: what it spoke after the echo of Space, each within one beat of its
      time from the echo (or half a beat before).
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

NAMES = ["Ovra", "Tavoran", "Rivu", "Mibo", "Falto", "Ubek", "Hovi", "Ezu"]
WORDS = ["ein", "Blatt", "fällt", "ab"]
BEAT = 500
# Beats and waits are 500 and 800 ms of the program's clock: what is due at
# one beat must come before the next.
LATE = BEAT

# The first round, then the first beat of the second, which falls on the
# hidden place of the child who left: only its word is told.
FIRST_ROUND = [
    (0, "Ovra"), (500, "ein"), (500, "Tavoran"), (1000, "Blatt"), (1000, "Rivu"), (1500, "fällt"),
    (1500, "Mibo"), (2000, "ab"), (2000, "Falto left"), (3300, "ein"), (3300, "Ubek"),
]
HEARD_UNTIL = 3300 + BEAT


def listen(heard, ms, press_on=None):
    lines = []

    def note(kind, text):
        lines.append(f"{time.time() * 1000:.0f}\t{kind}\t{text}")

    def renamed(text):
        nonlocal press_on
        note("renamed", text)
        if text == press_on:
            press_on = None
            note("pressed", "Start")
            start().queryAction().doAction(0)

    def on_event(event):
        try:
            if event.type == "object:state-changed:selected":
                note("selected" if event.detail1 else "unselected", event.source.name)
            elif event.type == "object:state-changed:showing" and not event.detail1:
                note("hidden", event.source.name)
            elif event.type == "object:property-change:accessible-name":
                renamed(event.source.name)
            elif event.type == "object:announcement":
                note("announced", event.any_data)
        except GLib.Error as error:
            note("unreadable", error.message)

    for kind in ("object:state-changed:selected", "object:state-changed:showing",
                 "object:property-change:accessible-name", "object:announcement"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    def ready():
        open(heard + ".ready", "w").close()
        return False

    def stop():
        lines.append(f"0\tstart focused\t{start_focused()}")
        pyatspi.Registry.stop()
        return False

    GLib.idle_add(ready)
    GLib.timeout_add(ms, stop)
    pyatspi.Registry.start()
    with open(heard, "w") as out:
        out.write("".join(line + "\n" for line in lines))


def start():
    for app in pyatspi.Registry.getDesktop(0):
        for frame in app or []:
            for control in frame or []:
                if control is not None and control.name == "Start":
                    return control
    return None


def start_focused():
    control = start()
    return control.getState().contains(pyatspi.STATE_FOCUSED) if control else None


def told(events, pressed, rate):
    """What a listener of the events hears of the first round: (ms of the
    program's clock after the press, text) for each child counted, word and
    child who leaves."""
    heard = []
    for ms, kind, text in events:
        after = (ms - pressed) * rate
        if after > HEARD_UNTIL:
            continue
        if kind in ("selected", "announced"):
            heard.append((after, text))
        elif kind == "renamed" and text in WORDS:
            heard.append((after, text))
        elif kind == "hidden":
            heard.append((after, f"{text} left"))
    return heard


def compare(what, heard, early=0, told=FIRST_ROUND):
    """Problems of the heard first round (or of the part TOLD of it), each
    text due within a beat of its time, or as much as EARLY ms before it."""
    problems = []
    texts = [text for _, text in heard]
    expected = [text for _, text in told]
    if texts != expected:
        problems.append(f"{what}: heard {texts}, expected {expected}")
    for (due, text), (after, _) in zip(told, heard):
        if not due - early <= after < due + LATE:
            problems.append(f"{what}: {text!r} came {after} ms after the press, due at {due} ms")
    return problems


def check(heard, pressed, qt_version, rate):
    events = []
    with open(heard) as lines:
        for line in lines:
            ms, kind, text = line.rstrip("\n").split("\t")
            events.append((int(ms), kind, text))
    problems = []
    if ("start focused", "True") not in [(kind, text) for _, kind, text in events]:
        problems.append("Start lost the keyboard focus during the game")
    states = [event for event in events if event[1] != "announced"]
    problems += compare("from the controls' states", told(states, pressed, rate))
    announced = [event for event in events if event[1] == "announced"]
    if tuple(map(int, qt_version.split(".")[:2])) >= (6, 8):
        problems += compare("from the window's announcements", told(announced, pressed, rate))
    elif announced:
        problems.append(f"announcements from a toolkit that has none: {announced}")
    if problems:
        print("\n".join(problems + ["what was heard:"] + ["\t".join(map(str, e)) for e in events]), file=sys.stderr)
        sys.exit(1)


# Orca's debug log: "HH:MM:SS.ffffff - SPEECH OUTPUT: 'TEXT'{'VOICE...", the
# voice's settings after the text, on more lines in later Orcas.
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{'")
# A notification is spoken after its role; the messages of one moment
# come in one, a full stop after each.
ROLE = "notification "


def spoken(log):
    lines = []
    # Written through a terminal, its lines may end in a carriage return.
    with open(log, errors="replace") as debug:
        for line in debug:
            found = SPOKEN.match(line.rstrip("\r\n"))
            if found:
                hours, minutes, seconds, text = found.groups()
                ms = round(((int(hours) * 60 + int(minutes)) * 60 + float(seconds)) * 1000)
                lines.append((ms, text))
    echoes = [ms for ms, text in lines if text.strip() == "space"]
    if not echoes:
        print("the screen reader never echoed Space; it said:\n" + "\n".join(text for _, text in lines),
              file=sys.stderr)
        sys.exit(1)
    pressed = echoes[-1]
    heard = []
    for ms, text in lines:
        # The log's clock is the time of day: a game can run past midnight.
        after = (ms - pressed) % (24 * 3600 * 1000)
        if ms == pressed or after > HEARD_UNTIL or after > 12 * 3600 * 1000:
            continue
        text = text.removeprefix(ROLE).strip()
        heard += [(after, part.strip().removesuffix(".")) for part in text.split(". ") if part.strip()]
    # The echo comes once the screen reader has heard the key, which can be
    # after the program did: the round may seem early by as much.
    # The first child is told as the screen reader echoes the key that
    # started the game, and a loaded machine has seen Orca 48 drop it then;
    # every later beat must be spoken.
    told = FIRST_ROUND if heard and heard[0][1] == FIRST_ROUND[0][1] else FIRST_ROUND[1:]
    problems = compare("from the screen reader's speech", heard, early=BEAT // 2, told=told)
    if problems:
        print("\n".join(problems + ["what it said:"] + [f"{ms}\t{text}" for ms, text in lines]), file=sys.stderr)
        sys.exit(1)


def main():
    command = sys.argv[1:]
    if len(command) in (3, 4) and command[0] == "listen":
        listen(command[1], int(command[2]), *command[3:])
    elif len(command) == 5 and command[0] == "check":
        check(command[1], int(command[2]), command[3], int(command[4]))
    elif len(command) == 2 and command[0] == "spoken":
        spoken(command[1])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
