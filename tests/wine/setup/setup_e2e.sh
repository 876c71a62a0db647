#!/bin/bash
# Setup.exe from the install medium under Wine, in a fresh prefix of its own,
# driven by robot.exe like a user.
#
#   setup_e2e.sh install [LANGUAGE] | copy-abort | needs-directx9
#
# install         the wizard pages one after another (Next, the licence's Yes,
#                 Next; no restart on the closing page), then checks what the
#                 install made: win.ini [AP], the Run values, the desktop
#                 shortcut, the program group with its three items, ZtTV.dll
#                 and UNINSTAL.EXE in the system folder, DevCap.ini, the skin
#                 folders; and the panel started from the shortcut comes up.
#                 LANGUAGE (en, the default, or de) picks the user's language
#                 and the page captions expected. A screenshot of each page is
#                 kept in $ZEL_TEST_ARTEFACTS when it is set. In English the
#                 uninstaller then runs from the install folder: it moves
#                 itself into the Windows folder, removes the install on its
#                 hidden window's pages and ends without a restart.
# copy-abort      from a medium without ZelSFile.ini (the last row) the copy
#                 asks about the missing source; Abort ends Setup with what
#                 was copied so far and nothing registered.
# needs-directx9  in a prefix without the DirectX 9 class, Setup says so and
#                 ends before any window is shown.
#
# Needs ZEL_WIN_BIN_DIR (tools/wine-env.sh); the medium is beside it.
set -u
scenario="${1:?usage: setup_e2e.sh install [en|de] | copy-abort | needs-directx9}"
language="${2:-en}"
root="$(cd "$(dirname "$0")/../../.." && pwd)"
. "$root/tools/wine-env.sh"
bin="${ZEL_WIN_BIN_DIR:?ZEL_WIN_BIN_DIR is not set}"
medium="$bin/../medium"
[ -f "$medium/SETUP.EXE" ] || { echo "no SETUP.EXE on the medium in $medium"; exit 1; }

# The user's language: Wine takes it from the Unix locale it starts in.
case "$language" in
  en) pages=("Welcome" "Software License Agreement" "Choose Destination Location") complete="Setup Complete"
      welcome="Welcome to the Zentavio Tessaro Setup program. This program will install Zentavio Tessaro on your computer." ;;
  # "Zielordner wählen": the robot's command line cannot carry the "ä".
  de) pages=("Willkommen" "Software-Lizenzvertrag" "Zielordner w*") complete="Setup abgeschlossen"
      welcome="Willkommen beim Setup-Programm von Zentavio Tessaro. Dieses Programm installiert Zentavio Tessaro auf Ihrem Computer."
      export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ;;
  *) echo "unknown language $language"; exit 2 ;;
esac

# Always a prefix of its own: an install changes the whole machine.
unset ZEL_WINE_READY
if [ "$scenario" == needs-directx9 ]; then export ZEL_WINE_NO_DIRECTX9=1; fi
zel_wine_up || exit 1
scratch="$(mktemp -d /tmp/zelsetup-e2e.XXXXXX)"
trap 'zel_wine_down; rm -rf "$scratch"' EXIT
. "$root/tests/wine/e2e_lib.sh"

drive_c="$WINEPREFIX/drive_c"
artefacts="${ZEL_TEST_ARTEFACTS:-}"
[ -n "$artefacts" ] && mkdir -p "$artefacts"
shoot() {  # shoot <name>: a screenshot kept as a test artefact
  [ -n "$artefacts" ] && import -window root "$artefacts/$scenario-$language-$1.png" 2>/dev/null
}

# Setup.exe from the medium; its output to a file (Wine's services inherit it).
start_setup() {
  wine "$medium/SETUP.EXE" >"$scratch/setup.out" 2>&1 &
  setup_pid=$!
}
setup_ended() { ! kill -0 "$setup_pid" 2>/dev/null; }

# next_pages <title>...: Next on each wizard page, once it is in front.
next_pages() {
  local page
  for page in "$@"; do
    robot wait-window - "$page" 30000
    check "page \"$page\"" "$rc" "0"
    shoot "${page//[ *]/-}"
    if [ "$page" == "${pages[0]}" ]; then
      robot control-text - "$page" 1020
      check "the welcome text" "$out" "$welcome"
    fi
    robot click-control - "$page" 12324
  done
}

if [ "$scenario" == needs-directx9 ]; then
  start_setup
  robot answer-box - OK 30000
  check "the DirectX 9 message" "$(grep -E '^(caption|text)=' <<<"$out")" \
"caption=DirectX Version:
text=For proper operation of this application software, please install DirectX 9 that come with this CD-even if you have previously installed other version of DirectX 9 on your system."
  wait_for 10 setup_ended
  check "Setup ended" "$(setup_ended && echo yes)" "yes"
  robot wait-window - Setup 200
  check "no background window" "$rc" "2"
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
fi

if [ "$scenario" == copy-abort ]; then
  cp -r "$medium" "$scratch/medium"
  rm "$scratch/medium/ZelSFile.ini"
  medium="$scratch/medium"
  start_setup
  next_pages "${pages[@]}"
  # The copy dialog is a captionless dialog too: the box is told by its text.
  missing="Cannot read source file $(wine winepath.exe -w "$medium" 2>/dev/null | tr -d '\r')\\ZelSFile.ini."
  # The box's caption is "Setup", as is the background window's title.
  robot wait-window "#32770" Setup 60000
  shoot copy-dialog
  robot answer-box "$missing" Abort 60000
  check "the missing source asked about" "$(grep -E '^(caption|buttons)=' <<<"$out")" \
