#!/bin/bash
# A user whose language is German gets Setup's German texts from the
# platform's resource loader: Wine takes the user's language from the locale
# of the Unix environment it starts in.
root="$(cd "$(dirname "$0")/../../.." && pwd)"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 ZEL_EXPECTED_UI_LANGUAGE=1031
exec bash "$root/tools/wine-run.sh" wine_setup_resources_test.exe --gtest_filter='SetupLoader.*'
