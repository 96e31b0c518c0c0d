# "Doc N of M" through every step that changes the number or the count: each row is a step and the pane that it must
# leave. A deleted document has the number of the live ones in front of it; where a station cannot know the number,
# because another one has changed the count under it, the pane shows none until a step numbers a document again.

source "$SOURCE/tests/support/steps.sh"

# documents FILE N: the steps that make a file of N documents, "doc 1" to "doc N".
documents() {
    new_file "$1"
    printf 'key Delete\ntype doc 1\ncommand 1400\n'
    for n in $(seq 2 "$2"); do printf 'command 4050\ntype doc %s\ncommand 1400\n' "$n"; done
}

# rows: each line "STEP | DOCUMENT | PANE" becomes the step and the two expectations.
rows() {
    while IFS='|' read -r step document pane; do
        [[ -z $step || $step == \#* ]] && continue
        printf "%b\n" "$(echo $step)"
        printf 'expect document ["%s"]\nexpect pane 1 "%s"\n' "$(echo $document)" "$(echo $pane)"
    done
}

kavrel-drive - <<END
$(documents four.kav 4)
$(rows <<'ROWS'
# Each was saved at the end of the file.
command 1400         | doc 4 | Doc 4 of 4
command 2630         | doc 1 | Doc 1 of 4
command 2610         | doc 2 | Doc 2 of 4
command 2610         | doc 3 | Doc 3 of 4
command 4150\npress 6     | doc 3 | Doc Deleted
command 2620         | doc 2 | Doc 2 of 3
command 2610         | doc 4 | Doc 3 of 3
command 2620         | doc 2 | Doc 2 of 3
command 3600         | doc 3 | Doc Deleted
command 4155\npress 6     | doc 3 | Doc 3 of 4
command 2610         | doc 4 | Doc 4 of 4
command 2620         | doc 3 | Doc 3 of 4
# Deleted ones on either side: Previous and Next from a deleted one, and Undelete there.
command 4150\npress 6     | doc 3 | Doc Deleted
command 2630         | doc 1 | Doc 1 of 3
command 4150\npress 6     | doc 1 | Doc Deleted
command 2610         | doc 2 | Doc 1 of 2
command 2620         | doc 2 | Doc 1 of 2
command 3600         | doc 1 | Doc Deleted
command 4155\npress 6     | doc 1 | Doc 1 of 3
command 2610         | doc 2 | Doc 2 of 3
command 3600         | doc 3 | Doc Deleted
command 4155\npress 6     | doc 3 | Doc 3 of 4
command 2640         | doc 4 | Doc 4 of 4
# A search and its Retrieve bar, with a document deleted and undeleted on the way.
search doc           | doc 1 | Doc 1 of 4
press 200            | doc 2 | Doc 2 of 4
command 4150\npress 6     | doc 2 | Doc Deleted
press 200            | doc 3 | Doc 2 of 3
press 200            | doc 4 | Doc 3 of 3
press 300            | doc 3 | Doc 2 of 3
press 300            | doc 2 | Doc Deleted
command 4155\npress 6     | doc 2 | Doc 2 of 4
press 200            | doc 3 | Doc 3 of 4
press 200            | doc 4 | Doc 4 of 4
press 2              | doc 4 | Doc 4 of 4
# View Deleted steps through the deleted ones with the numbers of the live ones in front of them.
command 2630\ncommand 4150\npress 6     | doc 1 | Doc Deleted
command 2640\ncommand 4150\npress 6     | doc 4 | Doc Deleted
command 3600         | doc 1 | Doc Deleted
press 200            | doc 4 | Doc Deleted
command 4155\npress 6     | doc 4 | Doc 3 of 3
press 2              | doc 4 | Doc 3 of 3
command 2620         | doc 3 | Doc 2 of 3
# The tag keeps the number of its document while others are deleted, undeleted or added in front of it.
command 4200         | doc 3 | Doc 2 of 3
command 2630         | doc 2 | Doc 1 of 3
command 4150\npress 6     | doc 2 | Doc Deleted
command 2650         | doc 3 | Doc 1 of 2
command 3600         | doc 1 | Doc Deleted
command 4155\npress 6     | doc 1 | Doc 1 of 3
command 2650         | doc 3 | Doc 2 of 3
command 6500\npress 105\npress 1\ncommand 2630 | doc 1 | Doc 1 of 3
command 4050\ntype doc 5\ncommand 1400 | doc 5 | Doc 2 of 4
command 2650         | doc 3 | Doc 3 of 4
command 2610         | doc 4 | Doc 4 of 4
command 2610         | doc 4 | Doc 4 of 4
# Pack drops the deleted ones, and the tag keeps its number; a document added at the top is the first.
command 4150\npress 6 | doc 4 | Doc Deleted
command 1930\npress 2 | doc 1 | Doc 1 of 3
command 2650         | doc 3 | Doc 3 of 3
command 6500\npress 104\npress 1\ncommand 4050\ntype doc 6\ncommand 1400 | doc 6 | Doc 1 of 4
command 2650         | doc 3 | Doc 4 of 4
command 2620         | doc 5 | Doc 3 of 4
ROWS
)
END

# Another station adds and deletes under this one: its number is not guessed.
kavrel-drive - >/dev/null <<END
$(documents shared.kav 9)
END
station ann shared.kav <<END &
command 2630
command 2610
expect pane 1 "Doc 2 of 9"
shell touch ann-on-2
$(await bob-added)
$(rows <<'ROWS'
command 2610         | doc 3 |
command 2610         | doc 4 |
search doc 4         | doc 4 | Doc 5 of 10
press 2              | doc 4 | Doc 5 of 10
command 2630         | doc 1 | Doc 1 of 10
command 2610         | doc 10 | Doc 2 of 10
command 2610         | doc 2 | Doc 3 of 10
ROWS
)
shell touch ann-counted
$(await bob-deleted)
$(rows <<'ROWS'
command 2620         | doc 1 |
command 2640         | doc 9 | Doc 9 of 9
command 2620         | doc 8 | Doc 8 of 9
command 4200         | doc 8 | Doc 8 of 9
command 2630         | doc 1 | Doc 1 of 9
command 2610         | doc 2 | Doc 2 of 9
ROWS
)
shell touch ann-tagged
$(await bob-saved)
$(rows <<'ROWS'
timer 3              | doc 2 again |
command 2650         | doc 8 | Doc 7 of 8
search doc           | doc 2 again | Doc 1 of 8
ROWS
)
shell touch ann-searching
$(await bob-added-again)
$(rows <<'ROWS'
press 200            | doc 3 |
press 2              | doc 3 |
ROWS
)
END
ann=$!
station bob shared.kav <<END
$(await ann-on-2)
command 6500
press 105
press 1
command 2630
command 4050
type doc 10
command 1400
expect pane 1 "Doc 2 of 10"
shell touch bob-added
$(await ann-counted)
command 4150
press 6
shell touch bob-deleted
$(await ann-tagged)
command 2630
command 4150
press 6
command 2610
key End
type  again
command 1400
expect pane 1 "Doc 1 of 8"
shell touch bob-saved
$(await ann-searching)
command 4050
type doc 11
command 1400
expect pane 1 "Doc 2 of 9"
shell touch bob-added-again
END
wait $ann