"caption=Setup
buttons=Abort,Retry,Ignore"
  wait_for 30 setup_ended
  check "Setup ended" "$(setup_ended && echo yes)" "yes"
  check "files copied so far stay" "$([ -f "$drive_c/Program Files/Tessaro/ZEL.exe" ] && echo yes)" "yes"
  check "skins refreshed after Abort" "$(ls "$drive_c/Program Files/Tessaro/panelbmp3" | grep -c '\.bmp$')" "13"
  robot ini-get win.ini AP 222APDirectory
  check "nothing registered" "$rc" "1"
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit
fi

start_setup
robot wait-window - Setup 30000
check "the background window" "$rc" "0"
next_pages "${pages[@]}"
# The copy, the icons note and the integration run; then the closing page.
robot wait-window - "$complete" 120000
check "page \"$complete\"" "$rc" "0"
shoot closing
robot click-control - "$complete" 1009
robot click-control - "$complete" 12325
wait_for 30 setup_ended
check "Setup ended" "$(setup_ended && echo yes)" "yes"
# The group window Wine's program manager opened stays; it is not ours.
robot post-msg - Tessaro WM_CLOSE

install_dir='C:\Program Files\Tessaro'
install_unix="$drive_c/Program Files/Tessaro"
robot ini-get win.ini AP 222APDirectory
check "win.ini [AP] 222APDirectory" "$out" "$install_dir"
robot ini-get win.ini AP ZelPanelIniFile
check "win.ini [AP] ZelPanelIniFile" "$out" "ZelPFile.ini"
robot ini-get win.ini AP ZelSettingIniFile
check "win.ini [AP] ZelSettingIniFile" "$out" "ZelSFile.ini"
robot ini-get DevCap.ini Path Path
check "DevCap.ini [Path] Path" "$out" "$install_dir"

run_values="$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run' 2>/dev/null | tr -d '\r' |
  awk '$1 == "ZTRemote" || $1 == "RecSche" { print $1 }' | sort | tr '\n' ' ')"
check "the Run values" "$run_values" "RecSche ZTRemote "

check "the desktop shortcut" "$(ls "$HOME/Desktop" 2>/dev/null | grep -x 'Tessaro.lnk')" "Tessaro.lnk"
group="$(find "$drive_c" -type d -name Tessaro -path '*Programs*' 2>/dev/null | head -n 1)"
check "the program group's items" "$(ls "$group" 2>/dev/null | sort | tr '\n' ' ')" \
  "Schedule Recording.lnk Tessaro Uninstall.lnk Tessaro.lnk "

system="$drive_c/windows/system32"
for f in ZtTV.dll UNINSTAL.EXE; do
  check "$f in the system folder" "$([ -f "$system/$f" ] && echo yes)" "yes"
done
for f in ZEL.exe UNINSTAL.EXE Video.ex_ ZelPFile.ini ZelSFile.ini RecSche.EXE; do
  check "$f in the install folder" "$([ -f "$install_unix/$f" ] && echo yes)" "yes"
done
for n in 1 2 3; do
  check "skin folder panelbmp$n" "$(ls "$install_unix/panelbmp$n" 2>/dev/null | grep -c '\.bmp$')" "13"
done

# The panel from the desktop shortcut: Wine's start opens the link's target.
panel=("Zentavio Driftcam" "Panel")
wine start /unix "$HOME/Desktop/Tessaro.lnk" >"$scratch/start.out" 2>&1
robot wait-window "${panel[@]}" 30000
check "the panel started from the shortcut" "$rc" "0"
# A first start asks for the country; OK takes the system's.
robot answer-box - OK 15000
check "the first start's country dialog answered" "$rc" "0"
robot wait-window "Zentavio Hovra" "Tv" 15000
shoot panel
robot post "${panel[@]}" 32772 0
robot wait-gone "${panel[@]}" 10000
robot wait-gone "Zentavio Hovra" "Tv" 10000

if [ "$language" == en ]; then
  # The group's uninstall item starts UNINSTAL.EXE in the install folder.
  (cd "$install_unix" && wine UNINSTAL.EXE >"$scratch/uninstal.out" 2>&1) &
  robot answer-box "This will remove Tessaro. Make sure you are not running Tessaro Application." OK 30000
  check "the removal confirmed" "$rc" "0"
  robot wait-window - "Remove Programs From Your Computer" 30000
  check "the removal page" "$rc" "0"
  removal_done() { robot control-text - "Remove Programs From Your Computer" 1014; [ "$rc" -eq 0 ]; }
  wait_for 120 removal_done
  shoot removed
  robot control-text - "Remove Programs From Your Computer" 1014
  check "the removal done" "$out" "Uninstall completed."
  robot click-control - "Remove Programs From Your Computer" 12324
  robot wait-window - "Uninstall Complete" 10000
  robot click-control - "Uninstall Complete" 1016
  robot click-control - "Uninstall Complete" 12325
  robot wait-gone - Setup 30000
  check "the uninstaller ended" "$rc" "0"
  # Whole, though larger than any fixed read buffer would hold.
  check "the relocated uninstaller is Setup.exe whole" \
    "$(cmp -s "$drive_c/windows/uninstal.exe" "$medium/SETUP.EXE" && echo same)" "same"
  check "ZEL.exe removed" "$([ -e "$install_unix/ZEL.exe" ] && echo present || echo gone)" "gone"
  check "the desktop shortcut removed" "$(ls "$HOME/Desktop" | grep -c 'Tessaro.lnk')" "0"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
