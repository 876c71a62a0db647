# Sourced by roundtrip.sh after e2e_lib.sh: the card's driver entries and
# their look-alikes, snapshots of the prefix and their comparison. Needs
# $drive_c, $scratch and a running prefix.

media_class='{4D36E96C-E325-11CE-BFC1-08002BE10318}'
capture_interfaces='{65E8773D-8F56-11D0-A3B9-00A0C9223196}'
card_pci='VEN_1131&DEV_7134&SUBSYS_00000000&REV_01'
other_pci='VEN_10DE&DEV_0001&SUBSYS_00000000&REV_A1'
sibling_pci='VEN_1131&DEV_7146&SUBSYS_00000000&REV_01'

# reg_entries <card|look-alikes>: a REGEDIT4 file's body for every control
# set the uninstaller walks that exists under Wine, and for the Enum trees of
# the older registry layout.
reg_entries() {
  local set
  for set in ControlSet001 CurrentControlSet; do
    local base="HKEY_LOCAL_MACHINE\\SYSTEM\\$set"
    local class="$base\\Control\\Class\\$media_class"
    local interfaces="$base\\Control\\DeviceClasses\\$capture_interfaces"
    if [ "$1" == card ]; then
      printf '[%s]\n"DriverDesc"="%s"\n\n' "$class\\0100" "Zentavio WDM Video Capture" \
        "$class\\0101" "Zentavio Hovra Kestrin 34" "$class\\0102" "ZEL WDM TVTuner" \
        "$class\\0103" "ZEL WDM TVTuner"
      printf '[%s]\n"Skin"="1"\n\n' "$class\\0100\\Settings"
      printf '[%s]\n"FriendlyName"="%s"\n\n' \
        "$interfaces\\##?#PCI#$card_pci#4&1a2b3c&0&0008#$capture_interfaces\\#GLOBAL\\Device Parameters" \
        "Zentavio ZEL WDM Video Capture"
      printf '[%s]\n"DeviceDesc"="%s"\n\n' "$base\\Enum\\PCI\\$card_pci\\4&1a2b3c&0&0008" "Zentavio WDM Video Capture" \
        "$base\\Enum\\Stream\\ZTTUNER\\0000" "Zentavio WDM TV Tuner"
      printf '[%s]\n"Service"="zttuner"\n\n' "$base\\Enum\\PCI\\$card_pci\\4&1a2b3c&0&0008\\Device Parameters"
    else
      printf '[%s]\n"DriverDesc"="%s"\n\n' "$class\\0200" "zentavio wdm video capture"
      printf '[%s]\n"FriendlyName"="%s"\n\n' \
        "$interfaces\\##?#PCI#$other_pci#3&0&0&10#$capture_interfaces\\#GLOBAL\\Device Parameters" \
        "Other Vendor Capture"
      printf '[%s]\n"DeviceDesc"="%s"\n\n' "$base\\Enum\\PCI\\$other_pci\\3&0&0&10" "Other Vendor Video" \
        "$base\\Enum\\PCI\\$sibling_pci\\3&0&0&20" "Sibling Capture" \
        "$base\\Enum\\Stream\\OTHERTUNER\\0000" "Other Tuner"
    fi
  done
  local legacy='HKEY_LOCAL_MACHINE\Enum'
  local legacy_media='HKEY_LOCAL_MACHINE\System\CurrentControlSet\Services\Class\MEDIA'
  if [ "$1" == card ]; then
    printf '[%s]\n"HardwareID"="%s"\n\n' "$legacy\\Root\\Image\\0000" "ZTIMAGE" \
      "$legacy\\PCI\\$card_pci" "PCI\\\\$card_pci" "$legacy\\STREAM\\ZTTUNER" "ZTTUNER"
    printf '[%s]\n"DriverDesc"="%s"\n\n' "$legacy_media\\0000" "ZEL WDM Video Capture"
  else
    printf '[%s]\n"HardwareID"="%s"\n\n' "$legacy\\Root\\LEGACY_OTHER" "OTHER" \
      "$legacy\\PCI\\$other_pci" "PCI\\\\$other_pci" "$legacy\\STREAM\\OTHERTUNER" "OTHERTUNER"
    printf '[%s]\n"DriverDesc"="%s"\n\n' "$legacy_media\\0001" "Other Capture"
  fi
}

