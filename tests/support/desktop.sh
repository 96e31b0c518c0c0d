# For journeys that need real windows.

# Starts an X server of the journey's own, unless DISPLAY names one, and a window manager; both end with the journey,
# as do its other jobs. The server picks a free display itself, so that journeys that start at once never race for one.
# It must not reset when its last client leaves: the window manager, still starting, would find no display.
start_desktop() {
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    if [[ -z ${DISPLAY:-} ]]; then
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$HOME/display" 2>"$HOME/xvfb.log" &
        for _ in $(seq 1500); do
            [[ $(cat "$HOME/display") == *[0-9] ]] && break
            sleep 0.02
        done
        if [[ $(cat "$HOME/display") != *[0-9] ]]; then
            echo "the X server did not start: $(cat "$HOME/xvfb.log")" >&2
            return 1
        fi
        export DISPLAY=:$(cat "$HOME/display")
    fi
    openbox >"$HOME/openbox.log" 2>&1 &
    for _ in $(seq 1500); do
        xdotool get_desktop >/dev/null 2>&1 && return
        sleep 0.02
    done
    echo "the window manager did not start on $DISPLAY: $(cat "$HOME/openbox.log")" >&2
    echo "the X server: $(cat "$HOME/xvfb.log" 2>/dev/null; xdpyinfo 2>&1 | head -3)" >&2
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
