#!/bin/bash
# ZEL.exe end to end under Wine, with ZtTV.dll in the system folder, the TV
# program stand-in video.ex_ beside the panel and robot.exe driving both.
#
#   panel_e2e.sh missing-library | life-cycle | device-watch | first-start |
#                window | channels
#
# missing-library  without ZtTV.dll the only window is the "Can't find
#                  frequency table!!" box; exit code 0; the screen saver is
#                  left as it was found.
# life-cycle       the panel at (239, 552) on 1024 x 768 without a skin file;
#                  the TV program started hidden with the stored source and
#                  no source command; a second start hands over (one panel,
#                  the stored source selected again); Standby (40018) closes
#                  the TV program and the hot key Ctrl+Alt+F4, pressed through
#                  the input queue, brings both back; the screen saver is off
#                  while the panel runs and on again after Close (32772).
# device-watch     after a device notification the panel ends itself within
#                  about 3 s once the TV program is gone.
# first-start      with no country chosen the country code dialog comes up,
#                  topmost at (252, 319), before the panel is shown; its OK
#                  stores the system's country and the panel goes on.
# window           a real click on VOLDOWN reaches the TV program as 2010
#                  with the new volume; a real drag on the volume bar stores
#                  the volume and one on the background moves the window;
#                  the real pointer over a button makes the panel hold the
#                  mouse capture, off the window it is released; the About
#                  box shows the version line and closes with OK; the side
#                  wing shows the channel list beside the panel and hides it
#                  again; the F key closes an open wing and double-clicks the
#                  TV window; a double click on the tray icon hides the panel
#                  and another shows it; the tray menu opened by a right press
#                  on the icon closes the panel with Close.
# channels         on Cable TV, Page Up and Page Down pressed on the panel
#                  tune the next and the previous listed channel and store it;
#                  typing 1, 2, 5 with Max 125 tunes 125 at once.
#
# Needs ZEL_WIN_BIN_DIR (tools/wine-env.sh: the bin folder of the tier's
# architecture). Uses the prepared prefix when the caller has one
# (tools/test-all.sh), else makes its own. All it changes in the prefix
# (ZtTV.dll in system32, win.ini [AP], the screen saver switch, its install
# folder) is put back at the end.
set -u
scenario="${1:?usage: panel_e2e.sh missing-library|life-cycle|device-watch|first-start|window|channels}"
root="$(cd "$(dirname "$0")/../../.." && pwd)"
. "$root/tools/wine-env.sh"
bin="${ZEL_WIN_BIN_DIR:?ZEL_WIN_BIN_DIR is not set}"

own_prefix=""
if [ -z "${ZEL_WINE_READY:-}" ]; then
  zel_wine_up || exit 1
  own_prefix=1
fi

scratch="$(mktemp -d /tmp/zelpanel-e2e.XXXXXX)"
. "$root/tests/wine/e2e_lib.sh"

panel=("Zentavio Driftcam" "Panel")
tv=("Zentavio Hovra" "Tv")
keys=("ZelE2eKeys" "Keys")
install_dir="C:\\Program Files\\Zel panel e2e $scenario"
install_unix="$WINEPREFIX/drive_c/Program Files/Zel panel e2e $scenario"
settings="$install_dir\\ZelSFile.ini"
tv_log_unix="$install_unix/video.log"
system_dll="$WINEPREFIX/drive_c/windows/system32/ZtTV.dll"
desktop_key='HKCU\Control Panel\Desktop'

# The log's lines that record what the TV program received (and its starts).
tv_received() { tv_log | grep -E '^(start|cmd|msg) '; }
tv_log_has_times() { [ "$(tv_log | grep -cxF "$2")" -ge "$1" ]; }

screen_saver() {
  wine reg query "$desktop_key" /v ScreenSaveActive 2>/dev/null | tr -d '\r' |
    awk '$1 == "ScreenSaveActive" { print $3 }'
}
# The switch a program sets is written to the registry a moment later: wait
# for the value before checking it.
screen_saver_is() { [ "$(screen_saver)" == "$1" ]; }
await_screen_saver() { wait_for 5 screen_saver_is "$1"; }
set_screen_saver() {
  wine reg add "$desktop_key" /v ScreenSaveActive /t REG_SZ /d "$1" /f >/dev/null 2>&1
}

