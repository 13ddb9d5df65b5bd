#!/usr/bin/python3
"""Gathers the licence texts of what the Windows packages ship beside the
program into one folder, from the files of the machine that builds them.

  windows-licences.py OUTPUT --qt-sbom FILE --qt-licences DIR
                      --qt-component SPDXID... --qt-source DSC --qt-built FILE...
                      --debian-copyright PACKAGE=FILE...

Qt: its build's bill of materials (SPDX tag-value) names, for each library
and plugin, the bundled code compiled into it and their licences and
copyright holders. Starting from the shipped components, every one they
depend on is listed in qt6-base/NOTICE.txt, and each licence it names is
copied from Qt's own LICENSES folder, with the licence files that the
attribution of others' code names, which hold its own copyright notices, and
Debian's copyright file of the source. qt6-base/SOURCE.txt names the source
package the shipped Qt files are built from, which the packages offer beside
them, as the LGPL asks: its description (.dsc) and the files it names, with
their checksums.

Every other library comes from a Debian package: its copyright file is
copied, and the texts in /usr/share/common-licenses it refers readers to,
which a Windows machine does not have.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import sys
import tarfile
import textwrap
from collections import defaultdict

# A licence that only its holder's customers may choose: the packages take
# Qt under the LGPL instead.
NOT_CHOSEN = {"LicenseRef-Qt-Commercial"}
COMMON_LICENSES = "/usr/share/common-licenses"


def read_sbom(path):
    """The packages of an SPDX tag-value document, by SPDX ID, and what each
    depends on."""
    packages = {}
    depends_on = defaultdict(list)
    package = None
    with open(path, encoding="utf-8") as sbom:
        lines = iter(sbom.read().splitlines())
    for line in lines:
        tag, separator, value = line.partition(": ")
        if not separator:
            continue
        if value.startswith("<text>"):
            value = value[len("<text>"):]
            while "</text>" not in value:
                value += "\n" + next(lines)
            value = value[: value.index("</text>")]
        if tag == "PackageName":
            package = {"PackageName": value}
        elif tag == "FileName":
            package = None
        elif tag == "SPDXID" and package is not None and "SPDXID" not in package:
            package["SPDXID"] = value
            packages[value] = package
        elif tag == "Relationship":
            source, kind, target = value.split()
            if kind == "DEPENDS_ON":
                depends_on[source].append(target)
        elif package is not None:
            package.setdefault(tag, value)
    return packages, depends_on


def reached(roots, depends_on):
    seen = []
    pending = list(roots)
    while pending:
        spdx_id = pending.pop(0)
        if spdx_id not in seen:
            seen.append(spdx_id)
            pending.extend(depends_on[spdx_id])
    return seen


def licence_ids(expression):
    return sorted(set(re.findall(r"[A-Za-z0-9.+-]+", expression)) - {"AND", "OR", "WITH"} - NOT_CHOSEN)


def comment_field(package, field):
    match = re.search(rf"^\s*{field}: (.*)$", package.get("PackageComment", ""), re.MULTILINE)
    return match.group(1) if match else None


def attribution_files(package, licences):
    """The licence files that the attribution of others' code in Qt names,
    which hold that code's own copyright notices: their paths in the source."""
    match = re.search(r"Information extracted from:\s*/src_dir/[^/]+/(\S+)\s*Entry index: (\d+)",
                      package.get("PackageComment", ""))
    if not match:
        return []
    attribution, index = match.group(1), int(match.group(2))
    with open(os.path.join(licences, "attributions", attribution), encoding="utf-8") as text:
        entries = json.load(text, strict=False)
    entry = entries[index] if isinstance(entries, list) else entries
    folder = os.path.dirname(attribution)
    named = entry.get("LicenseFiles", [entry.get("LicenseFile")])
    return [os.path.normpath(os.path.join(folder, name)) for name in named if name]


def notice_entry(package, texts):
    name = comment_field(package, "Name") or f"Qt {package['PackageName']}"
    version = package.get("PackageVersion", "unknown")
    lines = [name if version in ("unknown", "NOASSERTION") else f"{name} {version}"]
    lines.append(f"  Licence: {package['PackageLicenseConcluded']}")
    usage = comment_field(package, "Qt usage")
    if usage:
        lines.append(f"  In Qt: {usage}")
    copyright_text = package.get("PackageCopyrightText", "NOASSERTION")
    if copyright_text != "NOASSERTION":
        lines.extend("  " + line.strip() for line in copyright_text.splitlines() if line.strip())
    lines.extend(f"  Text: {text}" for text in texts)
    return "\n".join(lines)


