# The shipped program, in a real window under a window manager, takes real keys; a second start only wakes the first.

if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a bash -eu "$0"; fi
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

# Waits until the window with the focus has such a title.
await() {
    for _ in $(seq 600); do
        [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == $1 ]] && return
        sleep 0.1
    done
    echo "no window titled $1" >&2
    return 1
}

openbox >/dev/null 2>&1 &
until xdotool get_desktop >/dev/null 2>&1; do sleep 0.1; done
kavrel &
program=$!

await Kavrel
if kavrel; then echo "a second instance ran" >&2 && exit 1; fi
xdotool key ctrl+n
await 'New File'
xdotool type 'My Notes'
xdotool key Return
await '*My Notes.kav*'
xdotool key Delete
xdotool type 'Name[ Ann, caf'
xdotool key --delay 100 dead_acute e ctrl+s alt+f x
wait $program

kavrel-drive - 'My Notes.kav' <<<'expect document ["Name[ Ann, café"]'
