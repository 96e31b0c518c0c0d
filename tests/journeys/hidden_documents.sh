# Damage that hides documents from the chain, shows one twice or leaves the header's count wrong is said before the
# walk that meets it shows a wrong number or a document again, whichever walk that is: a step to the end and back, Last,
# a count, a search and the Retrieve bar's Next, with or without the word index. The Pack that follows gives back every
# document. A sound file says nothing, whatever another station adds or deletes meanwhile.

source "$SOURCE/tests/support/steps.sh"
export PYTHONPATH=$SOURCE/tests/support

# make NAME COUNT: a file of COUNT documents, made by the program, "word dN" on each one's first line. The last two
# are long enough to take several records each.
make() {
    python3 - "$2" >"$1.txt" <<'PYTHON'
import sys
count = int(sys.argv[1])
for n in range(1, count + 1):
    lines = 40 if n > count - 2 else 1
    print(f"word d{n}" + "".join(f"\nline {k} of d{n}, {'with words to fill it ' * 3}" for k in range(1, lines)) + "\n")
PYTHON
    kavrel-drive - >/dev/null <<END
$(new_file "$1.kav")
$(blank_lines_apart)
command 1800
set 1152 $1.txt
press 1
expect dialog "Import Completed"
press 2
command 1400
END
}
make twelve 12
make many 400
# And one whose chain runs towards the file's start: each document was added at the top, the last first.
mkdir -p top/kavrel
printf '[File Defaults]\nAdd=1\n' >top/kavrel/KAVREL.INI
XDG_CONFIG_HOME=$PWD/top kavrel-drive - <<END
$(new_file top.kav)
key Delete
type word d12
command 1400
$(for n in $(seq 11 -1 1); do printf 'command 4050\ntype word d%s\ncommand 1400\n' "$n"; done)
END
python3 -c "from kavfile import KavFile; f = KavFile('top.kav'); c = f.chain(); assert len(c) == 12 and c == sorted(c, reverse=True)"

# damage KIND FILE: spoils a copy of a sound file as KIND says, with the journeys' reader of the file.
damage() {
    python3 - "$@" <<'PYTHON'
import sys
from kavfile import KavFile, LIVE_COUNT, TAIL, ANCHOR, DELETED, FIRST, LAST, TAGGED_DOCUMENT, TAGGED_NUMBER
kind, name = sys.argv[1:]
f = KavFile(name, write=True)
documents = f.live_documents()
first = [records[0] for records in documents]
assert f.live_count == len(documents) and all(f.first_line(d) == f"word d{n}" for n, d in enumerate(documents, 1))
if kind.startswith("count"):  # the header's count of live documents: none, one, one too few, two too many
    f.put(LIVE_COUNT, {"count0": 0, "count1": 1, "countlow": len(documents) - 1, "counthigh": len(documents) + 2}[kind])
elif kind == "lostlast":  # the 9th document's record has lost its "last record" flag
    assert len(documents[8]) == 1
    f.set_flags(first[8], FIRST)
elif kind == "lostfirst":  # the 3rd document's record has lost its "first record" flag
    f.set_flags(first[2], LAST)
elif kind == "phantomtail":  # the header's tail points inside the file, at no record
    tail = f.tail & ~0xFF
    assert 256 < tail < f.tail and tail not in f.chain()
    f.put(TAIL, tail)
elif kind == "headlate":  # the chain's head, the anchor's next link, names the 2nd document
    f.put(ANCHOR, first[1])
elif kind == "broken":  # the chain ends behind the 2nd document
    f.put(documents[1][-1], 0)
elif kind == "skipped":  # the 2nd document's next link names the 5th, and the links back still run through all
    f.put(documents[1][-1], first[4])
elif kind == "mixeddeleted":  # the last record of the last document, which has three, is flagged deleted
    assert len(documents[-1]) == 3
    f.set_flags(documents[-1][-1], f.flags(documents[-1][-1]) | DELETED)
elif kind == "prevloop":  # the first record's previous link leads to the 7th document
    f.set_previous(first[0], first[6])
elif kind.startswith("nextloop"):  # the last record's next link leads back to the 3rd, 200th or 390th document
    f.put(documents[-1][-1], first[int(kind[8:] or 3) - 1])
elif kind == "interleave":  # the records of the last two documents take turns in the chain
    a, b = documents[-2], documents[-1]
    assert len(a) >= 2 and len(b) >= 2
    order = [a[0], b[0], a[1], b[1]] + a[2:] + b[2:]
    previous, after = f.previous(a[0]), f.next(b[-1])
    for before, at in zip([previous] + order, order):
        f.put(before, at)
        f.set_previous(at, before)
    f.put(order[-1], after)
elif kind.startswith("tag"):  # the tag on the 11th document, numbered 11; then pointing inside it, into the header,
    f.put(TAGGED_DOCUMENT, {"tagmiddle": documents[10][1], "taginheader": 100}.get(kind, first[10]))  # or numbered past the count
    f.put(TAGGED_NUMBER, 50 if kind == "tagnumber" else 11)
    f.data[10] = 0x80  # and imports go behind the tagged document
else:
    assert kind == "sound", kind
f.save()
PYTHON
}