# The panel window is made first and shown a moment later.
panel_visible() { robot style "${panel[@]}"; grep -q 'visible=1' <<<"$out"; }
panel_hidden() { robot style "${panel[@]}"; grep -q 'visible=0' <<<"$out"; }
# capture_is this|none: the mouse capture of the panel's thread.
capture_is() { robot capture "${panel[@]}"; [ "$out" == "capture=$1" ]; }

# Starts ZEL.exe in the background; its process id in $zel_pid.
zel_pids=()
start_panel() {
  wine "$install_unix/ZEL.exe" >"$scratch/zel.out" 2>&1 &
  zel_pid=$!
  zel_pids+=("$zel_pid")
}

# ------------------------------------------------------------------ set-up

# win.ini [AP], the screen saver switch and system32's ZtTV.dll are shared by
# the prefix: note what was there.
save_ap 222APDirectory ZelPanelIniFile ZelSettingIniFile
saved_screen_saver="$(screen_saver)"
# Each scenario starts from a screen saver that is on, written down: with no
# value stored, what Wine answers the panel's read is its own default, which
# has been seen to differ between machines.
set_screen_saver 1
set_aside_tuner_dll

listener=""
clean_up() {
  local pid
  # Whatever a failed check left running: the TV program by its window, the
  # programs this script started by their process ids.
  robot post-msg "${tv[@]}" WM_CLOSE
  robot wait-gone "${tv[@]}" 3000
  for pid in "${zel_pids[@]}" $listener; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  restore_ap
  if [ -n "$saved_screen_saver" ]; then
    set_screen_saver "$saved_screen_saver"
  else
    wine reg delete "$desktop_key" /v ScreenSaveActive /f >/dev/null 2>&1
  fi
  restore_tuner_dll
  rm -rf "$install_unix" "$scratch"
  if [ -n "$own_prefix" ]; then zel_wine_down; fi
}
trap clean_up EXIT

robot wait-gone "${panel[@]}" 100
check "no panel window before the test" "$rc" 0
robot wait-gone "${tv[@]}" 100
check "no TV window before the test" "$rc" 0

# The products where the installer puts them; no skin file.
install_panel
if [ "$scenario" != missing-library ]; then cp "$bin/ZtTV.dll" "$system_dll"; fi
# Air TV on channel 5; both channel lists scanned, so that the first use of
# a tuner source does not wait for a scan.
robot ini-set "$settings" HovraCrossbar InputSource 4
robot ini-set "$settings" TVTuner TVChannelAir 5
robot ini-set "$settings" CHANNELLISTAIR ALREADYSCAN TRUE
robot ini-set "$settings" CHANNELLIST ALREADYSCAN TRUE
# The country is chosen, except where the first start is the test.
if [ "$scenario" != first-start ]; then robot ini-set "$settings" HOVRA CountryCode 49; fi
set_screen_saver 1

# ------------------------------------------------------------------ scenarios

missing_library() {
  start_panel
  robot answer-box "Can't find frequency table!!" OK 10000
  check "the one box: default caption, the text, OK" "$out" \
"caption=Error
text=Can't find frequency table!!
buttons=OK
pressed=OK"
  await_exit "$zel_pid" 5
  check "exit code 0" "$exit_code" 0
  robot wait-gone "${panel[@]}" 100
  check "no panel window" "$rc" 0
  check "no TV program started" "$(tv_log)" ""
  check "the screen saver is left on" "$(screen_saver)" 1
}

