#!/bin/bash
# ZEL.exe's channels under Wine on a panel with the generated skin (the skin
# sets of the Windows bin folder), with ZtTV.dll in the system folder, the TV
# program stand-in beside the panel and robot.exe driving both with real mouse
# clicks.
#
#   channels_e2e.sh buttons | fm | list | list-on-top
#
# buttons  on Cable TV with channels 2, 5 and 9 listed, clicks on CHUP, CHUP
#          and CHDOWN at the buttons' places in the skin tune 5, 9 and 5: the
#          TV program gets 8000 with each, TVChannelCable holds the last one
#          and recallcable the one before it.
# fm       a click on the FM button with a TV program that has FM radio: the
#          TV program gets 40206, and screenshots of the panel before and
#          after (the TV plate with the channel, then the FM plate with the
#          frequency) are held pixel for pixel, inside the window region and
#          apart from the clock digits, against the pictures skin_expected
#          renders on the simulated desktop from the same files and steps.
# list     the side wing's list shows the listed channels with their names;
#          a double click on a line tunes it; a right click on the selected
#          line opens the channel name dialog, where a name typed and Save
#          store it (the dialog stays), Close ends it, and the list shows the
#          name. Every click on the list is a real one: the list lies above
#          the panel's wing.
# list-on-top  the same with the panel kept on top ([vorne] AlwaysOnTop).
#
# Screenshots go to ZEL_ARTEFACT_DIR/<scenario>.
#
# Needs ZEL_WIN_BIN_DIR (tools/wine-env.sh: the bin folder of the tier's
# architecture), ZEL_SKIN_EXPECTED (the host program) and ZEL_ARTEFACT_DIR.
# Uses the prepared prefix when the caller has one (tools/test-all.sh), else
# makes its own. All it changes in the prefix (ZtTV.dll in system32, win.ini
# [AP], its install folder) is put back at the end.
set -u
scenario="${1:?usage: channels_e2e.sh buttons|fm|list|list-on-top}"
root="$(cd "$(dirname "$0")/../../.." && pwd)"
. "$root/tools/wine-env.sh"
bin="${ZEL_WIN_BIN_DIR:?ZEL_WIN_BIN_DIR is not set}"
expected_tool="${ZEL_SKIN_EXPECTED:?ZEL_SKIN_EXPECTED is not set}"
artefacts="${ZEL_ARTEFACT_DIR:?ZEL_ARTEFACT_DIR is not set}/$scenario"

own_prefix=""
if [ -z "${ZEL_WINE_READY:-}" ]; then
  zel_wine_up || exit 1
  own_prefix=1
fi

scratch="$(mktemp -d /tmp/zelchannels-e2e.XXXXXX)"
shots="$scratch/shots"
mkdir -p "$shots"
rm -rf "$artefacts"
mkdir -p "$artefacts"
. "$root/tests/wine/e2e_lib.sh"

panel=("Zentavio Driftcam" "Panel")
tv=("Zentavio Hovra" "Tv")
list=("SysListView32" "-")
dialog=("#32770" "-")
install_dir="C:\\Program Files\\Zel channels e2e $scenario"
install_unix="$WINEPREFIX/drive_c/Program Files/Zel channels e2e $scenario"
settings="$install_dir\\ZelSFile.ini"
tv_log_unix="$install_unix/video.log"
system_dll="$WINEPREFIX/drive_c/windows/system32/ZtTV.dll"
closed_wing=1

# The channels the TV program was told to tune, one per line.
tuned() { tv_log | grep -E '^cmd 8000 ' | cut -d' ' -f3; }
tuned_are() { [ "$(tuned | tr '\n' ' ')" == "$1" ]; }
setting_is() {  # setting_is <section> <key> <value>
  robot ini-get "$settings" "$1" "$2"
  [ "$rc" -eq 0 ] && [ "$out" == "$3" ]
}

zel_pid=""
start_panel() {
  wine "$install_unix/ZEL.exe" >"$scratch/zel.out" 2>&1 &
  zel_pid=$!
}

# Panel and TV program up, the stored source confirmed, the panel idle.
panel_up() {
  start_panel
  robot wait-window "${panel[@]}" 10000
  check "panel window up" "$rc" 0
  robot wait-window "${tv[@]}" 10000
  check "the panel started the TV program" "$rc" 0
  wait_for 5 tv_log_has "out post 40113 0"
  check "the TV program confirmed the stored source" "$?" 0
  robot send "${panel[@]}" 40117 0
}

close_panel() {
  robot post "${panel[@]}" 32772 0
  await_exit "$zel_pid" 5
  check "Close: exit code 0" "$exit_code" 0
}

