#!/usr/bin/env bash
# A calculator's command line as a user meets it over a terminal with no display: help and
# version answer, a mistake is reported, Qt's own options still reach the application, and
# a start with no display to open the window on is explained in one line.
# Usage: command_line_test.sh <program file> <name> <version>
set -u
program=$1 name=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  echo "  stdout: $(head -c 400 "$work/out")"
  echo "  stderr: $(head -c 400 "$work/err")"
  failures=$((failures + 1))
}

# run <locale settings> -- <arguments>: no display of any kind, only the given locale.
run() {
  local settings=()
  while [ "$1" != "--" ]; do settings+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    -u LANG "${settings[@]}" "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

# expect <status> <stream> <first line> <description>
expect() {
  local first
  first=$(head -n 1 "$work/$2")
  if [ "$status" -ne "$1" ]; then
    fail "$4: exit status $status, expected $1"
  elif [ "$first" != "$3" ]; then
    fail "$4: first line of $2 is '$first', expected '$3'"
  elif [ "$2" = out ] && [ -s "$work/err" ]; then
    fail "$4: wrote to standard error"
  elif [ "$2" = err ] && [ -s "$work/out" ]; then
    fail "$4: wrote to standard output"
  fi
}

for option in --version -v; do
  run LANG=C -- "$option"
  expect 0 out "$name $version" "$option"
  [ "$(wc -l <"$work/out")" -eq 1 ] || fail "$option: more than one line"
done

for option in --help -h; do
  run LANG=C -- "$option"
  expect 0 out "Uso: $name [opciones]" "$option under C"
done
run LANG=es_ES.UTF-8 -- --help
expect 0 out "Uso: $name [opciones]" "--help in Spanish"
run LANGUAGE=en LANG=en_US.UTF-8 -- --help
expect 0 out "Usage: $name [options]" "--help in English"
grep -q -- "--version  Shows the version" "$work/out" || fail "--help in English: options not in English"
# The C locale wins over LANGUAGE, as in every gettext program.
run LANG=C LANGUAGE=en -- --help
expect 0 out "Uso: $name [opciones]" "--help under C with LANGUAGE=en"

run LANG=C -- --no-such-option
expect 2 err "$name: opción desconocida: --no-such-option" "an unknown option"
grep -q "^Uso: $name \[opciones\]" "$work/err" || fail "an unknown option: no usage"
run LANGUAGE=en LANG=en_US.UTF-8 -- -x
expect 2 err "$name: unknown option: -x" "an unknown option in English"
run LANG=C -- somefile
expect 2 err "$name: argumento inesperado: somefile" "an argument"

# Started with no display, or with one that cannot be reached: one line on standard error
# that says so in the user's language and how to get one, and status 1, instead of Qt's
# messages and abort.
# no_display <start of the line> <description> <settings...>
no_display() {
  local start=$1 description=$2 line
  shift 2
  run "$@" --
  line=$(head -n 1 "$work/err")
  if [ "$status" -ne 1 ]; then
    fail "$description: exit status $status, expected 1"
  elif [ "$(wc -l <"$work/err")" -ne 1 ] || [ -s "$work/out" ]; then
    fail "$description: not exactly one line on standard error"
  else
    case $line in
      "$start"*"ssh -X"*"--help"*) ;;
      *) fail "$description: the line is '$line'" ;;
    esac
  fi
}
spanish="$name: no hay una pantalla gráfica"
english="$name: there is no graphical display"
no_display "$spanish" "no display" LANG=C
no_display "$spanish" "no display, in Spanish" LANG=es_ES.UTF-8
no_display "$english" "no display, in English" LANGUAGE=en LANG=en_US.UTF-8
no_display "$spanish" "a display that does not exist" LANG=C DISPLAY=:987
no_display "$english" "a display that does not exist, in English" LANGUAGE=en LANG=en_US.UTF-8 \
  DISPLAY=:987

# Qt's options are not mistakes and reach the application: with -platform offscreen the
# program starts without a display and keeps running until it is stopped.
for arguments in "-platform offscreen" "--platform offscreen" "-reverse -platform offscreen -style Fusion"; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C "$program" $arguments \
    >"$work/out" 2>"$work/err" </dev/null &
  pid=$!
  sleep 3
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    status=$?
    fail "$arguments: ended with status $status instead of running"
  fi
done

[ "$failures" -eq 0 ] && echo "command line of $name: all checks passed"
exit $((failures > 0))
