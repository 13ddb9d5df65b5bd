#!/usr/bin/env bash
# The Windows installer: built by CPack, it installs silently into a fresh
# Wine prefix with a Start-menu entry and the licences of all it installs,
# which name the source of Qt kept beside the packages, the installed program
# starts and shows its window, and the uninstaller removes it all. $1: the
# build folder; $2: the version of the Qt it was built against, which the
# installed Qt6Core.dll must say it is. The build's own CPack makes the installer, unless
# TORMELSANG_WINDOWS_INSTALLER names one it made: where the tests run under
# another release's Wine than the build's, whose CPack cannot read the
# build's package description.
set -euo pipefail
source "$(dirname "$0")/../support/script.sh"
takes "BUILD QT_VERSION" "$@"
source "$(dirname "$0")/wine-session.sh"
needs wmctrl

installer=${TORMELSANG_WINDOWS_INSTALLER:-}
if [[ -z $installer ]]; then
  (cd "$1" && cpack -G NSIS -B "$work/package" >"$work/cpack.log" 2>&1) || fail "cpack failed"
  installer=$(ls "$work"/package/tormelsang-*-win64.exe)
fi

use_clock real
start_display
start_wine
wine "$installer" /S || fail "the installer failed"
wineserver --wait
folder=$(winepath -u 'C:\Program Files\Tormelsang')
for file in tormelsang.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qmodernwindowsstyle.dll \
            libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll LICENSE.txt Uninstall.exe; do
  [[ -f $folder/$file ]] || fail "not installed: $file"
done

# Each program and library installed with a licence it is shipped under: the
# text, installed beside it, and a line of that text. Qt's libraries carry
# the code of others too, whose licences come with them.
declare -A licensed=()
while IFS='|' read -r file text line; do
  licensed[$file]=1
  grep -qF -- "$line" "$folder/$text" 2>/dev/null || fail "$file: no '$line' in $text"
