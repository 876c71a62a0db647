# Sourced: zel_install_with_setup BIN MEDIUM installs the product into the Wine
# prefix with Setup.exe from the install medium, driven by BIN's robot.exe as
# a user would: Next on the welcome, licence and destination pages, then on
# the closing page no restart and Finish. The pages are told apart by their
# controls, not their captions, so any language of the user will do.
#
# After it: ZEL_INSTALL_WINDIR is the install folder Setup wrote to win.ini
# [AP], ZEL_INSTALL_DIR the same as a host path.

# zel_setup_robot ARGS...: robot.exe with its output in $zel_setup_out.
zel_setup_robot() {
  wine "$zel_setup_bin/robot.exe" "$@" >"$zel_setup_log" 2>&1
  local rc=$?
  zel_setup_out="$(tr -d '\r' <"$zel_setup_log")"
  return $rc
}

# zel_setup_press PAGE_CONTROL BUTTON SECONDS: once a wizard page with that
# control is in front, presses the sheet's (or page's) button.
zel_setup_press() {
  local tries=$(($3 * 10))
  while ! zel_setup_robot control-text "#32770" - "$1"; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ] || ! kill -0 "$zel_setup_pid" 2>/dev/null; then
      echo "Setup showed no page with control $1" >&2
      return 1
    fi
    sleep 0.1
  done
  zel_setup_robot click-control "#32770" - "$2"
}

zel_install_with_setup() {
  zel_setup_bin="$1"
  local medium="$2"
  zel_setup_log="$(mktemp /tmp/zelsetup.XXXXXX)"
  wine "$medium/SETUP.EXE" >/dev/null 2>&1 &
  zel_setup_pid=$!
  local ok=1
  # Welcome text 1020, licence text 1000, destination 1002: Next (12324);
  # closing page: "No, I will restart my computer later." (1009), Finish (12325).
  zel_setup_press 1020 12324 60 && sleep 0.3 &&
    zel_setup_press 1000 12324 10 && sleep 0.3 &&
    zel_setup_press 1002 12324 10 &&
    zel_setup_press 1009 1009 120 &&
    zel_setup_robot click-control "#32770" - 12325 || ok=""
  local i
  for i in $(seq 1 300); do
    kill -0 "$zel_setup_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$zel_setup_pid" 2>/dev/null; then
    echo "Setup did not end" >&2
    kill "$zel_setup_pid" 2>/dev/null
    ok=""
  fi
  wait "$zel_setup_pid" 2>/dev/null
  # The program group's window that Wine's program manager opened.
  zel_setup_robot post-msg - Tessaro WM_CLOSE
  if zel_setup_robot ini-get win.ini AP 222APDirectory && [ -n "$zel_setup_out" ]; then
    ZEL_INSTALL_WINDIR="$zel_setup_out"
    ZEL_INSTALL_DIR="$(wine winepath.exe -u "$ZEL_INSTALL_WINDIR" 2>/dev/null | tr -d '\r')"
  else
    echo "Setup wrote no install folder to win.ini [AP]" >&2
    ok=""
  fi
  rm -f "$zel_setup_log"
  export ZEL_INSTALL_DIR ZEL_INSTALL_WINDIR
  [ -n "$ok" ] && [ -f "$ZEL_INSTALL_DIR/ZEL.exe" ]
}
