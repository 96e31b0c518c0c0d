# A writer that dies at any write of an edit that moves a record, an Add, a Delete or an Undelete leaves no other station
# stuck. Two stations have the file open meanwhile, one with the edit password and one that answered No, each showing
# the document that is being changed. Once the writer is gone each steps from the first document to the last without a
# box and without meeting a document twice, the status counts what it steps through, each adds a document and stores
# it, and Pack, alone on the file afterwards, keeps every document that was stored. Each is tried with the station that
# has the password first to look, with the one that answered No first and so alone to finish the change, with the
# writer starting again and opening the file before them, and with the one that answered No having opened the file Read
# Only, so that it may not write at all and must walk the chain as though the change were finished.

source "$SOURCE/tests/support/steps.sh"

kavrel-drive - >/dev/null <<END
$(new_file start.kav)
key Delete
type one
command 1400
$(for name in two three; do printf 'command 4050\ntype %s\ncommand 1400\n' $name; done)
command 5750
press 120
type key\nkey\n\n
press 1
END

with_password='contains box Updating\npress 6\ntype key\\n\n'
read_only='contains box Updating\npress 7\n'
on_two='command 2630\ncommand 2610\nexpect document ["two"]\n'

# steps N: First, then Next N times, each followed by the status's count and the document that it shows.
steps() {
    printf 'command 2630\nexpect box null\nprint pane 1\nprint document\n'
    for _ in $(seq "$1"); do printf 'command 2610\nexpect box null\nprint pane 1\nprint document\n'; done
}

# adds TEXT: a new document, stored, which the status then counts as the last.
adds() { printf 'command 4050\ntype %s\ncommand 1400\nexpect box null\nprint pane 1\n' "$1"; }

# stepped.py FILE [read-only]: the documents that the steps in FILE showed, one a line, after checking that the status
# went from 1 up to its count and stayed there, that no document came twice, and that the one added came last; with
# "read-only", nothing was added.
cat >stepped.py <<'PY'
import json, re, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
if sys.argv[2:] == ["read-only"]:
    lines.append(None)
panes, shown, added = lines[0:-1:2], lines[1:-1:2], lines[-1]
numbers = [tuple(map(int, re.fullmatch(r"Doc (\d+) of (\d+)", pane).groups())) for pane in panes]
count = numbers[0][1]
assert [n for n, _ in numbers] == [min(i + 1, count) for i in range(len(numbers))], numbers
assert all(of == count for _, of in numbers), numbers
documents = ["".join(d) for d in shown[:count]]
assert len(set(documents)) == count, documents
assert added is None or added == "Doc %d of %d" % (count + 1, count + 1), added
print("\n".join(documents))
PY

