# Four programs on one shared file at once, round after round: each adds documents of its own and edits them again, and
# now and then adds to the document that they all share, under its lock. At the end every save is there and Pack finds
# nothing wrong with the file.

rounds=8
stations="ann bob cy di"

source "$SOURCE/tests/support/steps.sh"

kavrel-drive - >/dev/null <<END
$(new_file shared.kav)
key Delete
type shared:
command 1400
END

# The shared document is edited by one station at a time, so that none meets another's lock in the middle of a script,
# where it could not wait.
take() { echo "shell timeout 60 sh -c 'until mkdir turn 2>/dev/null; do sleep 0.01; done'"; }
give() { echo "shell rmdir turn"; }

# rounds NAME: the script of one station's rounds.
rounds() {
    for round in $(seq $rounds); do
        printf 'command 4050\ntype %s-%s\ncommand 1400\nkey End\ntype  saved again\ncommand 1400\n' "$1" "$round"
        if [ $((round % 2)) = 0 ]; then
            take
            printf 'command 2630\nkey Ctrl+End\ntype  %s-%s\ncommand 1400\nexpect pane 0 "Document saved"\n' "$1" "$round"
            echo "command 2640"  # which lets go of the shared document's lock
            give
        fi
    done
}

pids=""
for name in $stations; do
    rounds "$name" | station "$name" shared.kav >"$name.out" 2>&1 &
    pids="$pids $!"
done
failed=no
for pid in $pids; do wait "$pid" || failed=yes; done
if [ $failed = yes ]; then
    tail -n 30 ./*.out
    exit 1
fi

kavrel-drive - shared.kav <<END | sort >found
expect box null
$(for n in $(seq 40); do printf 'print document\ncommand 2610\n'; done)
contains status End of file
END
{
    printf '["shared:'
    for round in $(seq 2 2 $rounds); do for name in $stations; do printf ' %s-%s' "$name" "$round"; done; done
    printf '"]\n'
    for name in $stations; do for round in $(seq $rounds); do printf '["%s-%s saved again"]\n' "$name" "$round"; done; done
} | sort >expected
# The shared document gathers the stations' words in whatever order they came, and may be wrapped in the middle of one.
words() { sed 's/", "//g' | tr -d '[]"' | tr ' ' '\n' | sed '/^$/d' | sort; }
diff <(grep -v shared: expected) <(grep -v shared: found | uniq)
diff <(grep shared: expected | words) <(grep shared: found | uniq | words)

kavrel-drive - shared.kav <<END
command 1930
expect dialog "Pack a File"
expect control 2 "Close"
END

# A station that dies holding a document's lock keeps it from nobody, though others still have the file open.
station ann shared.kav >/dev/null <<END
key Ctrl+End
type !
END
station cy shared.kav <<END &
shell touch cy-open
$(await bob-done)
END
station bob shared.kav <<END
$(await cy-open)
timer 3
lacks status locked
key Ctrl+End
type  after
expect dialog null
command 1400
expect pane 0 "Document saved"
shell touch bob-done
END
wait $!