done <<'EOF'
tormelsang.exe|LICENSE.txt|Permission is hereby granted, free of charge
tormelsang.exe|licences/mingw-w64-x86-64-dev/copyright.txt|License: ZPL-2.1
Qt6Core.dll|licences/qt6-base/LICENSES/LGPL-3.0-only.txt|GNU LESSER GENERAL PUBLIC LICENSE
Qt6Core.dll|licences/qt6-base/LICENSES/GPL-3.0-only.txt|GNU GENERAL PUBLIC LICENSE
Qt6Core.dll|licences/qt6-base/copyright.txt|Files: src/3rdparty/pcre2/src/*
Qt6Core.dll|licences/qt6-base/NOTICE.txt|PCRE2
Qt6Core.dll|licences/qt6-base/LICENSES/LicenseRef-BSD-3-Clause-with-PCRE2-Binary-Like-Packages-Exception.txt|Redistributions in binary form
Qt6Core.dll|licences/qt6-base/NOTICE.txt|Data Compression Library (zlib)
Qt6Core.dll|licences/qt6-base/LICENSES/Zlib.txt|This software is provided 'as-is'
Qt6Gui.dll|licences/qt6-base/LICENSES/LGPL-3.0-only.txt|GNU LESSER GENERAL PUBLIC LICENSE
Qt6Gui.dll|licences/qt6-base/NOTICE.txt|Freetype 2
Qt6Gui.dll|licences/qt6-base/LICENSES/FTL.txt|The FreeType Project LICENSE
Qt6Gui.dll|licences/qt6-base/NOTICE.txt|HarfBuzz-NG
Qt6Gui.dll|licences/qt6-base/LICENSES/MIT.txt|Permission is hereby granted, free of charge
Qt6Gui.dll|licences/qt6-base/NOTICE.txt|LibPNG
Qt6Gui.dll|licences/qt6-base/LICENSES/Libpng.txt|COPYRIGHT NOTICE, DISCLAIMER, and LICENSE
Qt6Widgets.dll|licences/qt6-base/LICENSES/LGPL-3.0-only.txt|GNU LESSER GENERAL PUBLIC LICENSE
platforms/qwindows.dll|licences/qt6-base/LICENSES/LGPL-3.0-only.txt|GNU LESSER GENERAL PUBLIC LICENSE
styles/qmodernwindowsstyle.dll|licences/qt6-base/LICENSES/LGPL-3.0-only.txt|GNU LESSER GENERAL PUBLIC LICENSE
libstdc++-6.dll|licences/gcc-mingw-w64-x86-64-posix-runtime/copyright.txt|GCC RUNTIME LIBRARY EXCEPTION
libstdc++-6.dll|licences/common-licenses/GPL-3.txt|GNU GENERAL PUBLIC LICENSE
libgcc_s_seh-1.dll|licences/gcc-mingw-w64-x86-64-posix-runtime/copyright.txt|GCC RUNTIME LIBRARY EXCEPTION
libgcc_s_seh-1.dll|licences/common-licenses/GPL-3.txt|GNU GENERAL PUBLIC LICENSE
libwinpthread-1.dll|licences/mingw-w64-x86-64-dev/copyright.txt|Files: mingw-w64-libraries/winpthreads/*
Uninstall.exe|licences/nsis/copyright.txt|License: Zlib
EOF
# A program or library shipped without a row above is shipped without a
# licence shown to come with it.
while IFS= read -r -d '' file; do
  file=${file#"$folder"/}
  [[ -n ${licensed[$file]:-} ]] || fail "installed with no licence checked: $file"
done < <(find "$folder" \( -name '*.dll' -o -name '*.exe' \) -print0)

# Qt's libraries come under the LGPL, which asks for their source to be
# offered with them: Debian's source package, named with its files' sums in
# licences/qt6-base/SOURCE.txt, each file beside the packages. Qt's libraries
# are its Qt6*.dll and the plugins, in their own folders.
sources=licences/qt6-base/SOURCE.txt
[[ -f $folder/$sources ]] || fail "not installed: $sources, which names the source of Qt's libraries"
while IFS= read -r -d '' file; do
  file=${file#"$folder"/}
  grep -qxF "  $file" "$folder/$sources" || fail "$sources does not name $file as built from its source"
done < <(find "$folder" \( -name 'Qt6*.dll' -o -path "$folder/*/*.dll" \) -print0)
offered=$1/qt6-base-source
sums=$(grep -E '^[0-9a-f]{64}  [^/ ]+$' "$folder/$sources") || fail "$sources names no file with its sha256"
(cd "$offered" && sha256sum --check --quiet <<<"$sums") || fail "the files $sources names are not beside the packages, in $offered"
description=$(sed -n 's/^[0-9a-f]\{64\}  \(.*\.dsc\)$/\1/p' <<<"$sums")
[[ -n $description ]] || fail "$sources names no source package description (.dsc)"
# The description names the rest of the source package: its tarballs, the
# Debian one holding the patches.
while read -r sum _ name; do
  grep -qxF "$sum  $name" <<<"$sums" || fail "$sources does not name $name, of $description, with its sha256"
done < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$offered/$description")
grep -q '\.debian\.tar\.xz$' <<<"$sums" || fail "$sources names no Debian tarball, which holds the patches"

# As Windows shows it in the file's properties: the version resource's
# strings, in UTF-16.
qt_version=$(strings -e l "$folder/Qt6Core.dll" | grep -A 1 -x FileVersion | tail -n 1)
[[ $qt_version == "$2".* ]] || fail "the installed Qt6Core.dll is version '$qt_version', not $2"
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tormelsang')
[[ -f $menu/Tormelsang.lnk ]] || fail "no Start-menu entry in $menu: $(ls "$menu" 2>&1)"

# Started as installed, with nothing else to find its libraries by.
unset WINEPATH
start_program wine "$folder/tormelsang.exe"
wmctrl -c 'kolvan 12 ; Tormelsang'
within 10000 "the installed program's end after a close" program_ended

wine "$folder/Uninstall.exe" /S || fail "the uninstaller failed"
wineserver --wait
gone() { [[ ! -e $folder/tormelsang.exe && ! -e $folder/licences && ! -e $menu ]]; }
within 10000 "the program, its licences and its Start-menu entry removed" gone
echo "1 passed, 0 failed"
