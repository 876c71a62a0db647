# Sourced by the scripts that run Windows programs under Wine.
#
# On sourcing it settles which architecture the Wine tier runs here (once per
# run: the choice is exported to every script and test started after it):
#   i686    the product, in a 32-bit prefix, when the 32-bit loader runs here;
#   x86_64  the 64-bit build with wine64 in a 64-bit prefix, when the kernel
#           runs no 32-bit Linux code (IA-32 emulation off: the 32-bit loader
#           fails with "Exec format error").
# ZEL_WINE_ARCH=i686 or x86_64 set beforehand forces one.
#
# After sourcing: ZEL_WINE_ARCH (empty when no Wine can run here, with the reason
# in ZEL_WINE_WHY), WINEARCH, WINELOADER, and ZEL_WIN_BIN_DIR when the caller
# gave the bin folders (ZEL_WIN_BIN_DIR_i686, ZEL_WIN_BIN_DIR_x86_64: the test
# registration does) or a build folder (zel_wine_bin_dir BUILD).
#
# zel_wine_describe : one line saying which architecture the tier runs, and why.
# zel_wine_up       : Xvfb (unless a display is wanted and present), a fresh
#                     prefix, one persistent wineserver; exports WINEPREFIX,
#                     DISPLAY and a PATH whose `wine` is the chosen loader.
# zel_wine_down     : ends the server and Xvfb, removes the scratch folder.

# Debian's loaders; the variables may be preset (the test of this choice does).
ZEL_WINE_LOADER_32="${ZEL_WINE_LOADER_32:-/usr/lib/wine/wine}"
ZEL_WINE_LOADER_64="${ZEL_WINE_LOADER_64:-/usr/lib/wine/wine64}"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# zel_wine_loader_error LOADER: empty when the loader runs here, else what
# running it said.
zel_wine_loader_error() {
  local said rc
  if [ ! -x "$1" ]; then echo "$1 is not installed"; return; fi
  said="$("$1" --version 2>&1)" && return
  rc=$?
  said="$(head -n 1 <<<"$said")"
  # bash prefixes its own complaint ("...: cannot execute binary file: Exec
  # format error"): keep its last part.
  echo "$1: ${said:+${said##*: }} (exit code $rc)"
}

zel_wine_choose() {
  local why32 why64
  ZEL_WINE_WHY=""
  case "${ZEL_WINE_ARCH:-}" in
    i686|x86_64) ZEL_WINE_WHY="forced by ZEL_WINE_ARCH" ;;
    "")
      why32="$(zel_wine_loader_error "$ZEL_WINE_LOADER_32")"
      if [ -z "$why32" ]; then
        ZEL_WINE_ARCH=i686
        ZEL_WINE_WHY="the 32-bit loader runs here"
      else
        why64="$(zel_wine_loader_error "$ZEL_WINE_LOADER_64")"
        if [ -z "$why64" ]; then
          ZEL_WINE_ARCH=x86_64
          ZEL_WINE_WHY="the 32-bit loader cannot run here ($why32)"
        else
          ZEL_WINE_WHY="no Wine can run here: $why32; $why64. A kernel without IA-32 emulation needs wine64 (apt-get install wine64)"
        fi
      fi ;;
    *) ZEL_WINE_WHY="ZEL_WINE_ARCH=$ZEL_WINE_ARCH is neither i686 nor x86_64"; ZEL_WINE_ARCH="" ;;
  esac
  case "$ZEL_WINE_ARCH" in
    i686) export WINEARCH=win32 WINELOADER="$ZEL_WINE_LOADER_32" ;;
    x86_64) export WINEARCH=win64 WINELOADER="$ZEL_WINE_LOADER_64" ;;
  esac
  export ZEL_WINE_ARCH ZEL_WINE_WHY ZEL_WINE_CHOSEN=1
}

zel_wine_describe() {
  case "$ZEL_WINE_ARCH" in
    i686) echo "Wine: i686, the 32-bit product in a 32-bit prefix ($ZEL_WINE_WHY)" ;;
    x86_64) echo "Wine: x86_64, the 64-bit build with wine64 in a 64-bit prefix ($ZEL_WINE_WHY)" ;;
    *) echo "Wine: none: $ZEL_WINE_WHY" ;;
  esac
}

