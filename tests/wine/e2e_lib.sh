# Sourced by the Wine end-to-end scenarios after they set $bin (the Windows
# bin folder) and $scratch (a scratch folder of their own).
passed=0
failed=0

# robot <args>: runs robot.exe; its output in $out (CR removed), exit code in $rc.
robot() {
  wine "$bin/robot.exe" "$@" >"$scratch/robot.out" 2>&1
  rc=$?
  out="$(tr -d '\r' <"$scratch/robot.out")"
}

check() {  # check <what> <actual> <expected>
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
    echo "ok - $1"
  else
    failed=$((failed + 1))
    echo "not ok - $1"
    echo "  expected: $(printf '%s' "$3" | sed '2,$s/^/            /')"
    echo "  actual:   $(printf '%s' "$2" | sed '2,$s/^/            /')"
  fi
}

# wait_for <seconds> <command...>: retries the command until it succeeds.
wait_for() {
  local tries=$(($1 * 20)); shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -le 0 ] && return 1
    sleep 0.05
  done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Counts the "ok - " and "not ok - " lines of a host tool's output.
tally() {
  local line
  while IFS= read -r line; do
    echo "$line"
    case "$line" in
      "ok - "*) passed=$((passed + 1)) ;;
      "not ok - "*) failed=$((failed + 1)) ;;
    esac
  done
}

# The TV program stand-in's log ($tv_log_unix, set by the scenario) without
# its carriage returns, and whether it holds a line.
tv_log() { tr -d '\r' 2>/dev/null <"$tv_log_unix"; }
tv_log_has() { tv_log | grep -qxF "$1"; }

# await_exit <pid> <seconds>: the exit code of a child of this shell in
# $exit_code, or "running" when it has not ended by then. Not in a subshell:
# only this shell can wait for its children.
await_exit() {
  local tries=$(($2 * 20))
  while kill -0 "$1" 2>/dev/null; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then exit_code=running; return; fi
    sleep 0.05
  done
  wait "$1"
  exit_code=$?
}

# The prefix is shared by all scenarios: save_ap <keys...> notes win.ini [AP]
# entries, restore_ap puts them back (deleting those that were missing).
save_ap() {
  saved_ap=()
  local key
  for key in "$@"; do
    robot ini-get win.ini AP "$key"
    if [ "$rc" -eq 0 ]; then saved_ap+=("$key=$out"); else saved_ap+=("$key"); fi
  done
}
restore_ap() {
  local entry
  for entry in "${saved_ap[@]}"; do
    if [[ "$entry" == *=* ]]; then
      robot ini-set win.ini AP "${entry%%=*}" "${entry#*=}"
    else
      robot ini-delete win.ini AP "$entry"
    fi
  done
}

# set_aside_tuner_dll / restore_tuner_dll: system32's ZtTV.dll ($system_dll)
# is kept in $scratch while a scenario puts its own there or none.
set_aside_tuner_dll() {
  if [ -f "$system_dll" ]; then mv "$system_dll" "$scratch/ZtTV.dll.saved"; fi
}
restore_tuner_dll() {
  rm -f "$system_dll"
  if [ -f "$scratch/ZtTV.dll.saved" ]; then mv "$scratch/ZtTV.dll.saved" "$system_dll"; fi
}

# install_panel: ZEL.exe and video.ex_ into $install_unix, and the win.ini
# [AP] entries the installer writes for $install_dir.
install_panel() {
  mkdir -p "$install_unix"
  cp "$bin/ZEL.exe" "$bin/video.ex_" "$install_unix/"
  robot ini-set win.ini AP 222APDirectory "$install_dir"
  robot ini-set win.ini AP ZelPanelIniFile ZelPFile.ini
  robot ini-set win.ini AP ZelSettingIniFile ZelSFile.ini
}

# window_shot <class> <title> <png> <bmp>: the window as the screen shows it,
# taken once the screen has settled (two looks 0.3 s apart agree; at most
# about 5 s), so that a paint still under way on a busy machine is not caught
# half done. <png> is cropped to the window, <bmp> is a 24-bit copy for the
# pixel comparisons; the window's size is left in $shot_width, $shot_height.
window_shot() {
  local previous="" current i geometry left top
  for i in $(seq 1 15); do
    sleep 0.3
    import -window root "$scratch/screen.png" || return 1
    current="$(convert "$scratch/screen.png" rgb:- | md5sum)"
    [ "$current" == "$previous" ] && break
    previous="$current"
  done
  robot rect "$1" "$2"
  geometry="$(head -n 1 <<<"$out")"
  left="$(sed -n 's/.*left=\(-\{0,1\}[0-9]*\) top=.*/\1/p' <<<"$geometry")"
  top="$(sed -n 's/.* top=\(-\{0,1\}[0-9]*\) .*/\1/p' <<<"$geometry")"
  shot_width="$(sed -n 's/.*width=\([0-9]*\).*/\1/p' <<<"$geometry")"
  shot_height="$(sed -n 's/.*height=\([0-9]*\).*/\1/p' <<<"$geometry")"
  convert "$scratch/screen.png" -crop "${shot_width}x${shot_height}+${left}+${top}" +repage "$3" &&
    convert "$3" -type TrueColor "BMP3:$4"
}
