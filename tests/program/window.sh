#!/usr/bin/env bash
# The real program in a real window, resized and driven with the mouse and the keys: from the title to level select,
# into a level, to its result, back to level select and into the next level. Started again, it finds its progress and
# opens the third level. Then the tick loop's pace and the readers of keys and pointer, measured on a bare window. The
# argument is the build folder.
set -eu
source "$(dirname "$0")/../support/virtual_display.sh"
# Not reset when its last window closes, which would turn away the next program for a moment.
start_virtual_display -noreset -screen 0 1280x900x24

# Three copies of a level that is won by driving straight ahead.
mkdir "$work/data"
level=$(sed -n '/<level /,/<\/level>/p' tests/fixtures/straight/Levels.xml)
{
    echo "<data>"
    for id in 1 2 3; do echo "${level/id=\"1\"/id=\"$id\"}"; done
    echo "</data>"
} >"$work/data/Levels.xml"

# Each step waits for the screen that it is meant for to be up.
start() {
    start_game --size 800x512 --data "$work/data" --storage "$work/storage"
    wait_for_line "Showing title"
    window=$(window_of)
    # The window is made 600 x 256: the picture is then half its size, between bars 100 pixels wide.
    xdotool windowsize --sync "$window" 600 256 windowfocus --sync "$window"
}

click() {
    xdotool mousemove --window "$window" $((100 + $1 / 2)) $(($2 / 2)) click 1
    wait_for_line "Showing $3"
}

# Holds the accelerator from the level's start until its result is up.
drive() {
    xdotool keydown Up
    wait_for_line "Showing levelcomplete"
    xdotool keyup Up
}

# The total score of the stored progress, read from a copy so that the game's own file is left alone.
expect_score() {
    rm -rf "$work/copy"
    cp -r "$work/storage" "$work/copy"
    local score
    score=$("$build/playtest" --no-draw --data "$work/data" --storage "$work/copy" - <<<"state" |
        grep -o '"totalScore":[0-9]*')
    [[ $score == "\"totalScore\":$1" ]] || fail "the stored progress has $score where $1 was won"
}

start
click 128 250 levelselect # Play
click 84 393 gamescreen   # the first level
drive
expect_score 1000
click 400 264 levelselect # Continue, on the result
click 196 413 gamescreen  # the second level
drive
expect_score 2000
end_game

start
click 128 250 levelselect # Play
click 306 389 gamescreen  # the third level, open only when the progress was found
drive
expect_score 3000
end_game

"$build/frame_tests" --gtest_brief=1 --gtest_filter='RealWindow.*'