life_cycle() {
  start_panel
  robot wait-window "${panel[@]}" 10000
  check "panel window up" "$rc" 0
  wait_for 5 panel_visible
  robot rect "${panel[@]}"
  check "centred 40 pixels above the bottom, default size" "$(head -n 1 <<<"$out")" \
    "left=239 top=552 right=786 bottom=728 width=547 height=176"
  robot style "${panel[@]}"
  local style
  style="$(sed -n 's/^style=\(0x[0-9a-f]*\).*/\1/p' <<<"$out")"
  check "a shown popup without caption or frame, in the normal band" \
    "$(printf 'popup-only=%d %s' "$(((style & 0x80CF0000) == 0x80000000))" "$(grep -o 'visible=[01] topmost=[01]' <<<"$out")")" \
    "popup-only=1 visible=1 topmost=0"

  robot wait-window "${tv[@]}" 10000
  check "the panel started the TV program" "$rc" 0
  robot style "${tv[@]}"
  check "started hidden" "$(grep -o 'visible=[01]' <<<"$out")" "visible=0"
  wait_for 5 tv_log_has "out post 40113 0"
  await_screen_saver 0
  check "the screen saver is off while the panel runs" "$(screen_saver)" 0

  # A second start hands over to the running panel and ends.
  wine "$install_unix/ZEL.exe" >"$scratch/zel2.out" 2>&1
  check "a second start ends with 0" "$?" 0
  wait_for 5 tv_log_has "cmd 2002 0"
  robot wait-window "${panel[@]}" 100
  check "the first panel still runs" "$rc" 0
  await_exit "$zel_pid" 0
  check "the first panel still runs (process)" "$exit_code" running
  wait_for 5 tv_log_has_times 2 "out post 40113 0"

  # Standby closes the TV program and hides the panel.
  robot post "${panel[@]}" 40018 0
  robot wait-gone "${tv[@]}" 5000
  check "Standby closes the TV program" "$rc" 0
  robot style "${panel[@]}"
  check "Standby hides the panel" "$(grep -o 'visible=[01]' <<<"$out")" "visible=0"

  # The hot key, pressed on the keyboard with another window in front.
  wine "$bin/robot.exe" listen "${keys[@]}" "$install_dir\\keys.txt" 30000 0 0 200 100 \
    >"$scratch/listen.out" 2>&1 &
  listener=$!
  robot wait-window "${keys[@]}" 5000
  robot key "${keys[@]}" F4 ctrl+alt
  check "Ctrl+Alt+F4 pressed" "$rc" 0
  robot wait-window "${tv[@]}" 10000
  check "the hot key starts the TV program again" "$rc" 0
  wait_for 5 tv_log_has_times 3 "out post 40113 0"
  robot style "${panel[@]}"
  check "the hot key shows the panel" "$(grep -o 'visible=[01]' <<<"$out")" "visible=1"
  robot post-msg "${keys[@]}" WM_CLOSE
  wait "$listener" 2>/dev/null
  listener=""

  # Close ends the TV program and the panel and switches the screen saver on.
  robot post "${panel[@]}" 32772 0
  await_exit "$zel_pid" 5
  check "Close: exit code 0" "$exit_code" 0
  robot wait-gone "${tv[@]}" 5000
  check "Close ends the TV program" "$rc" 0
  await_screen_saver 1
  check "the screen saver is on again after Close" "$(screen_saver)" 1

  check "what the TV program received, start to end" "$(tv_received)" \
"start show=0 source=4 channel=5 fm=875
cmd 2002 0
msg WM_CLOSE
start show=0 source=4 channel=5 fm=875
msg WM_CLOSE"
}

device_watch() {
  start_panel
  robot wait-window "${panel[@]}" 10000
  check "panel window up" "$rc" 0
  robot wait-window "${tv[@]}" 10000
  check "the panel started the TV program" "$rc" 0
  wait_for 5 tv_log_has "out post 40113 0"

  robot send-msg "${panel[@]}" WM_DEVICECHANGE 7 0
  check "device notification sent" "$rc" 0
  local closed_at
  closed_at="$(now_ms)"
  robot post-msg "${tv[@]}" WM_CLOSE
  robot wait-gone "${tv[@]}" 5000
  check "the TV program is gone" "$rc" 0
  # The panel notices on the first tick of the 3 s watch started by the
  # notification, so it goes neither at once nor much later.
  robot wait-window "${panel[@]}" 100
  check "the panel outlives the TV program for a while" "$rc" 0
  robot wait-gone "${panel[@]}" 5000
  local took=$(($(now_ms) - closed_at))
  check "the panel ends itself" "$rc" 0
  check "about 3 s after the notification (took ${took} ms)" "$((took >= 2000 && took <= 3800))" 1
  await_exit "$zel_pid" 5
  check "exit code 0" "$exit_code" 0
  await_screen_saver 1
  check "the screen saver is on again" "$(screen_saver)" 1
}