# walk FILE WAY: drives a station through one walk along the file, step by step, and holds each document that it shows
# against the sound file: the right document, numbered as it is there, never shown twice in one walk. Prints "asked"
# when the walk asked to pack the file before it showed anything wrong, and "silent" when it came to the end of the
# file without a word; fails when it showed something wrong first.
walk() {
    python3 - "$@" <<'PYTHON'
import json, subprocess, sys
from kavfile import KavFile
name, way = sys.argv[1:]
sound = KavFile(f"{name.split('-')[0]}.kav")
truth = [sound.first_line(records) for records in sound.live_documents()]

def trimmed(lines):
    while lines and not lines[-1]:
        lines = lines[:-1]
    return lines

# Each document's lines, by its first line.
whole_lines = {sound.first_line(records): trimmed([line for at in records for line in sound.lines(at)])
               for records in sound.live_documents()}
shown_lines = {}
station = subprocess.Popen(["kavrel-drive", "-", f"{name}.kav"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

def ask(what):
    station.stdin.write(f"print {what}\n")
    station.stdin.flush()
    line = station.stdout.readline()
    if not line:
        sys.exit(f"{name}, {way}: the station ended before 'print {what}'")
    return json.loads(line)

def step(line):
    """What the step shows: the question, the status line's first pane, or the document shown and its number."""
    station.stdin.write(line + "\n")
    box = ask("box")
    if box and "Pack now?" in box:
        return "asked"
    if box:
        sys.exit(f"{name}, {way}: {line} shows the box {box!r}")
    status, document = ask("status"), ask("document")
    shown_lines[(document or [""])[0]] = trimmed(document or [])
    return status[0], (document or [""])[0], status[1]

def packed():
    """Yes to the question: the Pack that follows gives back every document of the sound file, numbered. Where the
    records of two documents take turns, which nothing in the file can tell apart from a chain of short documents that
    have lost their flags, every record comes back, and those that begin no document begin one of their own."""
    station.stdin.write("press 6\n")
    if (ask("box") or "").startswith("File was corrupted"):
        station.stdin.write("press 1\n")
    count = int(ask("control 108"))
    station.stdin.write("press 2\n")
    documents = [step("command 2630")]
    while documents[-1][0] != "End of file" and len(documents) <= count:
        documents.append(step("command 2610"))
    kept = sorted(line for _, line, _ in documents[:-1])
    numbers = [number for _, _, number in documents[:-1]]
    whole = kept == sorted(truth) if "interleave" not in name else set(truth) <= set(kept)
    if not whole or numbers != [f"Doc {n} of {count}" for n in range(1, count + 1)]:
        sys.exit(f"{name}, {way}: after the Pack {list(zip(kept, numbers))}")
    cut = [line for line in kept if "interleave" not in name and shown_lines[line] != whole_lines[line]]
    if cut:
        sys.exit(f"{name}, {way}: after the Pack these are not whole: {cut}")

seen = set()
def judge(shown):
    """Whether the walk goes on: a document shown is held against the sound file."""
    if shown == "asked":
        packed()
        print("asked")
        return False
    status, line, number = shown
    if status in ("End of file", "Beginning of file", "End of Search"):
        print("silent")
        return False
    right = f"Doc {truth.index(line) + 1} of " if line in truth else None
    if not right or not number.startswith(right) or line in seen:
        sys.exit(f"{name}, {way}: shows {line!r} as {number!r}, before any question (seen: {len(seen)})")
    seen.add(line)
    return True

if way == "next":
    steps = ["command 2630"] + ["command 2610"] * (len(truth) + 3)
elif way == "previous":
    steps = ["command 2640"] + ["command 2620"] * (len(truth) + 3)
elif way == "last":
    steps = ["command 2640", "command 2610"]
elif way == "search":
    steps = ["search word"] + ["press 200"] * (len(truth) + 3)
elif way == "lastword":  # a word of the last document alone
    steps = [f"search d{len(truth)}"] + ["press 200"] * 3
elif way == "tagged":  # Go To Tagged: what it shows is printed, as "line|number"
    steps = []
    shown = step("command 2650")
    if shown == "asked":
        packed()
    print(shown if shown == "asked" else f"{shown[1]}|{shown[2]}")
    way = "shown"
elif way == "import":  # an import behind the tagged document: what it ends with is printed
    steps = []
    shown = step("command 1800\nset 1152 imported.txt\npress 1")
    if shown == "asked":
        packed()
    print(shown if shown == "asked" else ask("dialog"))
    way = "shown"
# The file may be questioned as it opens, before any walk.
opened = ask("box")
if opened and "Pack now?" in opened:
    steps, way = [], "asked"
    packed()
    print("asked")
for line in steps if way != "tally" else []:
    if not judge(step(line)):
        break
else:
    if way == "tally":
        station.stdin.write("search {TALLY}\n")
        box = ask("box")
        if box and "Pack now?" in box:
            packed()
            print("asked")
        elif ask("document") == [f"{len(truth)} "]:
            print("silent")
        else:
            sys.exit(f"{name}, tally: counts {ask('document')} before any question")
    elif way not in ("asked", "shown"):
        sys.exit(f"{name}, {way}: the walk never ended")
station.stdin.close()
station.wait()
PYTHON
}

# Each kind of damage × each walk; every row is run, and those that fail are listed. The first row is the sound file,
# which no walk may question.
failed=()
for way in next previous last tally search; do
    cp top.kav top-sound.kav
    said=$(walk top-sound "$way" 2>&1) || true
    [[ $said == silent ]] || failed+=("added at the top, $way: $said")
done
for kind in sound count0 count1 countlow counthigh lostlast lostfirst phantomtail headlate broken skipped mixeddeleted \
    prevloop nextloop interleave nextloop200 nextloop390; do
    file=twelve
    [[ $kind == nextloop?* ]] && file=many
    [[ $kind == sound ]] && expected=silent || expected=asked
    ways="next previous last tally search"
    [[ $file == many ]] && ways="next search"  # the long circles: those that step round them
    for way in $ways; do
        cp $file.kav "$file-$kind.kav"
        damage "$kind" "$file-$kind.kav"
        said=$(walk "$file-$kind" "$way" 2>&1) || true
        [[ $said == "$expected" ]] || failed+=("$kind, $way: $said")
    done
done
# The tag names a document by the address of its first record, and the header keeps its number: a tag that names no
# document is said, before Go To Tagged shows it or an import goes behind it, and the number shown is the document's
# place, whatever number the header keeps.
echo "imported" >imported.txt
for kind in tagged tagmiddle taginheader tagnumber; do
    case $kind in
        tagged | tagnumber) expected="word d11|Doc 11 of 12" imported="Import Completed" ;;
        *) expected=asked imported=asked ;;
    esac
    for way in tagged import; do
        cp twelve.kav "twelve-$kind.kav"
        damage "$kind" "twelve-$kind.kav"
        said=$(walk "twelve-$kind" $way 2>&1) || true
        [[ $way == tagged && $said == "$expected" || $way == import && $said == "$imported" ]] ||
            failed+=("$kind, $way: $said")
    done
