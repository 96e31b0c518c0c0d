# A station without the edit password writes nothing of what others stored: not by a rebuild, nor by the header's
# tag, current record or settings. Ann, who has the password, deletes a document, which she could still undelete; then
# Bob, who answers No to updating, tries each route on a copy of the file. Each copy is compared with the file before,
# byte for byte, allowing only the documents that Bob added.

source "$SOURCE/tests/support/steps.sh"
edit_protected_sample base.kav

station ann base.kav <<'END'
contains box Updating
press 6
type key\n
command 4050
type gone soon
command 1400
command 2630
command 4200
command 2640
command 1800
press 1202
press 110
set 112 =====
press 1
press 2
command 4150
expect box "Are you sure you want to Delete this Document?"
press 6
END

# compare.py BEFORE AFTER [TEXT...]: fails unless AFTER is BEFORE byte for byte, except that it may hold new documents
# with these texts, one each, behind BEFORE's end; what adding them changes in the header's shared fields and in the
# links of the documents beside them may change too.
# compare.py --settings BEFORE AFTER: for a file that was packed, which moves everything: fails unless the settings of
# the header and the text of the tagged document are as they were.
export PYTHONPATH=$SOURCE/tests/support
cat >compare.py <<'PY'
import sys
from kavfile import (KavFile, changed_bytes, header_span, links, named, next_link, ANCHOR, BOOKMARK_DIRECTORY, DATA_ENTRY,
                     DEFAULT_FONT, DOCUMENT_COUNTER, ENTRY_FORM_CHAIN, FONT_TABLE, FONT_TABLE_SIZE, IMPORT_DELIMITER,
                     LINE_MARGINS, LIVE_COUNT, LOCK_PASSWORD_SET, NEXT_FREE, OBJECT_NAME_COUNTER, OBJECTS_STORED,
                     PICTURES_STORED, POINT_SIZE, REPORT_CHAIN, STORED_VALUE, TAGGED_DOCUMENT, TAIL)

settings_only = sys.argv[1] == "--settings"
names = sys.argv[2:4] if settings_only else sys.argv[1:3]
before, after = (KavFile(name) for name in names)
added = [] if settings_only else sys.argv[3:]
# Counts, chain heads, the chain's tail, the next free address, the table addresses and the anchor's next link.
shared = [header_span(field) for field in (REPORT_CHAIN, ENTRY_FORM_CHAIN, PICTURES_STORED, FONT_TABLE, FONT_TABLE_SIZE,
                                           DOCUMENT_COUNTER, OBJECTS_STORED, OBJECT_NAME_COUNTER, BOOKMARK_DIRECTORY,
                                           LIVE_COUNT, TAIL, NEXT_FREE)] + [next_link(ANCHOR)]


def fail(message):
    sys.exit("%s: %s" % (names[1], message))


def text(f, at):
    return "|".join(f.lines(at))


if settings_only:
    # All but addresses: the import and export settings, case, search and output settings, data entry and the rest.
    settings = [header_span(LOCK_PASSWORD_SET, STORED_VALUE), header_span(DEFAULT_FONT),
                header_span(DATA_ENTRY, POINT_SIZE), header_span(LINE_MARGINS, IMPORT_DELIMITER)]
    changed = changed_bytes(before, after, within=settings)
    if changed:
        fail("settings changed at %s: %s, was %s" % (named(changed), [after.data[at] for at in changed],
                                                     [before.data[at] for at in changed]))
    tagged = [text(f, f.field(TAGGED_DOCUMENT)) for f in (before, after)]
    if tagged[0] != tagged[1]:
        fail("tagged %r, was %r" % (tagged[1], tagged[0]))
    sys.exit(0)

size = len(before.data)
allowed = []
if added:  # adding documents rewrites the links of the documents beside them, and appends the new ones
    old = before.chain()
    allowed = shared + [links(at) for at in old] + [range(size, len(after.data))]
changed = changed_bytes(before, after, allowed)
if changed:
    fail("changed at %s, %d bytes long, was %d" % (named(changed[:12]), len(after.data), size))
if not added:
    sys.exit(0)
new = sorted(text(after, at) for at in after.chain() if at >= size)
if new != sorted(added) or not set(old) <= set(after.chain()):
    fail("documents added: %s" % new)
PY

# row [--settings] NAME [TEXT...]: runs Bob's steps on standard input on a fresh copy of the file (of $BASE where that
# is set), which then has to be as compare.py says.
row() {
    local settings= base=${BASE:-base.kav}
    [[ $1 == --settings ]] && settings=$1 && shift
    local name=$1
    shift
    cp "$base" "$name.kav"
    { printf 'contains box Updating\npress 7\n'; cat; } | station bob "$name.kav"
    python3 compare.py $settings "$base" "$name.kav" "$@"
}

