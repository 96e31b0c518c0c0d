# The distribution installs into an empty home, and what it installs stands on its own.

source "$SOURCE/tests/support/desktop.sh"
start_desktop

"$SOURCE/scripts/make-dist" "$BIN" "the disk"
target="$HOME/my programs/kavrel"
"the disk/jumpstart" &
starter=$!
await 'Kavrel Setup'
"the disk/jumpstart"
xdotool type "$target"
xdotool key Return
await Setup
xdotool key Return
wait $starter && exit 1 || test $? = 18
rm -r "the disk"

test -z "$(find "$target" -name '*_tests' -o -name kavrel-drive -o -name setup -o -name '*_')"
if ldd "$target/kavrel" "$target"/*.so | grep -F "$BIN"; then exit 1; fi
entries=$XDG_DATA_HOME/applications
desktop-file-validate "$entries"/*.desktop "$XDG_DATA_HOME"/desktop-directories/*
cp "$target/templates/Notebook.kav" nameless
gio info nameless | grep 'content-type: application/x-kavrel'
gio mime application/x-kavrel | grep kavrel-document.desktop

cp nameless "my notes.kav"
gio launch "$entries/kavrel.desktop" "$HOME/my notes.kav"
await '*my notes.kav*'
test "$(readlink "/proc/$(xdotool getactivewindow getwindowpid)/exe")" = "$target/kavrel"
xdotool key F1
await 'Kavrel Help'
xdotool key Escape
await '*my notes.kav*'
xdotool key alt+f x
flock "$XDG_CONFIG_HOME/kavrel/instance.lock" true

# The driver, too, finds libraries and data beside itself.
cp "$BIN/kavrel-drive" "$target"
"$target/kavrel-drive" - <<'END'
command 1100
contains rows 1136 "Address Book"
set 1152 letter
press 1
type We recieve it.
key Ctrl+Home
key F7
expect dialog "Spelling"
press 2
contains box Incorrect Words: 0
press 1
key F1
contains control 8306 First steps
END
