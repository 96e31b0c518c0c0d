# A file at the largest size that a Kavrel file can have: what would take it past that says so, rather than that the
# disk is full, and the file keeps all that it held, soundly. The file is made that large with a hole, which costs no
# disk, and is read afterwards by the journeys' reader of the file.
source "$SOURCE/tests/support/steps.sh"

export PYTHONPATH=$SOURCE/tests/support

# grow FILE SLACK: makes the file end SLACK bytes short of the largest size, as if documents filled the space between.
grow() {
    python3 - "$@" <<'PY'
import os, sys
from kavfile import KavFile, NEXT_FREE
path, slack = sys.argv[1], int(sys.argv[2])
size = 0x7FFFFFFF - slack
assert os.path.getsize(path) <= size
os.truncate(path, size)
f = KavFile(path, write=True)
f.put(NEXT_FREE, size)
f.save()
PY
}

# documents FILE: the first line of each live document, one a line, once the file is found sound: its length is the
# header's next free address, within the largest size, and every document runs whole from a first to a last record.
documents() {
    python3 - "$1" <<'PY'
import os, sys
from kavfile import KavFile, FIRST, LAST
f = KavFile(sys.argv[1])
size = os.path.getsize(sys.argv[1])
assert f.next_free == size <= 0x7FFFFFFF, size
inside = False
for at in f.chain():
    flags = f.flags(at)
    assert inside != bool(flags & FIRST), hex(flags)
    inside = not flags & LAST
assert not inside
for records in f.live_documents():
    print(f.first_line(records))
PY
}

kavrel-drive - >/dev/null <<END
$(new_file big.kav)
$(blank_lines_apart)
key Delete
type kept
command 1400
END
python3 -c "print(''.join(f'document {n}, {\"words to fill a line \" * 10}\n\n' for n in range(1, 4001)), end='')" >import.txt

# An import stores what fits, in whole documents, and then says why it stopped.
limit="$PWD/big.kav has reached the largest size that a Kavrel file can have (2 GB). Nothing more was written to it;\
 all that it held before is kept.\n\nPack the file to reclaim the space of deleted documents, or start another file."
grow big.kav 600000
imported=$(kavrel-drive - big.kav <<END
command 1800
set 1152 import.txt
press 1
expect box "$limit"
press 1
expect box "Import Aborted"
press 1
print control 103
press 2
END
)
imported=${imported//\"/}
((imported > 0 && imported < 4000))
same "$(documents big.kav | cut -d, -f1)" "$(printf 'kept\n'; seq "$imported" | sed 's/^/document /')"
stored=$(documents big.kav)

# Saving a longer document and adding one say the same, and change nothing.
grow big.kav 1000
cp --sparse=always big.kav before
kavrel-drive - big.kav <<END
key End
type , and longer
command 1400
expect box "$limit"
press 1
lacks status Document saved
END
kavrel-drive - big.kav <<END
command 4050
type another
command 1400
expect box "$limit"
press 1
END
cmp big.kav before

# A Global Replace writes without that margin of a record, so it meets the limit only at the very end.
grow big.kav 10
cp --sparse=always big.kav before
kavrel-drive - big.kav <<END
search {NOP} kept -> [kept, and longer]
expect box "$limit"
press 1
END
cmp big.kav before
same "$(documents big.kav)" "$stored"
