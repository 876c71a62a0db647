#!/bin/bash
# Install then uninstall under Wine, in a fresh prefix of its own, driven by
# robot.exe like a user; the prefix must end as it began apart from what the
# uninstall leaves on purpose.
#
#  1. The machine before: look-alikes of the card's entries that must survive
#     (another vendor's PCI device, a DriverDesc in other letter case, oem INF
#     files of other suppliers), then a snapshot: the registry exported, the
#     files of drive_c and of the desktop listed, win.ini and system.ini.
#  2. Setup.exe from the medium, its wizard clicked through
#     (tools/setup-install.sh).
#  3. The card's device, class and interface entries as its driver would
#     leave them, under ControlSet001 and CurrentControlSet (separate trees
#     under Wine), in the Enum trees and as oem INF files.
#  4. The panel from the desktop shortcut (it starts the TV program), then the
#     uninstaller from the program group's item: confirm, the relocated copy's
#     pages, Finish with "No, I will restart my computer later".
#  5. A second snapshot, compared with the first: every difference must be
#     one of the listed residue; the look-alikes are checked one by one and
#     the programs must have ended.
#
# Needs ZEL_WIN_BIN_DIR (tools/wine-env.sh); the medium is beside it.
set -u
root="$(cd "$(dirname "$0")/../../.." && pwd)"
. "$root/tools/wine-env.sh"
bin="${ZEL_WIN_BIN_DIR:?ZEL_WIN_BIN_DIR is not set}"
medium="$bin/../medium"
[ -f "$medium/SETUP.EXE" ] || { echo "no SETUP.EXE on the medium in $medium"; exit 1; }

# Always a prefix of its own: the round trip changes the whole machine.
unset ZEL_WINE_READY
# Setup in English: Wine takes the user's language from the Unix locale.
unset LANGUAGE LC_ALL
export LANG=C
zel_wine_up || exit 1
scratch="$(mktemp -d /tmp/zelroundtrip.XXXXXX)"
trap 'zel_wine_down; rm -rf "$scratch"' EXIT
. "$root/tests/wine/e2e_lib.sh"
. "$root/tests/wine/setup/roundtrip_lib.sh"
. "$root/tools/setup-install.sh"

drive_c="$WINEPREFIX/drive_c"

# 1. The machine before, once Wine's display driver has set up its volatile
# keys (a first window does that).
robot listen "Zentavio Round Trip" "Warm-up" "$scratch/warm-up.txt" 300
seed_registry look-alikes
seed_inf_files look-alikes
snapshot "$scratch/before"

# 2. The install.
zel_install_with_setup "$bin" "$medium"
check "Setup installed" "$?" "0"

# 3. The card's driver entries.
seed_registry card
seed_inf_files card
wine reg export HKLM "$scratch/seeded.reg" /y >/dev/null 2>&1
reg_lines "$scratch/seeded.reg" >"$scratch/seeded"
check_keys_present "$scratch/seeded" card seeded

# 4. The panel and TV program, then the uninstaller from its group item.
panel=("Zentavio Driftcam" "Panel")
tv=("Zentavio Hovra" "Tv")
# The companions the install started: the remote agent and the scheduler.
companions=("Zentavio Hovra" "Remote" "Zentavio Schedule Recording" "Schedule Recording")
for ((i = 0; i < ${#companions[@]}; i += 2)); do
  robot wait-window "${companions[@]:i:2}" 15000
  check "the install started \"${companions[i + 1]}\"" "$rc" "0"
done
# The TV stand-in logs beside the settings file unless told otherwise: that
# would keep the install folder.
export ZEL_TV_LOG="Z:${scratch//\//\\}\\video.log"
wine start /unix "$HOME/Desktop/Tessaro.lnk" >"$scratch/start.out" 2>&1
robot wait-window "${panel[@]}" 30000
check "the panel runs" "$rc" "0"
# A first start asks for the country; OK takes the system's.
robot answer-box - OK 15000
check "the first start's country dialog answered" "$rc" "0"
robot wait-window "${tv[@]}" 30000
check "the TV program runs" "$rc" "0"

programs=(ZEL.exe video.ex_ remote.exe RecSche.exe)
for program in "${programs[@]}"; do
  check "a $program process" "$(not_running "$program" || echo running)" "running"
done

group="$(find "$drive_c" -type d -name Tessaro -path '*Programs*' 2>/dev/null | head -n 1)"
wine start /unix "$group/Tessaro Uninstall.lnk" >"$scratch/uninstall.out" 2>&1
robot answer-box - OK 30000
check "the removal is confirmed" "$(grep -E '^caption=' <<<"$out")" "caption=Confirm File Deletion"
robot wait-window - "Remove Programs From Your Computer" 30000
check "the uninstall's progress page" "$rc" "0"
completed() { robot control-text - "Remove Programs From Your Computer" 1014 && [ "$out" == "Uninstall completed." ]; }
wait_for 120 completed
check "the removal completed" "$out" "Uninstall completed."
robot click-control - "Remove Programs From Your Computer" 12324
robot wait-window - "Uninstall Complete" 30000
check "the uninstall's closing page" "$rc" "0"
robot click-control - "Uninstall Complete" 1016
robot click-control - "Uninstall Complete" 12325
robot wait-gone - Setup 30000
check "the uninstaller ended" "$rc" "0"

robot wait-gone "${panel[@]}" 15000
check "the panel ended" "$rc" "0"
if [ "$rc" -ne 0 ] && [ -n "${ZEL_TEST_ARTEFACTS:-}" ]; then
  # What the panel shows when it outlives the uninstall, and what the TV got.
  mkdir -p "$ZEL_TEST_ARTEFACTS"
  import -window root "$ZEL_TEST_ARTEFACTS/roundtrip-panel-left.png" 2>/dev/null
  cp "$scratch/video.log" "$ZEL_TEST_ARTEFACTS/roundtrip-video.log" 2>/dev/null
fi
robot wait-gone "${tv[@]}" 15000
check "the TV program ended" "$rc" "0"
for program in "${programs[@]}"; do
  wait_for 15 not_running "$program"
  check "no $program process" "$(not_running "$program" && echo none)" "none"
done

# 5. The machine after, against the machine before.
wait_for 30 not_running regsvr32
snapshot "$scratch/after"
compare_snapshots "$scratch/before" "$scratch/after"
check_keys_present "$scratch/after/registry" look-alikes kept
for inf in oem3.inf oem3.PNF oem4.inf; do
  check "look-alike kept: inf/$inf" "$(grep -c -x "drive_c/windows/inf/$inf" "$scratch/after/files")" "1"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
