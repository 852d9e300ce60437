#!/usr/bin/env bash
# When its display goes away, the game ends instead of spinning on the dead connection. The argument is the build folder.
set -eu
source "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display -screen 0 1024x768x24

SDL_AUDIODRIVER=dummy "$1/quendral" --storage "$work/store" 2>/dev/null &
game=$!
until xdotool search --onlyvisible --name '^Quendral$' >/dev/null; do
    kill -0 $game
    sleep 0.2
done

kill $server
for _ in {1..50}; do
    kill -0 $game 2>/dev/null || exit 0
    sleep 0.2
done
echo "FAILED: the game still runs ten seconds after its display went away"
exit 1
