#!/usr/bin/env bash
# Edits that the editor holds when the real program is told to end, as a closed window or a SIGTERM tells it, are kept
# in the storage folder for the next start to offer back. The argument is the build folder.
set -eu
source "$(dirname "$0")/../support/virtual_display.sh"
# Not reset when its last window closes, which would turn away the next program for a moment.
start_virtual_display -noreset -screen 0 1280x900x24
storage=$work/storage
# Edits that an earlier build kept, in its one file for every levels file, of a data folder since deleted: they stand in
# the way of no other folder's.
mkdir -p "$storage"
stale=$storage/Unsaved_Levels_Data.xml
echo "<data madeon=\"$work/deleted/Levels.xml\"><level id=\"a\" name=\"stale\" /></data>" >"$stale"
cp "$stale" "$work/stale"

start_game --developer --size 800x512 --data tests/fixtures/editor_shell --storage "$storage"
wait_for_line "Showing title"
# The first level's objects, which Ctrl+Tab deletes all.
open_object_mode
xdotool key ctrl+Tab
wait_for_line "Removed every object of level first"

end_game
grep -q "Kept the unsaved edits of Levels.xml in $storage/Unsaved_Levels_Data_" "$(log_of)" ||
    fail "the game did not say that it kept the edits"
cmp -s "$stale" "$work/stale" || fail "the stale kept file was changed"
kept=$(ls "$storage"/Unsaved_Levels_Data_*.xml) || fail "the edits were not kept in a file of their own"
grep -q '<level id="a" name="first"' "$kept" || fail "the first level was not kept"
if grep -q 'scenery_crate' "$kept"; then
    fail "the kept level still has the objects that were deleted"
fi
