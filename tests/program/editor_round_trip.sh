#!/usr/bin/env bash
# The editor saves the shipped levels, templates and page layout; a second run started from those files saves the same
# bytes again, and an edit made before the first save is still there. The argument is the build folder.
set -eu
runner=$1/playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=(Levels_Data.xml Templates_Data.xml UIXLayout.xml)

# Each save goes through its own mode: F8 in the page layout (F4), in the level view and in the template library.
save_all=$'press f4\npress f8\npress f5\npress f8\npress f2\npress t\npress f8\nexpect errors == 0'

# The shipped templates and layout, saved without an edit, are what ships. The levels are written by hand, in a
# shorter form than the editor's.
"$runner" --no-draw --developer --export "$work/plain" - <<<$'press space\n'"$save_all"
cmp data/LayoutTemplates_Data.xml "$work/plain/Templates_Data.xml"
cmp data/UIXLayout.xml "$work/plain/UIXLayout.xml"

# A name that needs escaping, and a moved object.
"$runner" --no-draw --developer --export "$work/first" - <<EOF
press space
press f5
menu GLOBAL / Name Level
fill 1 "Tom's" <Bar> & Grill
dialog yes
editmode multi
editview 0 0
press a
hold ctrl
press num6
hold
expect editor.object.0.x == 10
expect editor.levelName == "Tom's" <Bar> & Grill
$save_all
EOF
"$runner" --no-draw --developer --data "$work/first" --export "$work/second" - <<EOF
press space
press f5
expect editor.levelName == "Tom's" <Bar> & Grill
$save_all
EOF
for file in "${files[@]}"; do cmp "$work/first/$file" "$work/second/$file"; done
# Every item of the first level moved 10 units to the right, the level's own object among them.
grep -q 'name="&quot;Tom'"'"'s&quot; &lt;Bar&gt; &amp; Grill"' "$work/second/Levels_Data.xml"
grep -q 'type="LevelInfo" x="10" y="0"' "$work/second/Levels_Data.xml"
