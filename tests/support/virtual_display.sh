# Sourced by the tests of the real program that need a window of their own.

# start_virtual_display FOLDER [XVFB OPTIONS...]
# Starts an X server that picks a free display number and writes it into FOLDER, so runs side by side never share one,
# and points DISPLAY at it. Its process is left in `server` for the caller's trap to end.
start_virtual_display() {
    local folder=$1
    shift
    Xvfb -displayfd 3 "$@" 3>"$folder/display" 2>/dev/null &
    server=$!
    until [[ -s $folder/display ]]; do
        kill -0 $server
        sleep 0.1
    done
    export DISPLAY=:$(<"$folder/display")
}
