#!/usr/bin/env bash
# In the real window a key press is read with the modifiers that were down when it went down, and no key let go before
# it, however many presses come before an update; Ctrl is down while either Ctrl key is; and a key pressed twice before
# an update counts twice. The keys of each step are sent while the game is stopped, so that they all reach it before one
# update, as on the slowest frame. Each step's keys end in a true chord that empties the level, and the first removal
# after them must be that chord's: a key read as another chord would remove first, or remove more. The argument is the
# build folder.
set -eu
source "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display -noreset -screen 0 1280x900x24
start_game --developer --size 800x512 --data tests/fixtures/editor_shell --storage "$work/storage"
wait_for_line "Showing title"
open_object_mode

objects="Removed every object of level first"
everything="Removed every object, line and joint of level first"

# frozen WHAT LINE XDOTOOL-ARGUMENTS...
# Sends the keys to the stopped game, lets it go on, and waits for the first line of a removal, which must be LINE.
frozen() {
    local what=$1 line=$2
    shift 2
    kill -STOP "$game"
    xdotool "$@"
    kill -CONT "$game"
    wait_for_line "Removed every"
    [[ $(matched_line) == "$line"* ]] || fail "$what: the first removal said \"$(matched_line)\", not \"$line\""
}

frozen "Tab after a Ctrl tap is a plain Tab" "$everything" \
    keydown ctrl keyup ctrl key Tab keydown ctrl keydown shift key Tab keyup shift keyup ctrl
frozen "with Shift held, Tab after a Ctrl tap is Shift+Tab" "$objects" \
    keydown shift keydown ctrl keyup ctrl key Tab keyup shift keydown ctrl key Tab keyup ctrl
frozen "with Ctrl held, Tab after a Shift tap is Ctrl+Tab" "$objects" \
    keydown ctrl keydown shift keyup shift key Tab keyup ctrl
taps=()
for ((tap = 0; tap < 20; ++tap)); do taps+=(keydown ctrl keyup ctrl keydown shift keyup shift); done
frozen "Tab after 40 taps of Ctrl and Shift by turns is a plain Tab" "$objects" "${taps[@]}" key Tab key ctrl+Tab
frozen "Tab with the right Ctrl held, the left one let go, is Ctrl+Tab" "$objects" \
    keydown Control_L keydown Control_R keyup Control_L key Tab keyup Control_R key ctrl+shift+Tab
end_game

# Two presses of U before one update undo two steps. The steps to undo: everything removed from the first level, then
# its objects again, from a level that has none; so one undo brings nothing back, and two bring back its line.
start_game --developer --size 800x512 --data tests/fixtures/editor_shell --storage "$work/undo"
wait_for_line "Showing title"
open_object_mode
xdotool key ctrl+shift+Tab
wait_for_line "$everything"
xdotool key ctrl+Tab
wait_for_line "$objects"
frozen "U twice, then Ctrl+Tab" "$objects" key u key u key ctrl+Tab
end_game
kept=$(ls "$work"/undo/Unsaved_Levels_Data_*.xml) || fail "the edits were not kept"
grep -q 'poly_grass' "$kept" || fail "U twice in one update did not undo two steps: the level's line is not back"
if grep -q 'scenery_crate' "$kept"; then fail "the objects that the last Ctrl+Tab removed are back"; fi
