#!/bin/bash
# A user gets Setup's texts in their own language from the platform's resource
# loader, for each of the nine languages (German first): Wine takes the user's
# language from the locale of the Unix environment a program starts in, so
# each run gets the locale of one language and must see that language's set.
root="$(cd "$(dirname "$0")/../../.." && pwd)"
. "$root/tools/wine-env.sh"
own_prefix=""
if [ -z "${ZEL_WINE_READY:-}" ]; then
  zel_wine_up || exit 1
  own_prefix=1
fi

failed=0
for user in de_DE:1031 en_US:1033 fr_FR:1036 es_MX:2058 pt_PT:2070 ru_RU:1049 ja_JP:1041 zh_CN:2052 zh_TW:1028; do
  locale="${user%%:*}.UTF-8"
  echo "== $locale"
  LANG="$locale" LC_ALL="$locale" ZEL_EXPECTED_UI_LANGUAGE="${user##*:}" \
    bash "$root/tools/wine-run.sh" wine_setup_resources_test.exe --gtest_filter='SetupLoader.*' || failed=1
done

if [ -n "$own_prefix" ]; then zel_wine_down; fi
exit "$failed"
