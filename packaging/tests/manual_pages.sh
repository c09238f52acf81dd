#!/usr/bin/env bash
# manual_pages.sh [--language=en|es] PAGE... [--language=en|es PAGE...]...
# Each page (plain or gzipped) is in the language last named before it, English when none is.
# Passes when every page
#   - is UTF-8 text, as man reads it, and groff, which man renders it with, reads it through
#     preconv without a single warning at its strictest (-ww), both for a UTF-8 terminal and for
#     a plain ASCII one (the C locale), with man's fallbacks for characters ASCII lacks;
#   - has every section its language's pages promise, in that language;
#   - has a subsection on the Valores comerciales window, under that name in both languages;
#   - has a NAME line that lexgrog, which feeds whatis and apropos, can read;
#   - has no placeholder left unfilled by the build.
set -uo pipefail
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

sections_en=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "SEE ALSO")
sections_es=(NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES ARCHIVOS ENTORNO "VÉASE TAMBIÉN")

language=en
for argument in "$@"; do
  case "$argument" in
    --language=en | --language=es) language=${argument#--language=}; continue ;;
    --language=*) echo "manual_pages.sh: no such language: $argument" >&2; exit 2 ;;
  esac
  page=$argument
  [ -f "$page" ] || { fail "$page is missing"; continue; }
  case "$page" in
    *.gz) text=$(gzip -dc "$page") || { fail "$page does not decompress"; continue; } ;;
    *) text=$(cat "$page") || { fail "cannot read $page"; continue; } ;;
  esac
  if ! iconv -f UTF-8 -t UTF-8 <<<"$text" >/dev/null 2>&1; then
    fail "$page is not UTF-8 text"
  fi
  # As man calls it: preconv (-k) first, and for a plain terminal the fallbacks of tty-char
  # (a for á, <Omega> for Ω); a character with no fallback there is a warning.
  for device in "-Tutf8" "-Tascii -mtty-char"; do
    # shellcheck disable=SC2086 # the device's options are separate words
    if ! report=$(groff -k -ww -z -mandoc $device <<<"$text" 2>&1) || [ -n "$report" ]; then
      fail "groff -k -ww -mandoc $device on $page:"
      echo "$report"
    fi
  done
  sections="sections_$language[@]"
  for section in "${!sections}"; do
    grep -qx "\.SH \"\?$section\"\?" <<<"$text" || fail "$page has no $section section"
  done
  grep -Eq '^\.SS .*Valores comerciales' <<<"$text" ||
    fail "$page has no subsection on the Valores comerciales window"
  if ! whatis_line=$(lexgrog "$page" 2>&1); then
    fail "lexgrog cannot read the NAME line of $page: $whatis_line"
  fi
  if grep -n '@' <<<"$text"; then
    fail "$page holds a placeholder the build did not fill (the lines above)"
  fi
  echo "$page ($language): checked"
done
exit $status
