#!/usr/bin/env bash
# manual_pages.sh [--language=en|es] [--calculator | --designer=PROGRAM] PAGE...
# Each page (plain or gzipped) is in the language last named before it, English when none is,
# and is a calculator's, or the LED array designer's (PROGRAM, the matriq it describes), as last
# said before it, a calculator's when nothing is. Passes when every page
#   - is UTF-8 text, as man reads it, and groff, which man renders it with, reads it through
#     preconv without a single warning at its strictest (-ww), both for a UTF-8 terminal and for
#     a plain ASCII one (the C locale), with man's fallbacks for characters ASCII lacks;
#   - has every section its language's pages promise, in that language;
#   - has a NAME line that lexgrog, which feeds whatis and apropos, can read;
#   - has no placeholder left unfilled by the build;
# and when a calculator's page has a subsection on the Valores comerciales window, under that
# name in both languages; and the designer's page has its exit statuses and examples, an item
# for every option that PROGRAM --help names, and a subsection that lists the CSV columns, one
# item each, in the order PROGRAM writes them.
set -uo pipefail
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

sections_en=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "SEE ALSO")
sections_es=(NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES ARCHIVOS ENTORNO "VÉASE TAMBIÉN")
designer_sections_en=("EXIT STATUS" EXAMPLES)
designer_sections_es=("ESTADO DE SALIDA" EJEMPLOS)

# What a designer's page is checked against: PROGRAM's options and CSV header, read once.
designer_options=()
designer_csv_header=""
read_designer() { # PROGRAM
  local help
  if ! help=$(LANG=C "$1" --help 2>&1); then
    echo "manual_pages.sh: $1 --help failed: $help" >&2
    exit 2
  fi
  mapfile -t designer_options < <(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
  local csv
  if ! csv=$(LANG=C "$1" --leds 1 --supply 5 --led-volts 2 --csv 2>&1); then
    echo "manual_pages.sh: $1 wrote no CSV: $csv" >&2
    exit 2
  fi
  designer_csv_header=${csv%%$'\n'*}
}

language=en
kind=calculator
for argument in "$@"; do
  case "$argument" in
    --language=en | --language=es) language=${argument#--language=}; continue ;;
    --language=*) echo "manual_pages.sh: no such language: $argument" >&2; exit 2 ;;
    --calculator) kind=calculator; continue ;;
    --designer=?*) kind=designer; read_designer "${argument#--designer=}"; continue ;;
    --*) echo "manual_pages.sh: unknown option $argument" >&2; exit 2 ;;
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
  if [ "$kind" = calculator ]; then
    grep -Eq '^\.SS .*Valores comerciales' <<<"$text" ||
      fail "$page has no subsection on the Valores comerciales window"
  else
    sections="designer_sections_$language[@]"
    for section in "${!sections}"; do
      grep -qx "\.SH \"\?$section\"\?" <<<"$text" || fail "$page has no $section section"
    done
    # An option is described by an item of its own: a ".TP" followed by a line set in bold
    # that names it, as ".BI \-\-leds n" or ".BR \-h , \-\-help".
    items=$(awk 'item && /^\.B/ { print } { item = /^\.TP/ }' <<<"$text")
    for option in "${designer_options[@]}"; do
      escaped=${option//-/'\\-'}
      grep -Eq "^\.B[IR]? (.* )?$escaped([^a-z\\]|$)" <<<"$items" ||
        fail "$page has no item for $option, which --help names"
    done
    # The items of the subsection on the CSV: each ".TP" followed by ".B column".
    columns=$(awk '/^\.S[SH] / { inside = /CSV/ } inside && item && /^\.B / { print $2 }
                   { item = /^\.TP/ }' <<<"$text" | paste -sd, -)
    [ "$columns" = "$designer_csv_header" ] ||
      fail "$page lists the CSV columns as [$columns], the program writes [$designer_csv_header]"
  fi
  if ! whatis_line=$(lexgrog "$page" 2>&1); then
    fail "lexgrog cannot read the NAME line of $page: $whatis_line"
  fi
  if grep -n '@' <<<"$text"; then
    fail "$page holds a placeholder the build did not fill (the lines above)"
  fi
  echo "$page ($language): checked"
done
exit $status
