#!/bin/bash
# tools/wine-env.sh picks the Wine architecture from the loaders that run:
# loaders stand-ins here, one that runs and one that fails as a 32-bit program
# fails on a kernel without IA-32 emulation ("Exec format error").
#
#   wine_arch_choice_test.sh <path of tools/wine-env.sh>
set -u
env_script="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

printf '#!/bin/sh\necho wine-8.0\n' >"$scratch/runs"
printf '\177ELF-not-for-this-kernel' >"$scratch/wrong-format"  # exec gives ENOEXEC
chmod +x "$scratch/runs" "$scratch/wrong-format"
missing="$scratch/not-installed"

failed=0
# case <name> <32-bit loader> <64-bit loader> <forced arch> <expected arch> <expected WINEARCH> <pattern in the line>
case_row() {
  local got
  got="$(env -i PATH="$PATH" HOME="$scratch" ZEL_WINE_LOADER_32="$2" ZEL_WINE_LOADER_64="$3" \
    ${4:+ZEL_WINE_ARCH=$4} ZEL_WIN_BIN_DIR_i686=/b32 ZEL_WIN_BIN_DIR_x86_64=/b64 bash -c '
      . "$0"
      echo "arch=$ZEL_WINE_ARCH winearch=${WINEARCH:-} loader=${WINELOADER:-} bin=${ZEL_WIN_BIN_DIR:-}"
      zel_wine_describe
      if [ -z "$ZEL_WINE_ARCH" ]; then zel_wine_up 2>&1; echo "up=$?"; fi' "$env_script")"
  local first; first="$(head -n 1 <<<"$got")"
  local want="arch=$5 winearch=$6"
  if [[ "$first" != "$want"* ]] || ! grep -q -- "$7" <<<"$got"; then
    echo "not ok - $1"
    echo "  expected: $want ... and a line with '$7'"
    echo "  actual:   $(sed '2,$s/^/            /' <<<"$got")"
    failed=$((failed + 1))
  else
    echo "ok - $1"
  fi
  case "$5" in
    i686) [[ "$first" == *"loader=$2 bin=/b32" ]] || { echo "not ok - $1: loader or bin: $first"; failed=$((failed + 1)); } ;;
    x86_64) [[ "$first" == *"loader=$3 bin=/b64" ]] || { echo "not ok - $1: loader or bin: $first"; failed=$((failed + 1)); } ;;
  esac
}

case_row "both run: the 32-bit product" "$scratch/runs" "$scratch/runs" "" i686 win32 "Wine: i686"
case_row "32-bit loader cannot run: x86_64 and why" "$scratch/wrong-format" "$scratch/runs" "" x86_64 win64 \
  "32-bit loader cannot run here (.*wrong-format"
case_row "no wine32 installed: x86_64" "$missing" "$scratch/runs" "" x86_64 win64 "not-installed is not installed"
case_row "forced x86_64 although 32-bit runs" "$scratch/runs" "$scratch/runs" x86_64 x86_64 win64 "forced by ZEL_WINE_ARCH"
case_row "no loader runs: none, a clear reason, and no prefix" "$scratch/wrong-format" "$missing" "" "" "" \
  "Wine: none: no Wine can run here"
case_row "no loader runs: zel_wine_up refuses" "$scratch/wrong-format" "$missing" "" "" "" "up=1"
case_row "an unknown forced architecture" "$scratch/runs" "$scratch/runs" arm "" "" "ZEL_WINE_ARCH=arm is neither"

[ "$failed" -eq 0 ]
