#!/usr/bin/env bash
# deb_package.sh NAME=VALUE... [-- CONFIGURE_ARGUMENT...]
#   work=DIR          scratch folder for the package and its unpacked tree (emptied first)
#   release=DIR       the Release build of the sources, kept between runs so that it is rebuilt
#                     only as far as the sources changed
#   source=DIR        the sources
#   version=V         the package's version
#   programs="A B C"  the programs it installs; id_prefix=P: their desktop entries and metainfo
#                     files are named after P.<program>
#   calculators="A B" those of them that are calculators; the others are matriq, the LED array
#                     designer
#   icons="NAME=START ..."  each icon installed in the theme, and the start of the names of the
#                     files it is made from (assets/<START><n>.png)
#   program_icons="PROGRAM=NAME ..."  the icon each program's desktop entry names
#   cmake=PATH, cpack=PATH, watch=PATH (the start-up benchmark's window watcher)
# The arguments after "--" go to the Release build's configure step (the build settings).
#
# Builds the Debian package the way the README tells a user to: a Release configuration of the
# sources, built, then cpack -G DEB. Unpacks it and checks what installing it gives:
#   - exactly the expected files: the programs, their desktop entries, metainfo and manual pages
#     (in English and in Spanish), each icon at every size the artwork generator draws it
#     (assets/<START><n>.png), the copyright file, the changelog and the lintian overrides;
#   - the icons really are n x n pixels where the theme looks for n x n;
#   - the control fields: name, version, Depends worked out from the binaries (Qt 6) plus the
#     font the layouts are made for, Recommends xdg-utils, and no sanitizer runtime: the
#     programs are the optimised build, not the test build;
#   - lintian, Debian's package checker: no error, no warning, and none of its hardening tags;
#     the manual pages of both languages pass manual_pages.sh; the changelog's latest entry is
#     this version;
#   - the desktop entries, metainfo files and icon names agree with each other and with the
#     files that are there, which neither validator looks at across files;
#   - each program, started from the unpacked tree on the current X display, shows its main
#     window (title starting "Brivana") with the X11 class its desktop entry announces as
#     StartupWMClass, and exits with status 0 when that window is closed as a window manager's
#     close button would;
#   - matriq, with no display, answers --version and designs the 20-LED example as CSV, with
#     '.' decimals under a Spanish locale.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
while [ $# -gt 0 ]; do
  case "$1" in
    --) shift; break ;;
    work=* | release=* | source=* | version=* | programs=* | calculators=* | id_prefix=* | \
      icons=* | program_icons=* | cmake=* | cpack=* | watch=*) declare "${1%%=*}=${1#*=}" ;;
    *) echo "deb_package.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
configure_arguments=("$@")
read -r -a programs <<<"$programs"
read -r -a calculators <<<"$calculators"
read -r -a icons <<<"$icons"
declare -A icon_of
for pair in $program_icons; do
  icon_of[${pair%%=*}]=${pair#*=}
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

case "$work" in
  */deb_package) rm -rf "$work" ;;
  *) echo "refusing to empty $work" >&2; exit 2 ;;
esac
mkdir -p "$work"

# The Release build. Its output goes to a log, shown when a step fails.
step() { # LOG COMMAND...
  local log="$work/$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "FAIL: $*"
    exit 1
  fi
}
step release-configure.log "$cmake" -S "$source" -B "$release" -DCMAKE_BUILD_TYPE=Release \
  -DOHMIQ_SANITIZE=OFF -DBUILD_TESTING=OFF "${configure_arguments[@]}"
step release-build.log "$cmake" --build "$release" -j2

# The package.
step cpack.log "$cpack" -G DEB --config "$release/CPackConfig.cmake" -B "$work/out"
shopt -s nullglob
debs=("$work"/out/*.deb)
shopt -u nullglob
expected_deb="ohmiq_${version}_$(dpkg --print-architecture).deb"
if [ ${#debs[@]} -ne 1 ] || [ "$(basename "${debs[0]}")" != "$expected_deb" ]; then
  echo "FAIL: expected one package $expected_deb, found: ${debs[*]:-none}"
  exit 1
fi
deb=${debs[0]}
dpkg-deb -I "$deb"
root=$work/root
dpkg-deb -x "$deb" "$root"

# The file list. Each icon's sizes, as "NAME SIZE" lines.
icon_sizes=()
for icon in "${icons[@]}"; do
  name=${icon%%=*} start=${icon#*=}
  found=0
  for file in "$source/assets/$start"*.png; do
    size=${file##*/"$start"}
    size=${size%.png}
    [[ "$size" =~ ^[0-9]+$ ]] || continue
    icon_sizes+=("$name $size")
    found=1
  done
  [ $found -eq 1 ] || fail "no ${start}<n>.png in $source/assets"
