#!/usr/bin/env bash
# validate_metadata.sh DESKTOP_FILE METAINFO_FILE
# Passes when desktop-file-validate has nothing at all to say about the desktop entry (not even
# a hint: these files are ours to keep clean) and appstreamcli finds neither errors nor warnings
# in the metainfo. Its informational notes are printed but allowed: the maker's stand-in domain
# has a top-level name it does not know, and the web page is plain http.
set -uo pipefail
desktop=$1
metainfo=$2
status=0

if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
  echo "FAIL: desktop-file-validate $desktop:"
  echo "$report"
  status=1
fi

if ! report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1); then
  echo "FAIL: appstreamcli validate $metainfo:"
  status=1
fi
echo "$report"
exit $status
