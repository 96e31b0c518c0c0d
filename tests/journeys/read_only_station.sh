# A station without the edit password may add documents to a shared file and edit its entry form, and change nothing
# else in it: neither what the other station stored, nor the passwords, the scrambling, the settings or the reports. It
# tries while its new document is open, after it is stored, and while it edits the entry form; the settings that it
# chooses for its own work stay its own. The file is read afterwards by the journeys' reader of the file.

source "$SOURCE/tests/support/steps.sh"
edit_protected_sample shared.kav

# read.py FILE: what the file holds, apart from what adding documents changes in its header: the passwords and the
# scrambling flag, the settings, the reports, the entry form, and every document with its flags, one a line.
export PYTHONPATH=$SOURCE/tests/support
cat >read.py <<'PY'
import sys
from kavfile import (KavFile, DELETED, FIRST, LAST, LOCK_PASSWORD_SET, SCRAMBLED, EDIT_PASSWORD, LOCK_PASSWORD, IMPORTS_GO,
                     OUTPUT_MARGINS, STORED_VALUE, PAGE_HEADER, RESERVED_FLAGS, REPORT_CHAIN, ENTRY_FORM_CHAIN)

f = KavFile(sys.argv[1])


def chain(first):
    return ["%02x %s" % (f.flags(at) & (DELETED | FIRST | LAST), "|".join(f.lines(at))) for at in f.chain(first)]


print("passwords and scrambling", f.header(LOCK_PASSWORD_SET, SCRAMBLED).hex(),
      f.header(EDIT_PASSWORD, LOCK_PASSWORD).hex())
print("settings", f.header(IMPORTS_GO, OUTPUT_MARGINS).hex(), f.header(STORED_VALUE).hex(),
      f.header(PAGE_HEADER, RESERVED_FLAGS).hex())
print("reports", chain(f.field(REPORT_CHAIN)))
print("entry form", chain(f.field(ENTRY_FORM_CHAIN)))
for text in chain(None):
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
