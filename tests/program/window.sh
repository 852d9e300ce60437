#!/usr/bin/env bash
# The real program in a real window: resized, taken from the title through a level with mouse and keys, and closed.
# Its progress must be there afterwards. Then the tick loop's pace and the readers of keys and pointer, measured on a
# bare window. The argument is the build folder.
set -eu
[[ ${2:-} == inside ]] || exec xvfb-run --auto-servernum --server-args="-screen 0 1280x900x24" "$0" "$1" inside

work=$(mktemp -d)
options=(--data tests/fixtures/straight --storage "$work")
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1/quendral" --size 800x512 "${options[@]}" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

# The window is made 600 x 256: the picture is then half its size, between bars 100 pixels wide.
click() { xdotool mousemove --window "$window" $((100 + $1 / 2)) $(($2 / 2)) sleep 0.1 click 1 sleep 0.3; }

# Each step does nothing on the screens that it is not meant for, so a slow machine only takes more rounds.
until [[ -f $work/store/quendral/quendral_9998.xml ]]; do
    kill -0 $game
    if window=$(xdotool search --onlyvisible --name '^Quendral$'); then
        xdotool windowsize "$window" 600 256 windowfocus "$window"
        click 128 250 # Play
        click 84 393  # the first level
        xdotool keydown Up sleep 1 keyup Up
    fi
done

kill -TERM $game
wait $game
"$1/playtest" --no-draw "${options[@]}" - <<<"expect totalScore == 1000"
"$1/frame_tests" --gtest_brief=1 --gtest_filter='RealWindow.*'