# killed NAME START DOCUMENT [ORDER]: does the work on standard input in station W1 on a fresh copy of START, dying at
# its first write, its second and so on until it gets through. W1's line "fault die" gets the number of writes. DOCUMENT
# is the stored text of the document that the work changes once it is whole, or "" when it only deletes or undeletes.
# Once W1 has died, W2 looks first and R after it; with ORDER "reopen", W1 starts again first, opens the file, steps
# through it and adds a document; with "r-first", R, which may not change what is stored, looks before W2; with
# "read-only", R has opened the file Read Only, adds nothing, and looks before W2.
killed() {
    local name=$1 start=$2 changed=$3 order=${4:-} work writes status w2 r who earlier=w2 later=r
    local r_opens=$read_only r_file=notes.kav r_adds=by_r r_seen=
    [ "$order" != r-first ] && [ "$order" != read-only ] || { earlier=r later=w2; }
    if [ "$order" = read-only ]; then
        r_opens="command 1200\nset 1152 $PWD/notes.kav\npress 1040\npress 1\n$read_only" r_file= r_adds= r_seen=read-only
    fi
    work=$(cat)
    for writes in $(seq 0 40); do
        rm -rf notes.kav ./*-open ./*-done w1-gone w1 w2 r ./*.seen
        cp "$start" notes.kav
        station w2 notes.kav >w2.out <<END &
$(printf "$with_password$on_two")
shell touch w2-open
$(if [ $later = w2 ]; then await r-done; else await w1-gone; fi)
$(steps 6)
$(adds "by w2")
shell touch w2-done
END
        w2=$!
        station r $r_file >r.out <<END &
$(printf "$r_opens$on_two")
shell touch r-open
$(if [ $later = r ]; then await w2-done; else await w1-gone; fi)
$(steps 7)
$([ -z "$r_adds" ] || adds "by r")
shell touch r-done
END
        r=$!
        status=0
        { station w1 notes.kav >/dev/null 2>w1.err <<END; } 2>/dev/null || status=$?
$(printf "$with_password")
$(await w2-open)
$(await r-open)
${work/fault die/fault die $writes}
END
        [ $status = 0 ] || [ $status = 137 ] || { echo "$name failed on its own, to die at write $writes"; cat w1.err; return 1; }
        if [ "$order" = reopen ]; then
            station w1 notes.kav >w1.out <<END || { echo "$name: W1 could not open again after dying at write $writes"; tail -3 w1.out; return 1; }
$(printf "$with_password")
$(steps 6)
$(adds "by w1")
END
            python3 stepped.py w1.out >w1.seen || { echo "$name, reopened after dying at write $writes: W1 saw"; cat w1.out; return 1; }
        fi
        touch w1-gone
        for who in $earlier $later; do
            wait ${!who} || { echo "$name: $who was stuck after W1 died at write $writes"; tail -3 $who.out; return 1; }
        done
        python3 stepped.py w2.out >w2.seen || { echo "$name, W1 dying at write $writes: W2 saw"; cat w2.out; return 1; }
        python3 stepped.py r.out $r_seen >r.seen || { echo "$name, W1 dying at write $writes: R saw"; cat r.out; return 1; }
        diff <(cat $earlier.seen; [ "$earlier" = r ] && [ -z "$r_adds" ] || echo "by $earlier") $later.seen || { echo "$name, W1 dying at write $writes: $later saw otherwise"; return 1; }
        if [ "$order" = reopen ]; then
            diff <(cat w1.seen; echo 'by w1') w2.seen || { echo "$name, reopened after dying at write $writes: W2 saw otherwise"; return 1; }
        fi
        kavrel-drive - notes.kav >/dev/null <<END
$(printf "$with_password")
command 1930
expect dialog "Pack a File"
expect control 2 "Close"
END
        kavrel-drive - notes.kav >packed.out <<END
$(printf "$with_password")
$(steps 8)
$(adds "after")
END
        python3 stepped.py packed.out >packed.seen || { echo "$name, W1 dying at write $writes: after Pack"; cat packed.out; return 1; }
        diff <(cat $later.seen; echo "by $later") packed.seen || { echo "$name, W1 dying at write $writes: Pack lost a save"; return 1; }
        grep -q -x -e one $later.seen && grep -q -x -e three $later.seen || { echo "$name lost a document, dying at write $writes"; return 1; }
        if [ -n "$changed" ]; then
            grep -q -x -e two -e "$changed" $later.seen || { echo "$name spoilt the changed one, at write $writes"; return 1; }
        fi
        [ $status = 137 ] || break
    done
    [ $status = 0 ] && [ "$writes" -ge 2 ] || { echo "$name got through after $writes writes"; return 1; }
    echo "$name${order:+, $order}: whole after $writes writes"
}

grows=$(printf ', and it grows%.0s' $(seq 20))
edit=$(cat <<END
$(printf "$on_two")
key Ctrl+End
type $grows
fault die
command 1400
expect pane 0 "Document saved"
END
)
add=$(cat <<END
command 4050
type four
fault die
command 1400
expect pane 0 "Document saved"
END
)
delete=$(cat <<END
$(printf "$on_two")
fault die
command 4150
press 6
expect box null
END
)
undelete=$(cat <<END
$(printf "$on_two")
command 4150
press 6
fault die
command 4155
press 6
expect box null
END
)

for order in "" reopen r-first read-only; do
    killed edit start.kav "two$grows" $order <<<"$edit"
    killed add start.kav two $order <<<"$add"
    killed delete start.kav "" $order <<<"$delete"
    killed undelete start.kav "" $order <<<"$undelete"
done