seed_registry() {  # seed_registry <card|look-alikes>
  { printf 'REGEDIT4\n\n'; reg_entries "$1"; } >"$scratch/seed-$1.reg"
  wine reg import "$scratch/seed-$1.reg" >"$scratch/reg-import.out" 2>&1 ||
    { echo "reg import of the $1 entries failed: $(cat "$scratch/reg-import.out")"; exit 1; }
}

# inf_file <name> <section> <key> <text>: an oem INF file with that entry
# and, unless the section is Manufacturer, its precompiled .PNF companion.
inf_file() {
  local inf="$drive_c/windows/inf"
  mkdir -p "$inf"
  printf '[Version]\r\nSignature="$Windows NT$"\r\n\r\n[%s]\r\n%s="%s"\r\n' "$2" "$3" "$4" >"$inf/$1.inf"
  [ "$2" == Manufacturer ] || printf 'PNF\0' >"$inf/$1.PNF"
}
seed_inf_files() {  # seed_inf_files <card|look-alikes>
  if [ "$1" == card ]; then
    inf_file oem7 Strings ZTTuner.DeviceDesc "Zentavio WDM TV Tuner"
    inf_file oem8 Strings TDA8275.DeviceDesc "Philips WDM TVTuner (TDA8275)"
    inf_file oem9 Manufacturer Supplier "Quelmix Semiconductors Inc."
  else
    inf_file oem3 Strings ZTTuner.DeviceDesc "zentavio wdm tv tuner"
    inf_file oem4 Manufacturer Supplier "Other Supplier Inc."
  fi
}

# reg_lines <file.reg>: one line per key ("[key]") and one per value
# ("[key] name=data", continued lines joined), UTF-16 decoded.
reg_lines() {
  iconv -f UTF-16 -t UTF-8 "$1" | tr -d '\r' | awk '
    /^\[/ { key = $0; print key; next }
    /^$/ || /^Windows Registry Editor/ { next }
    { line = $0
      while (line ~ /\\$/ && (getline more) > 0) { sub(/\\$/, "", line); sub(/^ +/, "", more); line = line more }
      print key " " line }'
}

# ini_lines <file>: "[section] key=value" per entry, "[section]" per section.
ini_lines() {
  tr -d '\r' <"$1" | awk '/^\[/ { section = $0; print section; next } NF { print section " " $0 }'
}

# snapshot <dir>: the registry, the files and the two Windows INI files.
snapshot() {
  mkdir -p "$1"
  local hive
  for hive in HKLM HKCU 'HKU\.Default'; do
    wine reg export "$hive" "$1/export.reg" /y >/dev/null 2>&1 || echo "reg export $hive failed" >&2
    reg_lines "$1/export.reg"
  done | noise_filtered registry | LC_ALL=C sort -u >"$1/registry"
  { (cd "$drive_c" && find . -mindepth 1 -printf 'drive_c/%P\n')
    (cd "$HOME" && find Desktop -printf 'home/%p\n'); } | noise_filtered files | LC_ALL=C sort >"$1/files"
  for ini in win.ini system.ini; do
    [ -f "$drive_c/windows/$ini" ] && ini_lines "$drive_c/windows/$ini" | sed "s/^/$ini /"
  done | LC_ALL=C sort >"$1/ini"
}

# What Wine itself changes while programs run, whatever they are: its display
# driver's volatile keys, its service counter, its explorer's view settings
# and its own configuration; temporary files.
noise_filtered() {
  case "$1" in
    registry) grep -v -i -E -f <(cat <<'PATTERNS'
^\[HKEY_LOCAL_MACHINE\\(Hardware|Software\\Wine)(\\|\])
^\[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\(Hardware Profiles\\Current\\System\\CurrentControlSet\\)?Control\\Video(\\|\])
^\[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Class\\\{4D36E96(8|E)-E325-11CE-BFC1-08002BE10318\}(\\|\])
^\[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\DeviceClasses\\[^\\]+\\##\?#(PCI#VEN_0000&DEV_0000|DISPLAY#Default_Monitor)
^\[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\ServiceCurrent\]
^\[HKEY_CURRENT_USER\\Software\\(Wine|Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced)(\\|\])
PATTERNS
) ;;
    files) grep -v -E '^drive_c/(windows/temp|users/[^/]+/(Temp|AppData/Local/Temp))(/|$)' ;;
  esac
}