channels() {
  robot ini-set "$settings" HovraCrossbar InputSource 3
  robot ini-set "$settings" HOVRA CountryCode 44
  robot ini-set "$settings" HOVRA Min 1
  robot ini-set "$settings" HOVRA Max 125
  robot ini-set "$settings" TVTuner TVChannelCable 1
  local n
  for n in 1 3 125; do robot ini-set "$settings" CHANNELLIST "$n" TRUE; done
  start_panel
  robot wait-window "${panel[@]}" 10000
  check "panel window up" "$rc" 0
  robot wait-window "${tv[@]}" 10000
  check "the panel started the TV program" "$rc" 0
  wait_for 5 tv_log_has "out post 40113 0"

  robot key "${panel[@]}" PGUP
  wait_for 5 tv_log_has "cmd 8000 3"
  check "Page Up tunes the next listed channel" "$?" 0
  robot ini-get "$settings" TVTuner TVChannelCable
  check "and stores it" "$out" 3
  robot key "${panel[@]}" PGDN
  wait_for 5 tv_log_has "cmd 8000 1"
  check "Page Down tunes the previous listed channel" "$?" 0

  # Each robot call takes a while under Wine: time from the last key.
  robot key "${panel[@]}" 1
  robot key "${panel[@]}" 2
  robot key "${panel[@]}" 5
  local typed_at
  typed_at="$(now_ms)"
  wait_for 5 tv_log_has "cmd 8000 125"
  local tuned=$?
  local took=$(($(now_ms) - typed_at))
  check "1, 2, 5 tunes 125" "$tuned" 0
  check "at once after the last digit, without the 2 s time-out (took ${took} ms)" "$((took < 1500))" 1
  check "the partial numbers, then the channel" \
    "$(tv_received | grep -E '^cmd (2009|8000) ' | tail -n 4)" \
"cmd 2009 1
cmd 2009 12
cmd 2009 125
cmd 8000 125"

  robot post "${panel[@]}" 32772 0
  await_exit "$zel_pid" 5
  check "Close: exit code 0" "$exit_code" 0
}

first_start() {
  local os_country=1
  robot ini-get win.ini intl iCountry
  if [ "$rc" -eq 0 ]; then os_country="$out"; fi
  start_panel
  robot wait-window "#32770" - 10000
  check "the country dialog comes up" "$rc" 0
  robot rect "#32770" -
  check "at the screen's centre less (260, 65)" "$(head -n 1 <<<"$out" | cut -d' ' -f1-2)" "left=252 top=319"
  robot style "#32770" -
  check "topmost" "$(grep -o 'topmost=[01]' <<<"$out")" "topmost=1"
  robot style "${panel[@]}"
  check "the panel waits unseen" "$(grep -o 'visible=[01]' <<<"$out")" "visible=0"
  robot answer-box - OK 5000
  check "OK pressed" "$(grep '^pressed=' <<<"$out")" "pressed=OK"
  wait_for 5 panel_visible
  check "the panel goes on" "$?" 0
  robot ini-get "$settings" HOVRA CountryCode
  check "the system's country stored" "$out" "$os_country"
  robot wait-window "${tv[@]}" 10000
  check "the TV program started" "$rc" 0
  robot post "${panel[@]}" 32772 0
  await_exit "$zel_pid" 5
  check "Close: exit code 0" "$exit_code" 0
}


