# For journeys that run under xvfb-run.

# Starts a window manager, which ends with the journey, as do the journey's other jobs. Journeys that start their own
# X server pick a random display number to begin the search for a free one, so that several can start at once.
start_desktop() {
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    openbox 2>/dev/null &
    for _ in $(seq 300); do
        xdotool get_desktop >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "the window manager did not start" >&2
    return 1
}

# Waits until the window with the focus has such a title.
await() {
    for _ in $(seq 600); do
        [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == $1 ]] && return
        sleep 0.1
    done
    echo "no window titled $1" >&2
    return 1
}

# Waits until the clipboard holds TEXT, which the program has been asked to copy.
await_clipboard() {
    local held=''
    for _ in $(seq 600); do
        held=$(xclip -o -selection clipboard 2>/dev/null) || true
        [[ $held == "$1" ]] && return
        sleep 0.1
    done
    echo "the clipboard holds $held, not $1" >&2
    return 1
}
