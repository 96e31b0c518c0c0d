# Pack, Recover and Convert on a shared file: each has the file alone or refuses, and no station's saved work is lost.

source "$SOURCE/tests/support/steps.sh"

refused() { printf 'expect box "This operation requires Exclusive file access."\npress 1\n'; }

# open FILE [READONLY]
open() { printf 'command 1200\nset 1152 %s\n%bpress 1\n' "$1" "${2:+press 1040\n}"; }

# The documents from the current one on, one line each.
documents() { for n in $(seq "$1"); do printf 'print document\ncommand 2610\n'; done; }

kavrel-drive - <<END
$(new_file shared.kav)
key Delete
type one
command 1400
command 4050
type two
command 1400
END

# While Bob holds a document and while he is adding one, Ann can neither pack nor recover the file.
station bob shared.kav <<END &
key End
type , bob
shell touch bob-editing
$(await ann-refused)
command 1400
command 4050
type three
shell touch bob-adding
$(await ann-done)
command 1400
expect pane 0 "Document saved"
END
bob=$!

station ann shared.kav <<END
$(await bob-editing)
timer 3
contains status Document locked by another station.
command 1930
$(refused)
expect document ["one"]
shell touch ann-refused
$(await bob-adding)
command 1930
$(refused)
command 1929
set 1152 shared.kav
press 1
$(refused)
shell test ! -e shared.bak && test ! -e shared.crp
shell touch ann-done
END
wait $bob
printf '%s\n' '["one, bob"]' '["two"]' '["three"]' >expected
kavrel-drive - shared.kav <<END | diff expected -
$(documents 3)
END

# Ann packs once Bob has closed the file; a station that opens it meanwhile is refused; Bob then sees all of it.
station bob shared.kav <<END >found &
command 1300
shell touch bob-closed
$(await ann-packing)
$(open shared.kav)
contains box This file is already in use.
press 1
shell touch bob-refused
$(await ann-packed)
$(open shared.kav)
$(documents 3)
END
bob=$!

station ann <<END
$(await bob-closed)
$(open shared.kav)
command 1930
during shell touch ann-packing && $(await bob-refused | sed 's/^shell //')
expect control 2 "Close"
press 2
shell touch ann-packed
END
wait $bob
diff expected found
test -e shared.bak

# A Pack that would move the backup of the file away from under a station that is working in it is refused, and
# that station goes on saving into the backup under its own name.
station bob shared.bak <<END &
key End
type , kept
command 1400
shell touch bob-in-backup
$(await ann-refused-backup)
command 2640
command 4050
type four
command 1400
expect pane 0 "Document saved"
END
bob=$!

station ann shared.kav <<END
$(await bob-in-backup)
command 1930
contains box shared.bak\\nThis file is already in use.
press 1
expect box "Pack Canceled"
press 1
expect document ["one, bob"]
shell touch ann-refused-backup
END
wait $bob
test ! -e shared.sav
kavrel-drive - shared.kav <<END | diff expected -
$(documents 3)
END
printf '%s\n' '["one, bob, kept"]' '["two"]' '["three"]' '["four"]' | diff - <(kavrel-drive - shared.bak <<END
$(documents 4)
END
)

# Convert asks for the file alone and, refused, leaves the older layout as it was and the window reading only. Once
# the other station has closed it, it converts, and the file is shared again with what was saved in it.
{ printf Kavrel; head -c 231 /dev/zero; printf '\0\1\0\0\15\1\0\0\0\0\1\0\0'; head -c 10 /dev/zero; printf '\366\0\0\0\0old\0'; } >old.kav
cp old.kav old.before
station ann <<END &
$(open old.kav)
expect box "Would you like to convert file to new format?"
press 7
press 1
shell touch ann-reading
$(await bob-refused-convert)
command 1300
shell touch ann-closed
$(await bob-converted)
$(open old.kav)
expect document ["older"]
expect box null
shell touch ann-seen
END
ann=$!

station bob <<END
$(await ann-reading)
$(open old.kav)
press 6
expect box "Backup file before converting?"
press 7
$(refused)
expect enabled 1400 false
shell cmp old.kav old.before
shell touch bob-refused-convert
$(await ann-closed)
command 1300
$(open old.kav)
press 6
press 7
expect dialog "Convert File"
expect control 2 "Close"
press 2
expect document ["old"]
key End
type er
command 1400
expect pane 0 "Document saved"
shell touch bob-converted
$(await ann-seen)
END
wait $ann

# A file found damaged on a shared open offers a Pack, which is refused while another station reads it; the window
# then shows the file as it is, and the next document asks for no Pack again.
cp shared.kav damaged.kav
printf xxxx >>damaged.kav
cp damaged.kav damaged.before
station ann <<END &
$(open damaged.kav readonly)
shell touch ann-reading-damaged
$(await bob-done)
END
ann=$!

station bob <<END
$(await ann-reading-damaged)
$(open damaged.kav)
contains box Pack now?
press 6
$(refused)
expect document ["one, bob"]
command 2610
expect box null
expect document ["two"]
shell cmp damaged.kav damaged.before
shell touch bob-done
END
wait $ann

# Once the other station has closed it, the Pack that the damage asks for on a shared open goes through, and the file
# is shared again.
station bob <<END &
$(open damaged.kav)
contains box Pack now?
press 6
expect box "File was corrupted - see $PWD/bob/kavrel/Kavrel.log"
press 1
expect control 2 "Close"
press 2
expect document ["one, bob"]
shell touch bob-packed
$(await ann-saved)
timer 3
expect document ["one, bob!"]
END
bob=$!

station ann <<END
$(await bob-packed)
$(open damaged.kav)
expect box null
key End
type !
command 1400
expect pane 0 "Document saved"
shell touch ann-saved
END
wait $bob
test -e damaged.crp