window_behaviour() {
  start_panel
  robot wait-window "${panel[@]}" 10000
  wait_for 5 panel_visible
  robot wait-window "${tv[@]}" 10000
  wait_for 5 tv_log_has "out post 40113 0"

  # VOLDOWN: x 36, y 50, 31 x 31; the stored volume 128 goes down to 110.
  robot click "${panel[@]}" 51 65
  check "a real click on VOLDOWN" "$rc" 0
  wait_for 5 tv_log_has "cmd 2010 110"
  check "the TV program got the new volume, once" "$(tv_received | grep '^cmd 2010 ')" "cmd 2010 110"
  robot ini-get "$settings" AudioProcAmp VolumeValue
  check "and it is stored" "$out" 110

  # The volume bar (x 67 to 287, y 50 to 81): a real drag to x 217 sets
  # and stores 150.
  robot drag "${panel[@]}" 100 65 217 65
  check "a real drag on the volume bar" "$rc" 0
  robot ini-get "$settings" AudioProcAmp VolumeValue
  check "the drag stored the volume" "$out" 150

  # The background: a real drag moves the window with the mouse.
  robot rect "${panel[@]}"
  local before after
  before="$(head -n 1 <<<"$out" | cut -d' ' -f1-2)"
  robot drag "${panel[@]}" 300 125 340 95
  check "a real drag on the background" "$rc" 0
  robot rect "${panel[@]}"
  after="$(head -n 1 <<<"$out" | cut -d' ' -f1-2)"
  local dx dy
  dx=$(( $(sed 's/left=\([0-9-]*\).*/\1/' <<<"$after") - $(sed 's/left=\([0-9-]*\).*/\1/' <<<"$before") ))
  dy=$(( $(sed 's/.*top=\([0-9-]*\)/\1/' <<<"$after") - $(sed 's/.*top=\([0-9-]*\)/\1/' <<<"$before") ))
  check "the window followed the mouse (moved by $dx, $dy)" "$((dx >= 32 && dx <= 40 && dy >= -30 && dy <= -22))" 1

  # The real pointer on the background: no capture; over VOLDOWN the panel
  # holds it; moved off the window it lets it go.
  robot hover "${panel[@]}" 300 125
  check "the pointer on the background" "$rc" 0
  wait_for 5 capture_is none
  check "on the background the panel holds no capture" "$out" "capture=none"
  robot hover "${panel[@]}" 51 65
  check "the pointer over VOLDOWN" "$rc" 0
  wait_for 5 capture_is this
  check "over a button the panel holds the capture" "$out" "capture=this"
  robot hover "${panel[@]}" 300 -150 --anywhere
  wait_for 5 capture_is none
  check "off the window the capture is released" "$out" "capture=none"

  # About: dialog 103 with the version line, closed by OK.
  robot post "${panel[@]}" 40002 0
  robot wait-window "#32770" About 5000
  check "the About box comes up" "$rc" 0
  robot control-text "#32770" About 1177
  check "it shows the version line" "$out" "Zentavio Driftcam TV Panel, Version 3.00Beta"
  robot click-control "#32770" About 1
  robot wait-gone "#32770" About 5000
  check "OK closes it" "$rc" 0

  robot send "${panel[@]}" 40316 0
  robot style SysListView32 -
  check "the wing shows the channel list" "$(grep -o 'visible=[01]' <<<"$out")" "visible=1"
  robot rect "${panel[@]}"
  local panel_left panel_top
  panel_left="$(sed -n 's/^left=\([0-9-]*\) .*/\1/p' <<<"$out")"
  panel_top="$(sed -n 's/^left=[0-9-]* top=\([0-9-]*\) .*/\1/p' <<<"$out")"
  check "the panel as wide as the open wing" "$(grep -o 'width=[0-9]* height=[0-9]*' <<<"$out" | head -n 1)" \
    "width=643 height=176"
  robot rect SysListView32 -
  check "the list beside the panel's corner, 90 x 110" "$(head -n 1 <<<"$out")" \
    "left=$((panel_left + 6)) top=$((panel_top + 20)) right=$((panel_left + 96)) bottom=$((panel_top + 130)) width=90 height=110"
  robot send "${panel[@]}" 40316 0
  robot style SysListView32 -
  check "closing the wing hides it" "$(grep -o 'visible=[01]' <<<"$out")" "visible=0"

  # The F key with the wing open: the wing closes, then the TV window gets
  # its double click.
  robot send "${panel[@]}" 40316 0
  robot key "${panel[@]}" f
  check "F pressed" "$rc" 0
  wait_for 5 tv_log_has "msg WM_LBUTTONDBLCLK"
  check "full screen: the TV window got the double click" "$?" 0
  robot style SysListView32 -
  check "full screen: the wing closed first" "$(grep -o 'visible=[01]' <<<"$out")" "visible=0"
  robot rect "${panel[@]}"
  check "full screen: the panel back to its closed size" "$(grep -o 'width=[0-9]* height=[0-9]*' <<<"$out" | head -n 1)" \
    "width=547 height=176"

  # A double click on the tray icon hides the shown panel; another shows it.
  robot post-msg "${panel[@]}" 2024 108 515  # WM_LBUTTONDBLCLK
  wait_for 5 panel_hidden
  check "a double click on the tray icon hides the panel" "$?" 0
  robot post-msg "${panel[@]}" 2024 108 515  # WM_LBUTTONDBLCLK
  wait_for 5 panel_visible
  check "another shows it again" "$?" 0

  # A right press on the tray icon: the menu, then Up (to Close) and Enter.
  robot post-msg "${panel[@]}" 2024 108 516
  robot wait-window "#32768" - 5000
  check "the tray menu opens" "$rc" 0
  robot key "#32768" - UP --post
  robot key "#32768" - RETURN --post
  await_exit "$zel_pid" 10
  check "Close from the tray menu ends the panel" "$exit_code" 0
  robot wait-gone "${tv[@]}" 5000
  check "and the TV program" "$rc" 0
}

case "$scenario" in
  missing-library) missing_library ;;
  life-cycle) life_cycle ;;
  device-watch) device_watch ;;
  channels) channels ;;
  first-start) first_start ;;
  window) window_behaviour ;;
  *) echo "unknown scenario: $scenario"; exit 2 ;;
esac

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