# click_button <token> [robot click flags]: a real click at the middle of the
# skin button's rectangle with the wing closed.
click_button() {
  local token="$1" x y w h
  shift
  read -r x y w h < <("$expected_tool" layout "$bin" 1 "$closed_wing" | sed -n "s/^button $token //p")
  robot click "${panel[@]}" $((x + w / 2)) $((y + h / 2)) "$@"
  check "$token clicked at its place in the skin ($x, $y)" "$rc" 0
}

# The pointer leaves the panel; a move far outside ends any hover look.
mouse_away() {
  robot move-mouse 1 1
  robot send-msg "${panel[@]}" WM_MOUSEMOVE 0 0xFFFFFFFF
}

# shot <name>: the window region (<shots>/<name>.rgn) and the window as the
# screen shows it, once the panel is idle and Wine has put its picture on the
# screen: <artefacts>/<name>.png, and a 24-bit BMP of it for the comparison.
shot() {
  local outline
  robot send "${panel[@]}" 40117 0
  outline="$("$expected_tool" layout "$bin" 1 "$closed_wing" | sed -n 's/^outline //p')"
  if [ "$outline" == none ]; then
    robot region "${panel[@]}"
  else
    # shellcheck disable=SC2086
    robot region "${panel[@]}" $outline
  fi
  printf '%s\n' "$out" >"$shots/$1.rgn"
  window_shot "${panel[@]}" "$artefacts/$1.png" "$shots/$1.bmp"
  check "screenshot $1" "$?" 0
}

# The list view's lines as "<text>" per line.
list_texts() {
  robot list-items "${list[@]}"
  sed -n 's/^[0-9]* image=[0-9]* selected=[01] x=[0-9-]* y=[0-9-]* text=//p' <<<"$out"
}
list_is() { [ "$(list_texts)" == "$1" ]; }
# line_point <index>: "x y" of that line's label, client coordinates.
line_point() {
  robot list-items "${list[@]}"
  sed -n "s/^$1 image=[0-9]* selected=[01] x=\([0-9-]*\) y=\([0-9-]*\) .*/\1 \2/p" <<<"$out"
}
line_selected() {
  robot list-items "${list[@]}"
  grep -q "^$1 image=[0-9]* selected=1 " <<<"$out"
}
dialog_text_is() {  # dialog_text_is <control id> <text>
  robot control-text "${dialog[@]}" "$1"
  [ "$rc" -eq 0 ] && [ "$out" == "$2" ]
}

# ------------------------------------------------------------------ set-up

save_ap 222APDirectory ZelPanelIniFile ZelSettingIniFile
set_aside_tuner_dll

clean_up() {
  robot post-msg "${tv[@]}" WM_CLOSE
  robot wait-gone "${tv[@]}" 3000
  if [ -n "$zel_pid" ] && kill -0 "$zel_pid" 2>/dev/null; then
    kill "$zel_pid" 2>/dev/null
    wait "$zel_pid" 2>/dev/null
  fi
  restore_ap
  restore_tuner_dll
  rm -rf "$install_unix" "$scratch"
  if [ -n "$own_prefix" ]; then zel_wine_down; fi
}
trap clean_up EXIT

robot wait-gone "${panel[@]}" 100
check "no panel window before the test" "$rc" 0
robot wait-gone "${tv[@]}" 100
check "no TV window before the test" "$rc" 0

install_panel
cp "$bin/ZtTV.dll" "$system_dll"
for f in ZelPFile.ini panelbmp1 panelbmp2 panelbmp3; do
  if [ ! -e "$bin/$f" ]; then
    check "the generated skin sets are in $bin" "no $f" "$f"
    exit 1
  fi
  cp -r "$bin/$f" "$install_unix/"
done
# Cable TV on channel 2 of 1..12 with channels 2, 5 (named) and 9 listed,
# one FM station, the country chosen and every list scanned: the start asks
# neither for the country nor for a scan. The simulated panel of the fm
# scenario starts from the same file.
printf '%s\r\n' '[HOVRA]' 'CountryCode=44' 'Min=1' 'Max=12' '[HovraCrossbar]' 'InputSource=3' \
  '[TVTuner]' 'TVChannelCable=2' 'FMChannel=1012' \
  '[CHANNELLIST]' 'ALREADYSCAN=TRUE' '2=TRUE' '5=TRUE' '9=TRUE' '[CHANNELLISTAIR]' 'ALREADYSCAN=TRUE' \
  '[CHANNELLISTFM]' 'FM=1' '1=1012' '[Cable channel Name]' '5=Sport' >"$scratch/ZelSFile.ini"
cp "$scratch/ZelSFile.ini" "$install_unix/"
# Nothing of the test sits under the mouse pointer.
robot move-mouse 1 1