done
{
  for program in "${programs[@]}"; do
    echo "usr/bin/$program"
    echo "usr/share/applications/$id_prefix.$program.desktop"
    echo "usr/share/metainfo/$id_prefix.$program.metainfo.xml"
    echo "usr/share/man/man1/$program.1.gz"
    echo "usr/share/man/es/man1/$program.1.gz"
  done
  for icon_size in "${icon_sizes[@]}"; do
    read -r name size <<<"$icon_size"
    echo "usr/share/icons/hicolor/${size}x${size}/apps/$name.png"
  done
  echo "usr/share/doc/ohmiq/copyright"
  echo "usr/share/doc/ohmiq/changelog.gz"
  echo "usr/share/lintian/overrides/ohmiq"
} | sort >"$work/expected-files"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/packaged-files"
if ! diff -u "$work/expected-files" "$work/packaged-files"; then
  fail "the package's files differ from the expected ones (- missing, + unexpected)"
fi

for program in "${programs[@]}"; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
done
for icon_size in "${icon_sizes[@]}"; do
  read -r name size <<<"$icon_size"
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$name.png
  [ -f "$png" ] || continue
  if ! file -b "$png" | grep -q "^PNG image data, $size x $size,"; then
    fail "$png is not a $size x $size PNG: $(file -b "$png")"
  fi
done

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ohmiq ] || fail "Package is '$(field Package)', not ohmiq"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
# Depends is a comma-separated list of "name (version)" or alternatives; each needed name must
# stand as a whole package name in it.
depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libc6 fonts-liberation2; do
  if ! grep -Eq "(^|[ ,|])$needed([ ,(|]|$)" <<<"$depends"; then
    fail "Depends lacks $needed: $depends"
  fi
done
grep -Eq "(^|[ ,|])xdg-utils([ ,(|]|$)" <<<"$(field Recommends)" ||
  fail "Recommends lacks xdg-utils: $(field Recommends)"
grep -Eq "(^|[ ,|])qt6-translations-l10n([ ,(|]|$)" <<<"$(field Recommends)" ||
  fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"
[ -n "$(field Section)" ] || fail "no Section"
grep -Eq '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' <<<"$(field Maintainer)" ||
  fail "Maintainer is not 'Name <address>': $(field Maintainer)"
# The sanitizer runtimes would show in Depends, and in the libraries the programs load.
if grep -Eq 'lib(asan|ubsan|lsan|tsan)' <<<"$depends"; then
  fail "Depends names a sanitizer runtime, so the programs are the test build: $depends"
fi
for program in "${programs[@]}"; do
  [ -f "$root/usr/bin/$program" ] || continue
  if objdump -p "$root/usr/bin/$program" | grep -E 'NEEDED +lib(asan|ubsan|lsan|tsan)'; then
    fail "usr/bin/$program loads a sanitizer runtime"
  fi
done

# lintian: its errors and warnings, and its hardening tags, which are only informational but
# name what Debian's build flags give every program (stack protector, checked string
# functions, read-only relocations bound at start-up, position-independent code).
if ! lintian_report=$(lintian --fail-on none --pedantic --display-info --display-experimental \
  --show-overrides "$deb" 2>&1); then
  fail "lintian could not check the package"
fi
echo "lintian --pedantic:"
echo "$lintian_report"
lintian_report=$(grep -v 'running with root privileges is not recommended' <<<"$lintian_report" || true)
if grep -E '^(E|W): ' <<<"$lintian_report" >/dev/null; then
  fail "lintian reports errors or warnings (the E: and W: lines above)"
fi
if grep -E '^[EWIPX]: [^ ]+ hardening-' <<<"$lintian_report" >/dev/null; then
  fail "lintian finds a program without Debian's hardening (the hardening- lines above)"
fi

# The manual pages as man renders them; the changelog as dpkg-parsechangelog reads it.
pages=()
for language in en es; do
  folder=$root/usr/share/man/$([ $language = en ] || echo "$language/")man1
  pages+=(--language=$language --calculator)
  for program in "${calculators[@]}"; do
    pages+=("$folder/$program.1.gz")
  done
  for program in "${programs[@]}"; do
    [[ " ${calculators[*]} " == *" $program "* ]] && continue
    pages+=(--designer="$root/usr/bin/$program" "$folder/$program.1.gz")
  done
done
bash "$here/manual_pages.sh" "${pages[@]}" || fail "the manual pages (above)"
changelog=$root/usr/share/doc/ohmiq/changelog.gz
if [ -f "$changelog" ]; then
  gzip -dc "$changelog" >"$work/changelog"
  if ! latest=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1); then
    fail "the changelog does not parse: $latest"
  elif [ "$latest" != "$version" ]; then
    fail "the changelog's latest entry is $latest, not the package's version $version"
  fi
fi

