#!/usr/bin/python3
"""Reads the program's window the way assistive technology does, over AT-SPI.

  controls.py PID geometry    each control: role, x y width height on screen, name
  controls.py PID tree        each accessible: depth, role, name
  controls.py PID press NAME [TIMES MS]
                              the first action (press) of the control named NAME,
                              or TIMES presses MS apart, printing the wall clock
                              (ms) as the first is sent
  controls.py PID names       the names of the eight places, in their order
  controls.py PID showing     the names of the places that show, in their order,
                              and then the rhyme's
  controls.py design UI X Y   each control as geometry prints it, from the
                              window description UI, for a client area at X Y
                              (for programs that assistive technology cannot
                              reach, such as those under Wine)

PID is the program's process: the window is looked for in its application
alone. Others can show a window of the same name: mutter 44 and later draw
their X11 frames in a client of their own, which is accessible too and names
each frame after the window it frames.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "kolvan 12 ; Tormelsang"


def window(pid):
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for frame in app:
                    if frame is not None and frame.name == TITLE:
                        return frame
            except GLib.Error:
                # An application that has just gone away.
                continue
        time.sleep(0.1)
    sys.exit(f"no accessible window named {TITLE!r} in process {pid}")


# The roles the window's controls take, by their AT-SPI number: the names
# AT-SPI gives them change between its releases (Debian 13's calls a push
# button "button").
ROLE_NAMES = {pyatspi.ROLE_FRAME: "frame", pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_PUSH_BUTTON: "push_button",
              pyatspi.ROLE_PANEL: "panel"}


def role(node):
    return ROLE_NAMES.get(node.getRole(), node.getRoleName().replace(" ", "_"))


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


ROLES = {"TPanel": "label", "TButton": "push_button", "TGroupBox": "panel", "TLabel": "label"}


# The places come first among the window's labels.
def places(frame):
    return [node for depth, node in walk(frame) if depth == 1 and role(node) == "label"][:8]


def design(description, left, top):
    import xml.etree.ElementTree as ElementTree

    def place(widget, x, y):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            cx, cy = x + int(rect.find("x").text), y + int(rect.find("y").text)
            text = child.find("property[@name='text']/string")
            name = text.text if text is not None else ""
            print(ROLES[child.get("class")], cx, cy, rect.find("width").text, rect.find("height").text, name)
            place(child, cx, cy)

    place(ElementTree.parse(description).getroot().find("widget"), left, top)


def usage():
    print(__doc__, file=sys.stderr)
    sys.exit(2)


def main():
    command = sys.argv[1:]
    if len(command) == 4 and command[0] == "design":
        design(command[1], int(command[2]), int(command[3]))
        return
    if not command or not command[0].isdigit():
        usage()
    frame = window(int(command[0]))
    command = command[1:]
    if command == ["tree"]:
        for depth, node in walk(frame):
            print(depth, role(node).replace("_", " "), repr(node.name))
    elif command == ["geometry"]:
        for depth, node in walk(frame):
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(role(node), box.x, box.y, box.width, box.height, node.name)
    elif len(command) in (2, 4) and command[0] == "press":
        named = [node for _, node in walk(frame) if node.name == command[1]]
        if not named:
            sys.exit(f"no control named {command[1]!r}")
        action = named[0].queryAction()
        if len(command) == 2:
            action.doAction(0)
            return
        times, gap = int(command[2]), int(command[3]) / 1000
        print(f"{time.time() * 1000:.0f}")
        first = time.monotonic()
        for press in range(times):
            time.sleep(max(0.0, first + press * gap - time.monotonic()))
            action.doAction(0)
    elif command == ["names"]:
        print("\n".join(node.name for node in places(frame)))
    elif command == ["showing"]:
        showing = [node.name for node in places(frame) if node.getState().contains(pyatspi.STATE_SHOWING)]
        rhyme = [node.name for depth, node in walk(frame) if depth > 1 and role(node) == "label"]
        print("\n".join(showing + rhyme[:1]))
    else:
        usage()


if __name__ == "__main__":
    main()
