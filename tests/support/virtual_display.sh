# Sourced by the tests of the real program that need a window of their own, whose one argument is the build folder.
# It makes the scratch folder `work`; on exit it ends every game started here, and the display, and removes the folder.
# A game that still runs then is killed outright, since one that spins on a lost display would not heed a request to
# end.
#
# The tests wait on what the game does, never for a fixed time: a line of its log, a file, its end. Each wait has a
# deadline, which only a hung game reaches, however loaded the machine.
build=$1
work=$(mktemp -d)
deadline=120 # seconds
game=
games=()
server=
declare -A read_to # how many lines of each log the waits have read
trap 'kill -KILL "${games[@]}" 2>/dev/null || true; kill $server 2>/dev/null || true; rm -rf "$work"' EXIT

# fail TEXT...
# Ends the test with the text and the last lines of the log of the game last started.
fail() {
    echo "FAILED: $*" >&2
    if [[ -n $game && -s $work/$game.log ]]; then tail -n 20 "$work/$game.log" | sed 's/^/    /' >&2; fi
    exit 1
}

# wait_for WHAT COMMAND...
# Runs COMMAND every tenth of a second until it succeeds. Fails, naming WHAT, once the deadline has passed, or when the
# game last started has ended without it.
wait_for() {
    local what=$1 end=$((SECONDS + deadline))
    shift
    until "$@"; do
        if [[ -n $game ]] && ! kill -0 "$game" 2>/dev/null; then
            "$@" && return 0
            fail "the game ended before $what"
        fi
        ((SECONDS < end)) || fail "no $what in $deadline s"
        sleep 0.1
    done
}

# start_virtual_display [XVFB OPTIONS...]
# Starts an X server that picks a free display number and writes it into `work`, so runs side by side never share
# one, and points DISPLAY at it.
start_virtual_display() {
    Xvfb -displayfd 3 "$@" 3>"$work/display" 2>/dev/null &
    server=$!
    local end=$((SECONDS + deadline))
    until [[ -s $work/display ]]; do
        kill -0 $server 2>/dev/null || fail "the virtual display did not start"
        ((SECONDS < end)) || fail "no virtual display in $deadline s"
        sleep 0.1
    done
    export DISPLAY=:$(<"$work/display")
}

# start_game [OPTIONS...]
# Starts the game in the display with OPTIONS and no sound, and sets `game` to its process. Its standard error goes to
# the log `work`/PROCESS.log, which log_of names.
start_game() {
    (SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$build/quendral" "$@" 2>"$work/$BASHPID.log") &
    game=$!
    games+=("$game")
}

log_of() { echo "$work/${1:-$game}.log"; }

# wait_for_line TEXT [PROCESS]
# Waits until the log of the game (by default the one last started) has a line holding TEXT below the lines that
# earlier waits on it matched, and reads up to that line: so the same line, shown again, is waited for anew.
wait_for_line() {
    wait_for "line \"$1\" in the log" find_line "$1" "${2:-$game}"
}

# matched_line [PROCESS]
# Prints the line of the log of the game (by default the one last started) that the last wait on it matched.
matched_line() {
    local log
    log=$(log_of "${1:-$game}")
    sed -n "${read_to[$log]}p" "$log"
}

find_line() {
    local log found
    log=$(log_of "$2")
    found=$(tail -n +$((${read_to[$log]:-0} + 1)) "$log" 2>/dev/null | grep -n -m 1 -F -- "$1") || return 1
    read_to[$log]=$((${read_to[$log]:-0} + ${found%%:*}))
}

# window_of [PROCESS]
# Prints the visible window of the game (by default the one last started).
window_of() {
    local found
    found=$(xdotool search --all --onlyvisible --pid "${1:-$game}" --name '^Quendral$') || fail "the game has no window"
    echo "${found##*$'\n'}"
}

# open_object_mode
# From the title of the game last started, focuses its window with the pointer over the view, and opens the editor
# with Space and its object mode with F5. Each key waits for the game to have done what the one before it asked.
open_object_mode() {
    local window
    window=$(window_of)
    xdotool windowfocus --sync "$window" mousemove --window "$window" 400 300
    xdotool key space
    wait_for_line "Editor: Mode = UI"
    xdotool key F5
    wait_for_line "Editor: Mode = Adjust"
}

# wait_for_end [PROCESS]
# Waits for the game (by default the one last started) to end, and gives its exit status.
wait_for_end() {
    local process=${1:-$game} end=$((SECONDS + deadline))
    while kill -0 "$process" 2>/dev/null; do
        ((SECONDS < end)) || fail "the game still runs after $deadline s"
        sleep 0.1
    done
    wait "$process"
}

# end_game [PROCESS]
# Tells the game (by default the one last started) to end, as a closed window or a shutdown of the machine does, waits
# for it to end and gives its exit status.
end_game() {
    kill -TERM "${1:-$game}"
    wait_for_end "$@"
}
