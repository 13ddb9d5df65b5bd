#!/usr/bin/env python3
"""Checks that a German desktop and a German software centre read the
program's desktop entry and metainfo in German. argv: entry, metainfo."""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

if len(sys.argv) != 3:
    print(__doc__, file=sys.stderr)
    sys.exit(2)
entry, metainfo = sys.argv[1:3]
failures = []

# The desktop's own reading: GLib picks the keys of the languages LANGUAGE
# names, falling back from a region to its language.
READ_ENTRY = """
import json, sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
e = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(json.dumps({"Name": e.get_name(), "GenericName": e.get_generic_name(),
                  "Comment": e.get_description(), "Keywords": e.get_keywords()}))
"""


def read_entry(language):
    environment = dict(os.environ, LANGUAGE=language, LC_ALL="C.UTF-8")
    run = subprocess.run([sys.executable, "-c", READ_ENTRY, entry], env=environment,
                         capture_output=True, text=True, check=True)
    return json.loads(run.stdout)


english = read_entry("en")
for language in ("de", "de_DE", "de_AT"):
    german = read_entry(language)
    # The name is the same word in both languages; the rest must read German.
    for key in ("GenericName", "Comment", "Keywords"):
        if not german[key] or german[key] == english[key]:
            failures.append(f"LANGUAGE={language} reads {key} {german[key]!r}, as in English")
with open(entry, encoding="utf-8") as lines:
    if not any(line.startswith("Name[de]=") for line in lines):
        failures.append("the desktop entry has no German name")

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(metainfo).getroot()


def texts(path, german):
    return [e.text for e in component.findall(path) if (e.get(LANG) == "de") == german]


for path in ("name", "summary"):
    if len(texts(path, True)) != 1:
        failures.append(f"the metainfo has no single German {path}")
if texts("summary", True) == texts("summary", False):
    failures.append("the metainfo's German summary is the English one")
if len(texts("description/p", True)) != len(texts("description/p", False)):
    failures.append("the metainfo's description has not every paragraph in German")
if not texts("keywords/keyword", True):
    failures.append("the metainfo has no German keywords")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