done
# A search that the word index leads passes over the documents that do not have the word, and judges each step all the
# same. The index is built on the sound file, and the damage done behind its back.
mkdir -p indexed/kavrel
printf '[Kavrel]\nIndex Set=index\n' >indexed/kavrel/KAVREL.INI
for file in twelve many; do
    cp $file.kav $file-index.kav
    XDG_CONFIG_HOME=$PWD/indexed kavrel-drive - $file-index.kav <<<'command 1927'
    touch -r $file-index.kav $file-index.time
done
for kind in sound interleave nextloop lostlast nextloop200; do
    file=twelve
    [[ $kind == nextloop?* ]] && file=many
    [[ $kind == sound ]] && expected=silent || expected=asked
    ways="search lastword"
    [[ $file == many ]] && ways=search
    for way in $ways; do
        for index in $file-index.{kav,idx,dta}; do cp "$index" "${index/-index/-indexed-$kind}"; done
        damage "$kind" "$file-indexed-$kind.kav"
        touch -r $file-index.time "$file-indexed-$kind.kav"
        said=$(XDG_CONFIG_HOME=$PWD/indexed walk "$file-indexed-$kind" "$way" 2>&1) || true
        [[ $said == "$expected" ]] || failed+=("$kind with the index, $way: $said")
    done
done

# Two stations on a sound file: while Bob adds a document and then deletes one, Ann's walks see no damage, and count
# what the file holds after each change.
sees() {
    printf 'command 2630\n'
    for _ in $(seq "$1"); do echo 'command 2610'; done
    printf 'expect box null\nexpect pane 0 "End of file"\ncommand 2640\nexpect box null\nexpect pane 1 "Doc %s of %s"\n' "$1" "$1"
    printf 'command 2620\nexpect box null\nsearch {TALLY}\nexpect box null\nexpect document ["%s "]\ncommand 1300\npress 6\n' "$1"
}
cp twelve.kav shared.kav
station ann shared.kav <<END &
$(await bob-added)
$(sees 13)
shell touch ann-counted
$(await bob-deleted)
$(sees 12)
shell touch ann-done
END
ann=$!
station bob shared.kav <<END
command 4050
type added
command 1400
shell touch bob-added
$(await ann-counted)
command 2630
command 2610
command 4150
press 6
shell touch bob-deleted
$(await ann-done)
END
wait $ann || failed+=("two stations: Ann was asked, or counted wrong")

printf '%s\n' "${failed[@]}" >&2
((${#failed[@]} == 0))
