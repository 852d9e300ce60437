#!/usr/bin/env bash
# Bad input gets one clear line and the right status. The argument is the build folder.
set -u
game=$1/quendral
runner=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/home
failed=0

# expect STATUS TEXT COMMAND...
expect() {
    local status=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1)
    if [[ $? != "$status" || $output != *"$text"* || $output == *$'\n'* ]]; then
        echo "FAILED: $*"$'\n'"$output"
        failed=1
    fi
}

mkdir "$work/empty" "$work/broken"
printf '<data>\n<level>\n</data>' >"$work/broken/Levels_Data.xml"

expect 0 "Quendral 1." "$game" --version
expect 2 "--fast" "$game" --fast
expect 2 "WIDTHxHEIGHT" "$game" --size 800
expect 2 "no such switch" "$game" --set turbo=true
expect 2 "true or false" "$game" --set using30fps=1
expect 2 "no such edition" "$game" --set edition=10
expect 2 "no such folder" "$game" --data "$work/missing"
expect 2 "none of the game's data files" "$game" --data "$work/empty"
expect 2 "Levels_Data.xml:3:" "$game" --data "$work/broken"

expect 1 "-:2: jump: no such command" "$runner" --no-draw - <<<$'run 1\njump'
expect 1 'it is "title"' "$runner" --no-draw - <<<"expect screen == credits"
expect 1 "no such node" "$runner" --no-draw - <<<"tap nothing"

# The data files travel inside the program, so it runs from any folder.
elsewhere() { cd "$work" && "$runner" --no-draw - <<<$'level 1\nrun 60\nstate'; }
expect 0 '"screen":"gamescreen","errors":0,' elsewhere

play() { "$runner" --no-draw --data tests/fixtures/proving_ground --seed 5 - <<<$'level 1\nmonkey 400\nstate'; }
expect 0 "$(play)" play

exit $failed