# The chosen architecture's Windows build in a host build folder, as
# cmake/WindowsBuild.cmake names it: its target, and its bin folder
# (zel_wine_bin_dir BUILD).
zel_wine_build_target() {
  case "$ZEL_WINE_ARCH" in
    i686) echo windows ;;
    x86_64) echo windows64 ;;
  esac
}
zel_wine_bin_dir() {
  case "$ZEL_WINE_ARCH" in
    i686) echo "$1/win/bin" ;;
    x86_64) echo "$1/win64/bin" ;;
  esac
}

if [ -z "${ZEL_WINE_CHOSEN:-}" ]; then zel_wine_choose; fi
if [ -n "$ZEL_WINE_ARCH" ]; then
  zel_arch_bin_var="ZEL_WIN_BIN_DIR_$ZEL_WINE_ARCH"
  if [ -n "${!zel_arch_bin_var:-}" ]; then export ZEL_WIN_BIN_DIR="${!zel_arch_bin_var}"; fi
  unset zel_arch_bin_var
fi

# Commands named `wine` and `wine-stable` that run the chosen loader: Debian's
# /usr/bin/wine takes the 32-bit loader whenever it is installed, runnable or
# not, and its wineboot, winecfg and friends exec `wine-stable`.
zel_wine_shims() {
  local dir="$1" name
  mkdir -p "$dir"
  for name in wine wine-stable; do
    printf '#!/bin/sh\nexec "%s" "$@"\n' "$WINELOADER" >"$dir/$name"
    chmod +x "$dir/$name"
  done
  export PATH="$dir:$PATH"
}

zel_wine_up() {
  local want_real_display="${1:-}"
  if [ -z "$ZEL_WINE_ARCH" ]; then
    zel_wine_describe >&2
    return 1
  fi
  ZEL_WINE_SCRATCH="$(mktemp -d /tmp/zelwine.XXXXXX)"
  mkdir -p "$ZEL_WINE_SCRATCH/home/Desktop"
  export HOME="$ZEL_WINE_SCRATCH/home"
  export WINEPREFIX="$ZEL_WINE_SCRATCH/prefix"
  zel_wine_shims "$ZEL_WINE_SCRATCH/bin"

  ZEL_XVFB_PID=""
  if [ -z "$want_real_display" ] || [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number itself and writes it to the file: two
    # runs starting together on one machine must never share a server, or the
    # first one's shutdown breaks the second one's windows.
    local number_file="$ZEL_WINE_SCRATCH/display" i
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    ZEL_XVFB_PID=$!
    for i in $(seq 1 100); do
      grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null && break
      sleep 0.1
    done
    if ! grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; then
      echo "Xvfb did not start" >&2
      zel_wine_down
      return 1
    fi
    export DISPLAY=":$(head -n 1 "$number_file")"
  fi

  if ! wine wineboot.exe -i >/dev/null 2>&1 || [ ! -d "$WINEPREFIX/drive_c/windows/system32" ]; then
    echo "wineboot made no $ZEL_WINE_ARCH prefix in $WINEPREFIX" >&2
    zel_wine_down
    return 1
  fi
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d "" /f >/dev/null 2>&1
  zel_wine_directx9
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wineserver -p >/dev/null 2>&1
  export ZEL_WINE_SCRATCH ZEL_WINE_READY=1
}

# A fresh prefix lacks the class Setup's DirectX 9 check looks for, as a PC
# without DirectX 9 would; the prefix is made a PC with DirectX 9 unless
# ZEL_WINE_NO_DIRECTX9 is set.
zel_wine_directx9() {
  [ -n "${ZEL_WINE_NO_DIRECTX9:-}" ] && return
  wine reg add 'HKCR\BDATuner.ChannelTuneRequest.1\CLSID' /ve /d '{0369B4E5-45B6-11D3-B650-00C04F79498E}' /f \
    >/dev/null 2>&1
  echo "Wine prefix prepared as a PC with DirectX 9 (HKCR\BDATuner.ChannelTuneRequest.1\CLSID added)" >&2
}

zel_wine_down() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "${ZEL_XVFB_PID:-}" ]; then
    kill "$ZEL_XVFB_PID" 2>/dev/null || true
    wait "$ZEL_XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "${ZEL_WINE_SCRATCH:-}" ] && [ -z "${ZEL_KEEP_PREFIX:-}" ]; then
    rm -rf "$ZEL_WINE_SCRATCH"
  fi
  unset ZEL_WINE_READY
}
