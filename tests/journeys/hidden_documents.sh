# Damage that hides documents from the chain, or sends it round in a circle, is said wherever a walk along the whole
# chain meets it, and a Pack brings every document back and says so. Another station's Delete is no damage.

source "$SOURCE/tests/support/steps.sh"

open() { printf 'command 1200\nset 1152 %s\npress 1\n' "$1"; }

kavrel-drive - <<END
$(new_file four.kav)
key Delete
type one
command 1400
$(for text in two three four; do printf 'command 4050\ntype %s\ncommand 1400\n' "$text"; done)
END

# damage KIND FILE: spoils the file of four one-record documents as KIND says, with a reader of its own.
damage() {
    python3 - "$@" <<'PYTHON'
import struct, sys
kind, name = sys.argv[1:]
data = bytearray(open(name, "rb").read())
link = lambda at: struct.unpack_from("<I", data, at)[0]
documents, at = [], link(246)
while at:
    documents.append(at)
    at = link(at)
assert len(documents) == 4 and all(data[at + 8] == 0x0A for at in documents)
if kind == "unflagged":  # the second document's record has lost its "first" flag
    data[documents[1] + 8] = 0x08
elif kind == "broken":  # the chain ends behind the second document
    struct.pack_into("<I", data, documents[1], 0)
elif kind == "overcounted":  # the header counts six
    struct.pack_into("<I", data, 229, 6)
elif kind == "circle":  # the last record leads back to the first
    struct.pack_into("<I", data, documents[3], documents[0])
open(name, "wb").write(data)
PYTHON
}

# The ways to a walk along the whole chain, from the first document. Next steps as far as the chain leads: so many
# documents can be reached in it. A search finds the first document, and the Retrieve bar's Next looks on from there.
reachable() { case $1 in unflagged) echo 3 ;; broken) echo 2 ;; *) echo 4 ;; esac; }
walk() {
    case $1 in
        next) for _ in $(seq "$(reachable "$2")"); do echo 'command 2610'; done ;;
        previous) echo 'command 2620' ;;
        last) echo 'command 2640' ;;
        tally) echo 'search {TALLY}' ;;
        search) printf 'search one\nexpect document ["one"]\npress 200\n' ;;
    esac
}

# Each walk asks to pack, and the Pack that follows says that the file was damaged and keeps all four documents, as
# Pack and Recover do by themselves. In a circle, which hides no document from them, the steps go round as they always
# have; a search that comes back ends, rather than find the first document again.
for kind in unflagged broken overcounted circle; do
    for way in next previous last tally search pack recover; do
        [[ $kind == circle && $way != @(tally|search|pack|recover) ]] && continue
        cp four.kav "$kind.kav"
        damage "$kind" "$kind.kav"
        count=108
        case $way in
            pack) question='command 1930' ;;
            recover) question="command 1929
set 1152 $kind.kav
press 1" count=103 ;;
            *) question="$(walk "$way" "$kind")
contains box Pack now?
press 6" ;;
        esac
        kavrel-drive - <<END || { echo "$kind file, $way" >&2 && exit 1; }
$(open "$kind.kav")
$question
expect box "File was corrupted - see $XDG_CONFIG_HOME/kavrel/Kavrel.log"
press 1
expect control $count "4"
press 2
expect pane 1 "Doc 1 of 4"
command 2640
expect document ["four"]
END
        test -e "$kind.crp"
    done
done

# A search that the word index leads still walks the whole chain, numbering the documents that it passes over: a
# circle in it is met there too, and the search shows no result of it.
mkdir -p indexed/kavrel
printf '[Kavrel]\nIndex Set=index\n' >indexed/kavrel/KAVREL.INI
cp four.kav indexed.kav
XDG_CONFIG_HOME=$PWD/indexed kavrel-drive - indexed.kav <<<'command 1927'
touch -r indexed.kav indexed.time
damage circle indexed.kav
touch -r indexed.time indexed.kav
XDG_CONFIG_HOME=$PWD/indexed kavrel-drive - indexed.kav <<END
search zebra
contains box Pack now?
press 6
expect box "File was corrupted - see $PWD/indexed/kavrel/Kavrel.log"
press 1
expect control 108 "4"
press 2
expect pane 1 "Doc 1 of 4"
END

# A circle through many small documents that leads back behind the first: the walk may be stopped by its bound on the
# links before it knows that it has come back, and then too the search shows no count, and the Pack that the user
# agreed to follows.
kavrel-drive - <<END
$(new_file forty.kav)
key Delete
type 1
command 1400
$(for text in $(seq 2 40); do printf 'command 4050\ntype %s\ncommand 1400\n' "$text"; done)
END
python3 - forty.kav <<'PYTHON'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
link = lambda at: struct.unpack_from("<I", data, at)[0]
documents, at = [], link(246)
while at:
    documents.append(at)
    at = link(at)
assert len(documents) == 40
struct.pack_into("<I", data, documents[-1], documents[1])
open(sys.argv[1], "wb").write(data)
PYTHON
kavrel-drive - forty.kav <<END
search {TALLY}
contains box Pack now?
press 6
expect box "File was corrupted - see $XDG_CONFIG_HOME/kavrel/Kavrel.log"
press 1
expect control 108 "40"
END

# A sound file says nothing: Next stops at its end, and the count is the true one. Its first two documents have grown
# out of their places into several records each, and the second has shrunk again and left spare records in the chain.
cp four.kav sound.kav
long=$(python3 -c "print(' '.join(f'word{n}' for n in range(500)))")
kavrel-drive - sound.kav <<END
key End
type , $long
command 1400
command 2610
key End
type , $long
command 1400
key Ctrl+Home
key Shift+Ctrl+End
key Delete
type two
command 1400
command 2630
$(walk next sound)
expect pane 0 "End of file"
command 2620
command 2620
command 2620
command 2620
expect pane 0 "Beginning of file"
command 2640
expect pane 1 "Doc 4 of 4"
search {TALLY}
expect box null
expect document ["4 "]
END

# Another station deletes a document while this one has the file open: its walks find three documents, which is no
# damage, whatever this station's header said before. In a file that has lost a document, they still find the damage.
cp four.kav shared.kav
cp four.kav lost.kav
damage unflagged lost.kav
declare -A sees
sees[shared]="$(walk next sound)
expect box null
expect pane 0 \"End of file\"
search {TALLY}
expect box null
expect document [\"3 \"]
command 1300
press 6
command 2640
expect box null
expect pane 1 \"Doc 3 of 3\""
sees[lost]="command 2640
contains box Pack now?
press 7"
for file in shared lost; do
    station ann "$file.kav" <<END &
shell touch ann-open
$(await bob-deleted)
${sees[$file]}
shell touch ann-done
END
    ann=$!
    station bob "$file.kav" <<END
$(await ann-open)
command 2610
command 4150
press 6
shell touch bob-deleted
$(await ann-done)
END
    wait $ann
    rm ann-open bob-deleted ann-done
done
