# A file at the largest size that a Kavrel file can have: what would take it past that says so, rather than that the
# disk is full, and the file keeps all that it held, soundly. The file is made that large with a hole, which costs no
# disk, and is read afterwards by a reader of its own.
source "$SOURCE/tests/support/steps.sh"

# grow FILE SLACK: makes the file end SLACK bytes short of the largest size, as if documents filled the space between.
grow() {
    python3 - "$@" <<'PY'
import os, struct, sys
path, slack = sys.argv[1], int(sys.argv[2])
size = 0x7FFFFFFF - slack
assert os.path.getsize(path) <= size
with open(path, 'r+b') as f:
    f.truncate(size)
    f.seek(241)
    f.write(struct.pack('<I', size))
PY
}

# documents FILE: the first line of each live document, one a line, once the file is found sound: its length is the
# header's next free address, within the largest size, and every document runs whole from a first to a last record.
documents() {
    python3 - "$1" <<'PY'
import struct, sys
with open(sys.argv[1], 'rb') as f:
    size = f.seek(0, 2)
    f.seek(0)
    head = f.read(256)
    assert struct.unpack_from('<I', head, 241)[0] == size <= 0x7FFFFFFF, size
    at, inside = struct.unpack_from('<I', head, 246)[0], False
    while at:
        assert 256 <= at < size, at
        f.seek(at)
        record = f.read(1629)
        at, flags = struct.unpack_from('<I', record)[0], record[8]
        text = record[9:record.index(0, 9)].replace(b'\x01', b'')
        assert inside != bool(flags & 0x02), hex(flags)
        inside = not flags & 0x08
        if flags & 0x02 and not flags & 0x01:
            print(text.split(b'\x1c')[0].decode('cp1252'))
    assert not inside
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