# The three kinds of files that name each other. A desktop file's key is read from its
# [Desktop Entry] group, up to the first other group.
entry_key() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$2"
}
for program in "${programs[@]}"; do
  id=$id_prefix.$program
  desktop=$root/usr/share/applications/$id.desktop
  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  [ -f "$desktop" ] && [ -f "$metainfo" ] || continue
  exec_line=$(entry_key Exec "$desktop")
  [ "$exec_line" = "$program" ] || fail "$id.desktop: Exec is '$exec_line', not $program"
  [ "$(entry_key TryExec "$desktop")" = "$program" ] || fail "$id.desktop: TryExec is not $program"
  wanted_icon=${icon_of[$program]:-}
  [ -n "$wanted_icon" ] || fail "$program has no icon (program_icons=...)"
  [ "$(entry_key Icon "$desktop")" = "$wanted_icon" ] ||
    fail "$id.desktop: Icon is '$(entry_key Icon "$desktop")', not $program's $wanted_icon"
  [ -f "$root/usr/share/icons/hicolor/48x48/apps/$wanted_icon.png" ] ||
    fail "$id.desktop: its icon $wanted_icon is not installed at 48x48"
  grep -q "<id>$id</id>" "$metainfo" || fail "$id.metainfo.xml does not have the id $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$id.metainfo.xml does not launch $id.desktop"
  grep -q "<binary>$program</binary>" "$metainfo" || fail "$id.metainfo.xml does not provide $program"
done
if ! report=$(appstreamcli validate-tree --no-net "$root" 2>&1); then
  fail "appstreamcli validate-tree"
fi
echo "$report"

# The programs. The X11 class of a window is read from the window itself, found among the
# display's top-level windows (other tests may have theirs up) by the process that owns it.
window_class_of() { # PROGRAM_PATH: the class part of WM_CLASS of its window titled "Brivana..."
  local window pid
  for window in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ {print $1}'); do
    pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | sed -n 's/.* = \([0-9]*\)$/\1/p')
    [ -n "$pid" ] && [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$1" ] || continue
    xprop -id "$window" WM_NAME 2>/dev/null | grep -q '= "Brivana' || continue
    xprop -id "$window" WM_CLASS 2>/dev/null | sed -n 's/.*", "\(.*\)"$/\1/p'
    return 0
  done
  return 1
}
for program in "${programs[@]}"; do
  path=$root/usr/bin/$program
  [ -x "$path" ] || continue
  wanted_class=$(entry_key StartupWMClass "$root/usr/share/applications/$id_prefix.$program.desktop")
  # The main window stays up for the settle time, long enough to find it and read its class.
  # What a program remembers goes to the scratch folder, not the user's settings.
  XDG_CONFIG_HOME="$work/config" "$watch" --main-title Brivana --settle-ms 3000 -- "$path" \
    >"$work/$program.watch" 2>"$work/$program.stderr" &
  watcher=$!
  class=""
  while kill -0 "$watcher" 2>/dev/null; do
    if class=$(window_class_of "$path"); then
      break
    fi
    sleep 0.1
  done
  watch_status=0
  wait "$watcher" || watch_status=$?
  report=$(cat "$work/$program.watch")
  if [ $watch_status -ne 0 ] || ! grep -q '^main_window_title=Brivana' <<<"$report" ||
    ! grep -qx 'ended_by=close' <<<"$report" || ! grep -qx 'exit_code=0' <<<"$report"; then
    fail "$program did not show its main window and exit with status 0 when it was closed"
    echo "$report"
    cat "$work/$program.stderr"
  fi
  if [ -z "$class" ]; then
    fail "$program: its main window was not found on the display to read its class"
  elif [ "$class" != "$wanted_class" ]; then
    fail "$program: window class '$class', but its desktop entry says StartupWMClass=$wanted_class"
  fi
  echo "$program: $(grep -E '^(main_window_title|ended_by|exit_code)=' <<<"$report" | tr '\n' ' ')class=$class"
done

# matriq's command line, with no display and a Spanish locale: the numbers of the CSV keep
# their '.', and the 20-LED example gives four strings of five on 130 ohm, rated 1/8 W: sized
# for the LEDs at the warm end of the default ambient, 40 degC.
matriq=$root/usr/bin/matriq
if [ -x "$matriq" ]; then
  answer() { # ARGUMENT...: runs matriq; sets out, err and answer_status
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL \
      LANG=es_ES.UTF-8 "$matriq" "$@" 2>"$work/matriq.stderr") && answer_status=0 ||
      answer_status=$?
    err=$(cat "$work/matriq.stderr")
  }
  answer --version
  if [ $answer_status -ne 0 ] || ! [[ "$out" =~ ^matriq\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    [ -n "$err" ]; then
    fail "matriq --version: status $answer_status, output '$out', errors '$err'"
  fi
  answer --leds 20 --supply 12 --led-volts 2 --current 20 --csv
  best=$(sed -n 2p <<<"$out")
  if [ $answer_status -ne 0 ] || [ -n "$err" ] || [ "$(wc -l <<<"$out")" -ne 6 ] ||
    [[ "$best" != 1,5,4,,130,,0.125,,* ]]; then
    fail "matriq's 20-LED example as CSV: status $answer_status, best '$best', errors '$err'"
  fi
  echo "matriq: $(head -n 1 <<<"$best")"
fi

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $(basename "$deb"): all checks passed"
