#!/usr/bin/python3
"""Presses keys together on a headless mutter, as a keyboard would, through
mutter's remote desktop interface on the session bus: each key goes down in
the order given, then up in the reverse order.

  mutter-keys.py KEY...    KEY: LEFTALT or F4, the kernel's names of the keys
"""
import sys

from gi.repository import Gio, GLib

# The keys' codes, as the kernel's input devices send them
# (linux/input-event-codes.h).
CODES = {"LEFTALT": 56, "F4": 62}

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = SERVICE + ".Session"


def main():
    keys = sys.argv[1:]
    if not keys or any(key not in CODES for key in keys):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(path, interface, method, arguments=None):
        reply = bus.call_sync(SERVICE, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()

    # mutter ends a session when the connection that created it goes away:
    # every call goes through this one.
    session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession")[0]
    call(session, SESSION, "Start")
    codes = [CODES[key] for key in keys]
    for code, down in [(code, True) for code in codes] + [(code, False) for code in reversed(codes)]:
        call(session, SESSION, "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, down)))
    call(session, SESSION, "Stop")


if __name__ == "__main__":
    main()
