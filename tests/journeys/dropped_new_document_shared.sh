# On a shared file, an empty new document dropped with Ctrl+S brings back the document that the user was at, even when
# another station has deleted it meanwhile (it shows as deleted, and takes no typing) or added documents.
source "$SOURCE/tests/support/steps.sh"
cp "$BIN/Sample.kav" .

drop() { printf 'key Ctrl+S\nexpect box "Are you sure you want to Delete this Document?"\npress 6\n'; }

station ann Sample.kav <<END &
key F9
command 4050
shell touch ann-added
$(await bob-added)
$(drop)
contains document Bruno Ferri
key F9
command 4050
shell touch ann-added-again
$(await bob-deleted)
$(drop)
contains document Clara Moser
expect pane 1 "Doc Deleted"
type x
lacks document x
END
ann=$!

station bob Sample.kav <<END
$(await ann-added)
command 4050
type one more
command 1400
shell touch bob-added
$(await ann-added-again)
command 2630
key F9
key F9
contains document Clara Moser
command 4150
press 6
shell touch bob-deleted
END
wait $ann
