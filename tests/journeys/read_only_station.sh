# A station without the edit password may add documents to a shared file and edit its entry form, and change nothing
# else in it: neither what the other station stored, nor the passwords, the scrambling, the settings or the reports. It
# tries while its new document is open, after it is stored, and while it edits the entry form; the settings that it
# chooses for its own work stay its own. The file is read afterwards by a reader of its own.

source "$SOURCE/tests/support/steps.sh"
edit_protected_sample shared.kav

# read.py FILE: what the file holds, apart from what adding documents changes in its header: the passwords and the
# scrambling flag, the settings, the reports, the entry form, and every document with its flags, one a line.
cat >read.py <<'PY'
import struct, sys

data = open(sys.argv[1], "rb").read()
scrambled = data[9] == 1


def at(address, length):
    raw = data[address:address + length]
    return bytes(b ^ ((address + i) & 0xFF) for i, b in enumerate(raw)) if scrambled else raw


def record(address):
    next_, previous, flags = struct.unpack("<IIB", at(address, 9))
    text = bytearray()
    for byte in at(address + 9, 1620):
        if byte == 0:
            break
        if byte == 28:
            text += b"|"
        elif 2 <= byte <= 26:
            text += b" " * byte
        elif byte != 1:
            text.append(byte)
    return next_, flags, bytes(text).replace(b"\x1b", b"~")


def chain(first):
    texts, seen, address = [], set(), first
    while address and address not in seen:
        seen.add(address)
        address, flags, text = record(address)
        texts.append("%02x %s" % (flags & 0x0B, text.decode("cp1252")))
    return texts


header = data[:246]
print("passwords and scrambling", header[7:10].hex(), header[41:57].hex())
print("settings", header[10:41].hex(), header[57:65].hex(), header[101:213].hex())
print("reports", chain(struct.unpack_from("<I", header, 65)[0]))
print("entry form", chain(struct.unpack_from("<I", header, 69)[0]))
for text in chain(struct.unpack_from("<I", data, 246)[0]):
    print("document", text)
PY
python3 read.py shared.kav >before.txt
grep -q 'alpha tiger one' before.txt

# tries: every command that would change what is stored, greyed, and sent all the same.
tries() {
    for id in 3350 5750 1600 6500 5650 5800 7050 7200 4155 2340 1500; do
        printf 'expect enabled %s false\npost %s\nexpect dialog null\nexpect box null\n' $id $id
    done
}

# own_settings: the settings that a station chooses for its own work, which stay its own: the case of its searches and
# what its export takes.
own_settings() {
    printf 'command 6450\ncommand 1901\nexpect dialog "Export - Current Document"\npress 2\n'
}

# What a station imports into a file that it holds read-only goes in as a new document, and the field recognition that
# the import options may ask for does not follow it: that would set the file's field character.
printf 'imported\n' >more.txt
automatic_field_recognition=115

# The requests that change documents, typed into the command line: Replace and Delete.
replaces='search {NOP} tiger -> cat'
deletes='search repair {DELETE} {NOP}'

station ann shared.kav <<END &
contains box Updating
press 6
type key\n
shell touch ann-open
$(await bob-saved)
command 2640
expect document ["bob one"]
# Bob may no longer change what he stored, so he keeps no lock on it either.
timer 3
lacks status locked
END
ann=$!

# Bob adds and stores while Ann has the file open, then goes on alone, so that the file would be his to have alone.
station bob shared.kav <<END &
$(await ann-open)
contains box Updating
press 7
command 4050
type bob one
command 1400
expect pane 0 "Document saved"
shell touch bob-saved
$(await ann-gone)
command 4050
$(own_settings)
type bob two
$(tries)
$replaces
expect box "Save changes to document?"
press 7
expect box "No matches found"
press 1
command 4050
type bob three
$deletes
expect box "Save changes to document?"
press 7
expect box "No matches found"
press 1
command 4050
type bob four
command 1400
$(tries)
$replaces
expect box "No matches found"
press 1
$deletes
expect box "No matches found"
press 1
command 2550
expect pane 0 "Edit Entry Form of current file"
key Ctrl+End
type  by bob
$(tries)
command 6450
command 2550
expect dialog "Save"
press 6
expect pane 0 "Ready..."
command 1800
press 1202
press $automatic_field_recognition
press 1
set 1152 $PWD/more.txt
press 1
expect dialog "Import Completed"
press 2
expect dialog null
END
bob=$!
wait $ann
touch ann-gone
wait $bob

python3 read.py shared.kav >after.txt
grep -v -x -e 'document 0a bob one' -e 'document 0a bob four' -e 'document 0a imported|' -e 'entry form .*' after.txt |
    diff <(grep -v -x 'entry form .*' before.txt) -
grep -q -x 'document 0a bob one' after.txt
grep -q -x 'document 0a bob four' after.txt
grep -q -x 'document 0a imported|' after.txt
grep -q -x "entry form \\['0a Name.*Note\\[ *by bob'\\]" after.txt