def write_qt(output, sbom, licences, components):
    packages, depends_on = read_sbom(sbom)
    unknown = [spdx_id for spdx_id in components if spdx_id not in packages]
    if unknown:
        sys.exit(f"{sbom} names no component {', '.join(unknown)}")
    # Components without a licence of their own (the compiler's libraries
    # Qt links against) are the other libraries, whose licences come below.
    listed = [packages[spdx_id] for spdx_id in reached(components, depends_on)
              if packages.get(spdx_id, {}).get("PackageLicenseConcluded", "NOASSERTION") != "NOASSERTION"]
    folder = os.path.join(output, "qt6-base")
    os.makedirs(folder)
    entries = set()
    for package in listed:
        texts = []
        own = attribution_files(package, licences)
        for path in own:
            copy = os.path.join("attributions", path)
            os.makedirs(os.path.dirname(os.path.join(folder, copy)), exist_ok=True)
            shutil.copyfile(os.path.join(licences, "attributions", path), os.path.join(folder, copy))
            texts.append(copy)
        for licence in licence_ids(package["PackageLicenseConcluded"]):
            text = os.path.join(licences, "LICENSES", licence + ".txt")
            if os.path.isfile(text):
                os.makedirs(os.path.join(folder, "LICENSES"), exist_ok=True)
                shutil.copyfile(text, os.path.join(folder, "LICENSES", licence + ".txt"))
                texts.append(f"LICENSES/{licence}.txt")
            elif not own:
                sys.exit(f"Qt keeps no text of {licence}, the licence of {package['PackageName']}, which is shipped")
        entries.add(notice_entry(package, texts))
    shutil.copyfile(os.path.join(licences, "copyright"), os.path.join(folder, "copyright.txt"))
    with open(os.path.join(folder, "NOTICE.txt"), "w", encoding="utf-8") as notice:
        notice.write(
            "The Qt libraries and plugins beside the program, and the code of others built into them, with\n"
            "their licences, copyright holders and the files that hold their licences' texts. Qt itself is\n"
            "used under the GNU Lesser General Public License version 3 (LGPL-3.0-only), which supplements\n"
            "the GNU General Public License version 3 (GPL-3.0-only). copyright.txt lists the copyright\n"
            "holders and licences of every file of Qt's source.\n\n")
        notice.write("\n\n".join(sorted(entries, key=str.casefold)) + "\n")


def read_description(path):
    """The fields of a Debian source package's description, inside its
    signature."""
    fields = {}
    field = None
    with open(path, encoding="utf-8") as text:
        for line in text.read().split("-----BEGIN PGP SIGNATURE-----")[0].splitlines():
            if line.startswith(" ") and field:
                fields[field].append(line.strip())
            elif ": " in line or line.endswith(":"):
                field, _, value = line.partition(":")
                fields[field] = [value.strip()] if value.strip() else []
    return fields


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as data:
        for block in iter(lambda: data.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def debian_patches(tarball):
    with tarfile.open(tarball) as debian:
        series = debian.extractfile("debian/patches/series").read().decode("utf-8")
    return [line.strip() for line in series.splitlines() if line.strip() and not line.startswith("#")]


def write_qt_source(output, description, built):
    fields = read_description(description)
    package, version = fields["Source"][0], fields["Version"][0]
    folder = os.path.dirname(description)
    sums = [(sha256(description), os.path.basename(description))]
    for line in fields["Checksums-Sha256"]:
        expected, _, name = line.split()
        if sha256(os.path.join(folder, name)) != expected:
            sys.exit(f"{name} is not the file {description} names")
        sums.append((expected, name))
    patches = [patch for _, name in sums if name.endswith(".debian.tar.xz")
               for patch in debian_patches(os.path.join(folder, name))]
    qt_version = re.match(r"(?:\d+:)?([0-9.]*[0-9])", version).group(1)
    paragraphs = [
        f"The Qt libraries and plugins beside the program are built from Qt {qt_version} as Debian ships it: "
        f"Debian's source package {package}, version {version}, unpacked with dpkg-source, which applied "
        f"every patch of Debian's series (all {len(patches)}, listed below). They are:",
        "".join(f"  {name}\n" for name in built),
        "That source package is offered beside these packages, from the same place, for as long as they "
        "are: its files, in the folder qt6-base-source. Debian keeps them too, under the source "
        "package's name and version. Their sha256 sums, as sha256sum --check reads them:",
        "".join(f"{digest}  {name}\n" for digest, name in sums),
        "How Qt was configured and built is in this program's own source, in scripts/windows-qt.",
        "Debian's patches, in the order applied:",
        "".join(f"  {patch}\n" for patch in patches),
    ]
    with open(os.path.join(output, "qt6-base", "SOURCE.txt"), "w", encoding="utf-8") as text:
        text.write("\n".join(paragraph if paragraph.endswith("\n") else textwrap.fill(paragraph, 96) + "\n"
                             for paragraph in paragraphs))


def write_debian(output, package, copyright_file):
    folder = os.path.join(output, package)
    os.makedirs(folder)
    shutil.copyfile(copyright_file, os.path.join(folder, "copyright.txt"))
    with open(copyright_file, encoding="utf-8") as text:
        referred = set(re.findall(re.escape(COMMON_LICENSES) + r"/([A-Za-z0-9.+-]*[A-Za-z0-9+-])", text.read()))
    common = os.path.join(output, "common-licenses")
    os.makedirs(common, exist_ok=True)
    for name in sorted(referred):
        shutil.copyfile(os.path.join(COMMON_LICENSES, name), os.path.join(common, name + ".txt"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--qt-sbom", required=True)
    parser.add_argument("--qt-licences", required=True)
    parser.add_argument("--qt-component", action="append", required=True)
    parser.add_argument("--qt-source", required=True, metavar="DSC")
    parser.add_argument("--qt-built", action="append", required=True, metavar="FILE")
    parser.add_argument("--debian-copyright", action="append", default=[], metavar="PACKAGE=FILE")
    arguments = parser.parse_args()
    # What an earlier build wrote is gone: a library no longer shipped
    # leaves no licence behind.
    shutil.rmtree(arguments.output, ignore_errors=True)
    write_qt(arguments.output, arguments.qt_sbom, arguments.qt_licences, arguments.qt_component)
    write_qt_source(arguments.output, arguments.qt_source, arguments.qt_built)
    for pair in arguments.debian_copyright:
        package, _, copyright_file = pair.partition("=")
        write_debian(arguments.output, package, copyright_file)


if __name__ == "__main__":
    main()
