#!/usr/bin/env bash
# Makes docs/main-window.png, the README's picture of the main window, again: the program started on the
# sample datafiles on a virtual X screen of 1280x800 under openbox, the sample season chosen with
# Edit > Varsitex Date > Season Start Date (tests/windows/test_main_window_picture.cpp). Run after the set-up,
# whose build, fonts, xvfb and openbox it uses.
#   tools/main_window_picture.sh [file: docs/main-window.png]
set -euo pipefail
cd "$(dirname "$0")/.."
file=$(realpath -m "${1:-docs/main-window.png}")
cmake --build build --target test_windows >/dev/null
VTX_MAIN_WINDOW_PICTURE="$file" QT_QPA_PLATFORM=offscreen build/tools-bin/test_windows \
    --gtest_also_run_disabled_tests --gtest_filter='MainWindowPicture.*'
echo "Saved $file"
