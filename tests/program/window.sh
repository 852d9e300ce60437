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
options=(--data "$work/data" --storage "$work/storage")

start() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1/quendral" --size 800x512 "${options[@]}" &
    game=$!
}

stop() {
    kill -TERM "$game"
    wait "$game"
}

# The total score of the stored progress, read from a copy so that the game's own file is left alone.
score() {
    rm -rf "$work/copy"
    [[ -d $work/storage ]] || return 0
    cp -r "$work/storage" "$work/copy"
    "$1/playtest" --no-draw --data "$work/data" --storage "$work/copy" - <<<"state" | grep -o '"totalScore":[0-9]*'
}

# The window is made 600 x 256: the picture is then half its size, between bars 100 pixels wide.
click() { xdotool mousemove --window "$window" $((100 + $1 / 2)) $(($2 / 2)) sleep 0.1 click 1 sleep 0.3; }
drive() { xdotool keydown Up sleep 1 keyup Up; }

# Repeats the steps until the stored total score is SCORE. Each step does nothing on the screens that it is not meant
# for, so a slow machine only takes more rounds. A window that goes away while it starts only costs a round too.
until_score() {
    local wanted=$1
    shift
    until [[ $(score "$build") == "\"totalScore\":$wanted" ]]; do
        kill -0 "$game"
        if window=$(xdotool search --onlyvisible --name '^Quendral$'); then
            window=${window##*$'\n'} # the last one found
            { xdotool windowsize "$window" 600 256 windowfocus "$window" && "$@"; } || true
        fi
    done
}

first_level() {
    click 128 250 # Play
    click 84 393  # the first level
    drive
}

next_level() {
    click 400 264 # Continue, on the result
    click 196 413 # the second level
    drive
}

third_level() {
    click 128 250 # Play
    click 306 389 # the third level, open only when the progress was found
    drive
}

build=$1
start "$build"
until_score 1000 first_level
until_score 2000 next_level
stop

start "$build"
until_score 3000 third_level
stop

"$build/frame_tests" --gtest_brief=1 --gtest_filter='RealWindow.*'
