# Sourced by the tests of the real program that need a window of their own. It makes the scratch folder `work`; on exit
# it ends the program whose process the test keeps in `game`, and the display, and removes the folder. A game that
# still runs then is killed outright, since one that spins on a lost display would not heed a request to end.
work=$(mktemp -d)
game=
server=
trap 'kill -KILL $game 2>/dev/null || true; kill $server 2>/dev/null || true; rm -rf "$work"' EXIT

# start_virtual_display [XVFB OPTIONS...]
# Starts an X server that picks a free display number and writes it into `work`, so runs side by side never share
# one, and points DISPLAY at it.
start_virtual_display() {
    Xvfb -displayfd 3 "$@" 3>"$work/display" 2>/dev/null &
    server=$!
    until [[ -s $work/display ]]; do
        kill -0 $server
        sleep 0.1
    done
    export DISPLAY=:$(<"$work/display")
}
