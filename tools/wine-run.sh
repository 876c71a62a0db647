#!/bin/bash
# Runs one Windows program under Wine and passes its exit code through.
#
#   wine-run.sh PROGRAM [ARGS...]
#
# A PROGRAM without a folder is taken from $ZEL_WIN_BIN_DIR, the bin folder of
# the architecture the Wine tier runs (tools/wine-env.sh). When the caller has
# not prepared Wine (tools/test-all.sh does), a fresh prefix on Xvfb is made
# for this run alone.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/wine-env.sh"

program="$1"; shift
if [[ "$program" != */* ]]; then
  if [ -z "${ZEL_WIN_BIN_DIR:-}" ]; then
    echo "wine-run.sh: no bin folder for '$program' (ZEL_WIN_BIN_DIR_${ZEL_WINE_ARCH:-?} is not set)" >&2
    exit 1
  fi
  program="$ZEL_WIN_BIN_DIR/$program"
fi
if [ ! -f "$program" ]; then
  echo "wine-run.sh: $program was not built" >&2
  exit 1
fi

own_prefix=""
if [ -z "${ZEL_WINE_READY:-}" ]; then
  zel_wine_up || exit 1
  own_prefix=1
fi

# Output goes to a file, not a pipe: Wine's service processes started by this
# call inherit the standard handles and would keep a pipe open after the end.
# Windows console output ends lines in CRLF.
out="$(mktemp /tmp/zelwine-out.XXXXXX)"
wine "$program" "$@" >"$out" 2>&1
rc=$?
tr -d '\r' <"$out"
rm -f "$out"

if [ -n "$own_prefix" ]; then zel_wine_down; fi
exit "$rc"
