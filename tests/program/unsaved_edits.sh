#!/usr/bin/env bash
# Edits that the editor holds when the real program is told to end, as a closed window or a SIGTERM tells it, are kept
# in the storage folder for the next start to offer back. The argument is the build folder.
set -eu
build=$1
source "$(dirname "$0")/../support/virtual_display.sh"
# Not reset when its last window closes, which would turn away the next program for a moment.
start_virtual_display -noreset -screen 0 1280x900x24
kept=$work/storage/Unsaved_Levels_Data.xml

press() {
    for key in "$@"; do xdotool keydown "$key" sleep 0.2 keyup "$key" sleep 0.3; done
}

# Space opens the editor over the title, F5 shows the first level's objects and Ctrl+Tab deletes them all. The keys
# come again and again, since a loaded machine may still be starting: a later Space leaves the editor and the next one
# opens it again, and the edit stays unsaved all the while. A round that still kept nothing starts the game afresh.
edit() {
    local window
    window=$(xdotool search --onlyvisible --name '^Quendral$') || return 0
    window=${window##*$'\n'} # the last one found
    xdotool windowfocus "$window" mousemove --window "$window" 400 300 || true
    press space F5
    xdotool keydown ctrl sleep 0.2 key Tab sleep 0.3 keyup ctrl sleep 0.5 || true
}

for round in 1 2 3 4; do
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/quendral" --developer --size 800x512 \
        --data tests/fixtures/editor_shell --storage "$work/storage" 2>"$work/log" &
    game=$!
    for _ in 1 2 3 4 5 6; do
        sleep 1
        edit
    done
    kill -TERM "$game"
    wait "$game" || true # a game told to end while it starts ends as told
    [[ -f $kept ]] && break
    echo "round $round: no edit was kept" >&2
done
grep -q 'Kept the unsaved edits of Levels_Data.xml' "$work/log"
grep -q '<level id="a" name="first"' "$kept"
if grep -q 'scenery_crate' "$kept"; then
    echo "the kept level still has the objects that were deleted" >&2
    exit 1
fi
