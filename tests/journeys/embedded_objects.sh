# A file lives inside a document: dropped, stored, opened in another program, and edited there.

mkdir bin
printf '#!/bin/sh\nprintf %%s "$1" >"$HOME/next" && mv "$HOME/next" "$HOME/opened"\n' >bin/xdg-open
chmod +x bin/xdg-open
PATH=$PWD/bin:$PATH
opened="shell timeout 30 sh -c 'until [ -e opened ]; do sleep 0.02; done' && ln -sf \"\$(cat opened)\" file && rm opened"

printf 'first\000\377 draft\n' >'a b.txt'
printf '#!/bin/sh\ntouch ran\n' >harmless.txt
printf '[Desktop Entry]\nExec=touch ran\n' >launch.desktop

kavrel-drive - <<END
command 1100
set 1152 notes.kav
press 1
key Delete
type ab
drop 21 35 $PWD/a b.txt
expect document ["\u001fab"]
drop 300 35 $PWD/bin
expect box "Failed to create new object."
press 1
command 1400
END

kavrel-drive - notes.kav <<END
doubleclick 28 35
contains box a b.txt
contains box text
press 7
shell test ! -e opened
click 28 35
command 2351
press 6
$opened
shell cmp file 'a b.txt' && test ! -x file && test "\$(basename "\$(readlink file)")" = 'a b.txt'

# Touching the file is no change.
shell touch file
timer 5
command 4050
expect box null

# An edit waits for its own document, and marks that although another window is in front.
shell echo second >>file
timer 5
contains pane 0 will be taken
expect document [""]
command 2620
expect document ["\u001fab"]
command 1100
set 1152 other.kav
press 1
timer 5
expect document [" "]
key Ctrl+F4
expect box null
command 4050
contains box Save
press 6
END

echo second >>'a b.txt'
kavrel-drive - notes.kav <<END
doubleclick 28 35
press 6
$opened
shell cmp file 'a b.txt'

# A copy is an object of its own, and the edit of one that is gone goes nowhere.
click 28 35
command 2150
key End
command 2320
expect rows 105 ["Ole Object", "Formatted Text", "Bitmap"]
press 101
expect document ["ab\u001f"]
command 1400
shell echo third >>file
timer 5
command 4050
expect box null

# Programs are never opened, whatever they are called.
drop 21 35 $PWD/harmless.txt
doubleclick 28 35
contains box will not be opened
press 1
key Home
command 2330
expect rows 521 ["Package", "Picture"]
press 1
set 1152 launch.desktop
press 1
doubleclick 28 40
contains box launch.desktop
contains box will not be opened
press 1
shell test ! -e opened

# A drop below the text adds lines down to there.
drop 200 90 $PWD/a b.txt
expect document ["\u001f\u001f", "", "", "\u001f"]
END

# In a shared file the edit takes the lock again, and each object gets a name of its own.
printf '[Network]\nMulti User=1\nFile Access=1\n' >.config/kavrel/KAVREL.INI
kavrel-drive - notes.kav <<END
drop 21 35 $PWD/a b.txt
doubleclick 28 35
$opened
command 1400
shell echo shared edit >>file
timer 5
command 1400
shell grep -qa 'shared edit' notes.kav && grep -qa Kavrel0000 notes.kav && grep -qa Kavrel0002 notes.kav
END

# A file that is open for reading takes no drop.
kavrel-drive - <<END
command 1200
set 1152 other.kav
press 1040
press 1
drop 21 35 $PWD/a b.txt
expect document [" "]
END
