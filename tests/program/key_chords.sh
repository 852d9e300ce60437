#!/usr/bin/env bash
# In the real window a key press is read with the modifiers that were down when it went down, and no key let go before
# it, however many presses come before an update; Ctrl is down while either Ctrl key is; and a key pressed twice before
# an update counts twice. The keys of each step are sent while the game is stopped, so that they all reach it before one
# update, as on the slowest frame. Each step's keys end in a true chord that empties the level, and its removals must be
# the ones expected, in their order, and no more: a key read as another chord would remove first, or remove again. The
# argument is the build folder.
set -eu
source "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display -noreset -screen 0 1280x900x24
start_game --developer --size 800x512 --data tests/fixtures/editor_shell --storage "$work/storage"
wait_for_line "Showing title"
open_object_mode

objects="Removed every object of level first"
everything="Removed every object, line and joint of level first"

# frozen WHAT LINE... -- XDOTOOL-ARGUMENTS...
# Sends the keys to the stopped game, lets it go on, and waits for the lines of its removals, which must begin with the
# LINEs in their order; and no more of them: F5 then opens the object mode again, once every key sent before it has
# been read.
frozen() {
    local what=$1 line log from count=0
    local lines=()
    shift
    while [[ $1 != -- ]]; do
        lines+=("$1")
        shift
    done
    shift
    kill -STOP "$game"
    xdotool "$@"
    kill -CONT "$game"
    for line in "${lines[@]}"; do
        wait_for_line "Removed every"
        ((++count))
        [[ $(matched_line) == "$line"* ]] || fail "$what: removal $count said \"$(matched_line)\", not \"$line\""
    done
    log=$(log_of)
    from=${read_to[$log]}
    xdotool key F5
    wait_for_line "Editor: Mode = Adjust"
    if sed -n "$((from + 1)),$((read_to[$log] - 1))p" "$log" | grep -q "Removed every"; then
        fail "$what: the keys removed more than ${#lines[@]} times"
    fi
}

frozen "Tab after a Ctrl tap is a plain Tab" "$everything" -- \
    keydown ctrl keyup ctrl key Tab keydown ctrl keydown shift key Tab keyup shift keyup ctrl
frozen "with Shift held, Tab after a Ctrl tap is Shift+Tab" "$objects" -- \
    keydown shift keydown ctrl keyup ctrl key Tab keyup shift keydown ctrl key Tab keyup ctrl
frozen "with Ctrl held, Tab after a Shift tap is Ctrl+Tab" "$objects" -- \
    keydown ctrl keydown shift keyup shift key Tab keyup ctrl
taps=()
for ((tap = 0; tap < 20; ++tap)); do taps+=(keydown ctrl keyup ctrl keydown shift keyup shift); done
frozen "Tab after 40 taps of Ctrl and Shift by turns is a plain Tab" "$objects" -- "${taps[@]}" key Tab key ctrl+Tab
# The left Ctrl goes down first: on this display, xdotool sends a right Ctrl pressed on its own together with the left
# one, and lets both go with it.
frozen "Tab with the right Ctrl held, the left one let go, is Ctrl+Tab" "$objects" "$everything" -- \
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
frozen "U twice, then Ctrl+Tab" "$objects" -- key u key u key ctrl+Tab
end_game
kept=$(ls "$work"/undo/Unsaved_Levels_Data_*.xml) || fail "the edits were not kept"
grep -q 'poly_grass' "$kept" || fail "U twice in one update did not undo two steps: the level's line is not back"
if grep -q 'scenery_crate' "$kept"; then fail "the objects that the last Ctrl+Tab removed are back"; fi