# ------------------------------------------------------------------ scenarios

buttons() {
  panel_up
  click_button CHUP
  wait_for 5 tuned_are "5 "
  check "CHUP tunes the next listed channel" "$(tuned | tr '\n' ' ')" "5 "
  click_button CHUP
  wait_for 5 tuned_are "5 9 "
  check "CHUP again tunes the one after it" "$(tuned | tr '\n' ' ')" "5 9 "
  click_button CHDOWN
  wait_for 5 tuned_are "5 9 5 "
  check "CHDOWN tunes the previous listed channel" "$(tuned | tr '\n' ' ')" "5 9 5 "
  robot ini-get "$settings" TVTuner TVChannelCable
  check "TVChannelCable holds the channel tuned last" "$out" 5
  robot ini-get "$settings" TVTuner recallcable
  check "recallcable the one before it" "$out" 9
  mouse_away
  close_panel
}

fm() {
  panel_up
  mouse_away
  shot tv
  click_button FM
  wait_for 5 tv_log_has "cmd 40206 0"
  check "the TV program switched to FM radio" "$?" 0
  check "after it said it has FM radio" "$(tv_log | grep -F 'out send 42227' | tail -n 1)" "out send 42227 1"
  wait_for 5 setting_is HovraCrossbar InputSource 5
  check "FM radio stored as the source" "$?" 0
  mouse_away
  shot fm
  tally < <("$expected_tool" check "$bin" "$scratch/ZelSFile.ini" "$shots" "$artefacts" \
    shot:tv click:FM shot:fm)
  close_panel
}

channel_list() {
  if [ "$scenario" == list-on-top ]; then robot ini-set "$settings" vorne AlwaysOnTop TRUE; fi
  panel_up
  if [ "$scenario" == list-on-top ]; then
    robot style "${panel[@]}"
    check "the panel is on top" "$(grep -o 'topmost=[01]' <<<"$out")" "topmost=1"
  fi
  robot send "${panel[@]}" 40316 0
  robot style "${list[@]}"
  check "the wing shows the channel list" "$(grep -o 'visible=[01]' <<<"$out")" "visible=1"
  wait_for 5 list_is "$(printf '2:.......\n5: Sport\n9:.......')"
  check "the listed channels with their names" "$(list_texts)" "$(printf '2:.......\n5: Sport\n9:.......')"
  robot list-items "${list[@]}"
  check "each with the TV icon" "$(grep -c ' image=0 ' <<<"$out")" 3

  local x y
  read -r x y < <(line_point 2)
  robot click "${list[@]}" "$x" "$y" --double
  check "a double click on 9, which lies above the panel" "$rc" 0
  wait_for 5 tuned_are "9 "
  check "tunes it" "$(tuned | tr '\n' ' ')" "9 "
  wait_for 5 setting_is TVTuner TVChannelCable 9
  check "and stores it" "$?" 0

  read -r x y < <(line_point 0)
  robot click "${list[@]}" "$x" "$y"
  wait_for 5 line_selected 0
  check "a click selects 2" "$?" 0
  robot click "${list[@]}" "$x" "$y" --right
  check "a right click on it" "$rc" 0
  robot wait-window "${dialog[@]}" 5000
  check "opens the channel name dialog" "$rc" 0
  wait_for 5 dialog_text_is 1014 2
  check "for channel 2" "$?" 0
  robot control-text "${dialog[@]}" 1129
  check "with its name box empty" "$out" ""
  robot set-control-text "${dialog[@]}" 1129 News
  check "a name typed" "$rc" 0
  robot click-control "${dialog[@]}" 1
  wait_for 5 setting_is "Cable channel Name" 2 News
  check "Save stores it" "$?" 0
  robot wait-window "${dialog[@]}" 100
  check "and keeps the dialog open" "$rc" 0
  robot click-control "${dialog[@]}" 2
  robot wait-gone "${dialog[@]}" 5000
  check "Close ends it" "$rc" 0
  wait_for 5 list_is "$(printf '2: News\n5: Sport\n9:.......')"
  check "the list shows the name" "$(list_texts)" "$(printf '2: News\n5: Sport\n9:.......')"
  close_panel
}

case "$scenario" in
  buttons) buttons ;;
  fm) fm ;;
  list|list-on-top) channel_list ;;
  *) echo "unknown scenario: $scenario"; exit 2 ;;
esac

for picture in "$artefacts"/*.bmp; do
  [ -e "$picture" ] || continue
  convert "$picture" "${picture%.bmp}.png" && rm -f "$picture"
done
if [ -n "$(ls "$artefacts" 2>/dev/null)" ]; then
  echo "pictures: $artefacts"
  ls "$artefacts" | sed 's/^/  /'
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
