# The shipped program, in a real window under a window manager, takes real keys; a second start only wakes the first.

source "$SOURCE/tests/support/desktop.sh"
start_desktop
# A layout with dead keys, so that the keys below need no remapping, which races with the program.
setxkbmap -layout us -variant intl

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
# A dead key that arrives while the program is still busy with the keys before it can lose its accent; once it has
# copied what was typed, it has caught up.
xdotool key ctrl+Home ctrl+shift+End ctrl+c
await_clipboard 'Name[ Ann, caf'
xdotool key --delay 100 End dead_acute e ctrl+s alt+f x
wait $program

kavrel-drive - 'My Notes.kav' <<<'expect document ["Name[ Ann, café"]'