# What an install then uninstall leaves on purpose, as lines of the snapshots.
expected_residue() {
  case "$1" in
    # The uninstaller's relocated copy stays in the Windows folder; the system
    # folder's copy and DevCap.ini are not in its file table.
    files) printf '%s\n' drive_c/windows/system32/UNINSTAL.EXE drive_c/windows/uninstal.exe drive_c/windows/DevCap.ini ;;
    # win.ini [AP] stays; the device clean-up leaves system.ini's capture
    # driver entry empty rather than removing it.
    ini) cat <<'LINES' ;;
win.ini [AP]
win.ini [AP] 222APDirectory=C:\Program Files\Tessaro
win.ini [AP] ZelPanelIniFile=ZelPFile.ini
win.ini [AP] ZelSettingIniFile=ZelSFile.ini
system.ini [drivers]
system.ini [drivers] MsVideo.CapView=
LINES
    # Values the install writes that no uninstall table names: the
    # companions' default-profile entry and the decoder settings. The filter
    # stand-ins unregister their values and leave their key. The panel puts
    # the screen saver and monitor power-down back as it found them, which
    # Wine then stores explicitly.
    registry) cat <<'LINES' ;;
[HKEY_USERS\.Default\Software\Zentavio]
[HKEY_USERS\.Default\Software\Zentavio] "ZentavioSuite"="C:\\Program Files\\Tessaro\\ZEL.EXE"
[HKEY_CURRENT_USER\Software\honestech]
[HKEY_CURRENT_USER\Software\honestech\filter]
[HKEY_CURRENT_USER\Software\honestech\filter\HT MPEG Video Decoder]
[HKEY_CURRENT_USER\Software\honestech\filter\HT MPEG Video Decoder] "AspectRatio"=dword:00000000
[HKEY_CURRENT_USER\Software\honestech\filter\htMpeg2VideoDecoder]
[HKEY_CURRENT_USER\Software\honestech\filter\htMpeg2VideoDecoder] "AspectRatio"=dword:00000000
[HKEY_CURRENT_USER\Software\Zentavio]
[HKEY_CURRENT_USER\Software\Zentavio\Filter stand-ins]
[HKEY_CURRENT_USER\Control Panel\Desktop] "PowerOffActive"="0"
[HKEY_CURRENT_USER\Control Panel\Desktop] "ScreenSaveActive"="1"
LINES
  esac
}

# compare_snapshots <before> <after>: a check per kind; on failure the lines
# that appeared and disappeared beyond the residue.
compare_snapshots() {
  local kind added removed unexpected missing
  for kind in registry files ini; do
    added="$(LC_ALL=C comm -13 "$1/$kind" "$2/$kind")"
    removed="$(LC_ALL=C comm -23 "$1/$kind" "$2/$kind")"
    unexpected="$(grep -v -x -F -f <(expected_residue "$kind"; echo '') <<<"$added")"
    missing="$(expected_residue "$kind" | grep -v -x -F -f <(printf '%s\n' "$added") )"
    check "$kind: nothing new but the residue" "$unexpected" ""
    check "$kind: nothing of the machine before lost" "$removed" ""
    check "$kind: the residue is there" "$missing" ""
  done
}

# check_keys_present <registry lines> <card|look-alikes> <word>: a check per
# HKLM key of those entries, so that a missing one shows by its name.
check_keys_present() {
  local key
  while IFS= read -r key; do
    [[ "$key" == \[HKEY_LOCAL_MACHINE* ]] || continue
    check "$2 $3: $key" "$(grep -c -i -x -F "$key" "$1")" "1"
  done < <(reg_entries "$2")
}

# not_running <name>: no process of this prefix runs a program of that name.
not_running() {
  local pid
  for pid in $(pgrep -f -i "$1"); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -q -x -F "WINEPREFIX=$WINEPREFIX" && return 1
  done
  return 0
}
