#!/usr/bin/env bash
# manual_pages.sh PAGE...
# Passes when groff, which man uses to render them, reads each manual page (plain or gzipped)
# without a single warning at its strictest (-ww), and the page has every section the programs'
# pages promise and no placeholder left unfilled by the build.
set -uo pipefail
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

for page in "$@"; do
  case "$page" in
    *.gz) text=$(gzip -dc "$page") || { fail "$page does not decompress"; continue; } ;;
    *) text=$(cat "$page") || { fail "cannot read $page"; continue; } ;;
  esac
  if ! report=$(groff -ww -man -z <<<"$text" 2>&1) || [ -n "$report" ]; then
    fail "groff -ww -man on $page:"
    echo "$report"
  fi
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "SEE ALSO"; do
    grep -qx "\.SH \"\?$section\"\?" <<<"$text" || fail "$page has no $section section"
  done
  if grep -n '@' <<<"$text"; then
    fail "$page holds a placeholder the build did not fill (the lines above)"
  fi
  echo "$page: checked"
done
exit $status
