# One station deletes the document that another shows, which has not polled for changes since: the other may neither
# type, paste nor save into it.

source "$SOURCE/tests/support/steps.sh"

kavrel-drive - <<END
$(new_file shared.kav)
key Delete
type one
command 1400
$(for name in two three four; do printf 'command 4050\ntype %s\ncommand 1400\n' $name; done)
END
printf 'pasted' >pasted.txt

# deletes NAME: a station that deletes the document it opens on, once the other station shows it.
deletes() {
    station bob shared.kav <<END
$(await ann-$1)
expect document ["$1"]
command 4150
press 6
shell touch bob-$1
END
}

refused_save='expect box "This document has been deleted, so it is not saved. Undelete it to keep it."'

# Taking the lock for the keystroke reads the document again.
deletes one &
station ann shared.kav <<END
expect document ["one"]
shell touch ann-one
$(await bob-one)
type X
expect document ["one"]
contains status Doc Deleted
command 1400
$refused_save
press 1
lacks status saved
END
wait $!

deletes two &
station ann shared.kav <<END
expect document ["two"]
shell touch ann-two
$(await bob-two)
clipboard text/plain pasted.txt
command 2250
expect document ["two"]
contains status Doc Deleted
END
wait $!

deletes three &
station ann shared.kav <<END
expect document ["three"]
shell touch ann-three
$(await bob-three)
command 1400
$refused_save
press 1
contains status Doc Deleted
END
wait $!

kavrel-drive - shared.kav <<END
expect document ["four"]
search .
expect document ["one"]
END
! grep -a -q -e Xone -e oneX shared.kav
