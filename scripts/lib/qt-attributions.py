#!/usr/bin/python3
"""Copies every attribution of others' code in a Qt source tree
(qt_attribution.json) and the licence files each names, which hold that
code's own copyright notices, into KEPT, at their places in the source.

  qt-attributions.py SOURCE KEPT
"""
import json
import os
import shutil
import sys

if len(sys.argv) != 3:
    print(__doc__, file=sys.stderr)
    sys.exit(2)
source, kept = sys.argv[1:]
for folder, folders, files in os.walk(source):
    folders[:] = [name for name in folders if not name.startswith(".") and name != "debian"]
    if "qt_attribution.json" not in files:
        continue
    attribution = os.path.join(folder, "qt_attribution.json")
    with open(attribution, encoding="utf-8") as text:
        entries = json.load(text, strict=False)
    named = [attribution]
    for entry in entries if isinstance(entries, list) else [entries]:
        named += [os.path.join(folder, name) for name in entry.get("LicenseFiles", [entry.get("LicenseFile")]) if name]
    for path in named:
        copy = os.path.join(kept, os.path.relpath(os.path.normpath(path), source))
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        shutil.copyfile(path, copy)
