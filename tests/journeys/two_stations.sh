# Two programs on one shared file: the lock, the change notice, exclusive work, and adding at the same time.

source "$SOURCE/tests/support/steps.sh"

adds() { for n in $(seq 15); do printf 'command 4050\ntype %s-%s.\ncommand 1400\n' "$1" "$n"; done; }

kavrel-drive - <<END
$(new_file shared.kav)
key Delete
type one
command 1400
END

station ann shared.kav <<END &
$(await bob-open)
key End
type , two
shell touch ann-editing
$(await bob-refused)
command 1400
command 4050
shell touch ann-saved
$(await bob-reloaded)
$(adds ann)
END
ann=$!

station bob shared.kav <<END
shell touch bob-open
$(await ann-editing)
timer 3
contains status Document locked by another station.
type x
expect dialog "Kavrel Network"
press 2
expect document ["one"]
key Shift+End
command 5451
expect dialog "Kavrel Network"
press 2
command 5256
expect dialog "Kavrel Network"
press 2
command 5750
expect box "This operation requires Exclusive file access."
press 1
# The spelling check may replace words, so it asks for the lock too.
command 6753
expect dialog "Kavrel Network"
press 2
shell touch bob-refused
$(await ann-saved)
timer 3
expect document ["one, two"]
lacks status locked
key End
type , three
command 1400
shell touch bob-reloaded
$(adds bob)
END
wait $ann

kavrel-drive - shared.kav <<END | sort >found
$(for n in $(seq 31); do printf 'print document\ncommand 2610\n'; done)
contains status End of file
END
{
    echo '["one, two, three"]'
    for n in $(seq 15); do printf '["ann-%s."]\n["bob-%s."]\n' "$n" "$n"; done
} | sort | diff - found