recover() { printf 'command 1929\nset 1152 %s\npress 1\n' "$PWD/$1.kav"; }
refused='expect box "A file that is open for reading only cannot be rebuilt."'
# The steps by which Ann, who has the password, opens the file for updating.
updating() { printf 'contains box Updating\npress 6\ntype key\\n\n'; }
# page_header TEXT: the steps that make TEXT the file's page header.
page_header() { printf 'command 1600\npress 110\npress 119\nset 106 %s\npress 1\npress 2\n' "$1"; }

row recover_opened <<END
$(recover recover_opened)
$refused
press 1
END

row recover_after_add "bob one" <<END
command 4050
type bob one
command 1400
$(recover recover_after_add)
$refused
press 1
END

row recover_after_moving "bob one" <<END
command 4050
type bob one
command 1400
command 2620
command 2610
$(recover recover_after_moving)
$refused
press 1
END

row recover_after_form_add <<END
command 4100
type by form
$(recover recover_after_form_add)
$refused
press 1
END

printf 'imported\n' >more.txt
row recover_after_import "imported|" <<END
command 1800
set 1152 $PWD/more.txt
press 1
expect dialog "Import Completed"
press 2
$(recover recover_after_import)
$refused
press 1
END

row recover_in_entry_form <<END
command 2550
$(recover recover_in_entry_form)
$refused
press 1
END

# The tag is the station's own: it holds while the header is read again, as it is when the station moves on.
row tag <<'END'
command 2640
command 4200
command 2630
command 2650
expect document ["alpha tiger one"]
command 1300
END

# A Pack, which such a station may ask for, writes the file anew, but with the file's own settings and tag. The
# station's tag follows its document there.
row --settings pack <<'END'
command 2640
command 4200
command 6450
command 1930
expect control 2 "Close"
press 2
command 2630
command 2650
expect document ["alpha tiger one"]
command 1300
END

# The tag stays the station's own as a whole when another station tags a document meanwhile: Bob's tag and Ann's
# earlier one differ in their first byte only, and Ann's new one in the second too.
bruno='["Name[ Bruno Ferri", "City[ Turin", "Amount[ 845.00", "Date[ 1-13-2025", "Note[ An oak table for eight, with two leaves. Delivered by van."]'
cp base.kav retag.kav
station ann retag.kav <<END &
$(await bob-tagged)
$(updating)
command 2640
command 4200
shell touch ann-tagged
END
ann=$!
station bob retag.kav <<END
contains box Updating
press 7
command 2630
command 2610
command 4200
shell touch bob-tagged
$(await ann-tagged)
command 2630
command 2650
expect document $bruno
END
wait $ann

row tag_in_entry_form <<'END'
command 2550
post 4200
post 2630
post 2610
post 4200
command 2550
command 1300
END

row import_options_in_entry_form <<'END'
command 2550
post 1800
press 1202
press 107
press 1
press 2
command 2550
command 1300
END

# The text that ends a document in imports is stored in a record of its own, which a shorter text would overwrite.
row delimiter_in_entry_form <<'END'
command 2550
post 1800
press 1202
press 110
set 112 ab
press 1
press 2
command 2550
command 1300
END

# A report chain whose last record leads back to itself, which a walk of the chain mends where it may write. Bob may
# write while he adds a document, but the mending is not his to do.
cp base.kav looped.kav
python3 - <<'PY'
from kavfile import KavFile, REPORT_CHAIN
f = KavFile("looped.kav", write=True)
last = f.chain(f.field(REPORT_CHAIN))[-1]
f.put(last, last)
f.save()
PY
BASE=looped.kav row report_chain_while_adding <<'END'
command 4050
command 7100
expect dialog "Run Report"
press 2
command 1300
END

# The number that requests keep with the file is the station's own too, also while it may write for what it adds.
row stored_number_while_adding <<'END'
command 4050
search 5 -> ?
press 1
command 1300
END

# The page header that Bob read when he opened the file is not his to store, though closing the file while he edits
# the entry form would: here Ann changes it meanwhile, and Bob's close leaves it as she stored it.
cp base.kav paged.kav
station ann paged.kav <<END
$(updating)
$(page_header Old)
END
station ann paged.kav <<END &
$(await bob-open)
$(updating)
$(page_header "A header that Ann wrote later")
command 1300
shell cp paged.kav paged-by-ann.kav
shell touch ann-closed
END
ann=$!
station bob paged.kav <<END
contains box Updating
press 7
shell touch bob-open
$(await ann-closed)
command 2550
command 1300
END
wait $ann
python3 compare.py paged-by-ann.kav paged.kav

row close_unsaved <<'END'
command 4050
type bob two
command 1300
expect box "Save changes to document?"
press 7
END

# What ends a document in its imports is its own choice too, and holds for them.
printf 'one\n--\ntwo\n' >two.txt
row import_with_own_delimiter "one|" "--|two|" <<END
command 1800
press 1202
press 110
set 112 --
press 1
set 1152 $PWD/two.txt
press 1
expect dialog "Import Completed"
press 2
command 1300
END

row import "imported|" <<END
command 1800
set 1152 $PWD/more.txt
press 1
expect dialog "Import Completed"
press 2
command 1300
END
