#!/usr/bin/env bash
# When its display goes away, the game ends instead of spinning on the dead connection. The argument is the build folder.
set -eu
source "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display -screen 0 1024x768x24

start_game --storage "$work/store"
wait_for_line "Showing title"
kill $server
wait_for_end || true # its status is the X library's
