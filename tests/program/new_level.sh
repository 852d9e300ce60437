#!/usr/bin/env bash
# A level made with the editor alone is saved, loaded by another run and won. The argument is the build folder.
set -eu
runner=$1/playtest
saved=$(mktemp -d)
trap 'rm -rf "$saved"' EXIT

"$runner" --no-draw --developer --data tests/fixtures/eighteen_levels --export "$saved" tests/program/new_level/build.play
grep -q 'level_time=45,gold_time=20' "$saved/Levels_Data.xml"
"$runner" --no-draw --data "$saved" tests/program/new_level/win.play
