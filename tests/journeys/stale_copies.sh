# What one station has read is no leave to overwrite what another stored since, and a file that is open for reading
# only is rebuilt by nobody: page texts, the tag's number, and Recover, each as rows on fresh copies.

source "$SOURCE/tests/support/steps.sh"

# The steps by which a station that has the password opens the file for updating.
updating() { printf 'contains box Updating\npress 6\ntype key\\n\n'; }
# page_text BUTTON TEXT: the steps that make TEXT the file's page header (119) or footer (129).
page_text() { printf 'command 1600\npress 110\npress %s\nset 106 %s\npress 1\npress 2\n' "$1" "$2"; }
# shows BUTTON TEXT: the steps that find TEXT as the file's page header or footer, shown to a station that opens it now.
shows() { printf 'command 1600\npress 110\npress %s\nexpect control 106 "%s"\npress 2\npress 2\n' "$1" "$2"; }

# ---- Page texts. Ann has read them when Bob stores a header; then she leaves the file, or changes what he did not.

edit_protected_sample paged.kav
page_row() {
    local name=$1
    cp "${BASE:-paged.kav}" "$name.kav"
    rm -f ann-open bob-stored
    station ann "$name.kav" <<END &
$(updating)
command 2640
shell touch ann-open
$(await bob-stored)
$(cat)
END
    local ann=$!
    station bob "$name.kav" <<END
$(updating)
$(await ann-open)
$(page_text 119 "HDR B stored")
command 1300
shell touch bob-stored
END
    wait $ann
    station cy "$name.kav" <<END
$(updating)
$(shows 119 "HDR B stored")
END
}

page_row exit <<<'command 1940'
page_row close <<<'command 1300'
page_row unchanged_header <<'END'
command 1600
press 110
press 119
expect control 106 "HDR B stored"
press 1
press 2
command 1300
END
page_row footer_only <<END
$(page_text 129 "FTR A")
command 1300
END
station cy footer_only.kav <<END
$(updating)
$(shows 129 "FTR A")
END

# Paper shows the page texts as the file holds them when the print starts, not as they were when the file was opened.
# printed NAME: the text of the PDF file that a print to NAME wrote, on one line.
printed() { pdftotext "$1.pdf" - | xargs; }
cp paged.kav file-pages.kav
station cy file-pages.kav <<END
$(updating)
command 1600
press 110
press 1
END
BASE=file-pages.kav page_row print <<'END'
command 1700
press 1
set 1152 printed-by-ann
press 1
END
same "$(printed printed-by-ann)" "HDR B stored alpha tiger one"

# So does a station without the password, which has no page texts of its own to show.
cp file-pages.kav read-only-print.kav
rm -f rita-open bob-stored
station rita read-only-print.kav <<END &
contains box Updating
press 7
command 2640
shell touch rita-open
$(await bob-stored)
command 1700
press 1
set 1152 printed-by-rita
press 1
END
rita=$!
station bob read-only-print.kav <<END
$(updating)
$(await rita-open)
$(page_text 119 "HDR B stored")
$(page_text 129 "FTR B stored")
command 1300
shell touch bob-stored
END
wait $rita
same "$(printed printed-by-rita)" "HDR B stored alpha tiger one FTR B stored"

# ---- The tag's number. Ann tags "doc two" of three, and new documents go to the top; Bob, without the password,
# adds one there, which makes the tagged document the third for everyone.

kavrel-drive - <<END
$(new_file tagged.kav)
type doc one
command 1400
command 4050
type doc two
command 1400
command 4050
type doc three
command 1400
command 6500
press 104
press 1
command 5750
press 120
type key\nkey\n\n
press 1
END
station ann tagged.kav <<END
$(updating)
command 2630
command 2610
command 4200
command 2650
expect pane 1 "Doc 2 of 3"
END
cp tagged.kav own-tag.kav

station bob tagged.kav <<'END'
contains box Updating
press 7
command 4050
type doc zero
command 1400
command 2650
expect document ["doc two"]
expect pane 1 "Doc 3 of 4"
command 2630
command 2610
command 2610
expect document ["doc two"]
expect pane 1 "Doc 3 of 4"
END
station ann tagged.kav <<END
$(updating)
command 2650
expect document ["doc two"]
expect pane 1 "Doc 3 of 4"
END

# Bob's own tag, on "doc three", moves on with what he adds, and so does Ann's in the file.
station bob own-tag.kav <<'END'
contains box Updating
press 7
command 2640
command 4200
command 4050
type doc zero
command 1400
command 2650
expect document ["doc three"]
expect pane 1 "Doc 4 of 4"
command 2630
command 2650
expect pane 1 "Doc 4 of 4"
END
station ann own-tag.kav <<END
$(updating)
command 2650
expect document ["doc two"]
expect pane 1 "Doc 3 of 4"
END

# What Ann adds in front of it moves Bob's own tag on: Go To Tagged shows the document's place as the file is now, not
# the number that he tagged it with. Ann's tag in the file moves on with what she adds.
rm -f bob-tagged ann-added
station bob own-tag.kav <<END &
contains box Updating
press 7
command 2640
command 4200
command 2650
expect pane 1 "Doc 4 of 4"
shell touch bob-tagged
$(await ann-added)
command 2650
expect document ["doc three"]
expect pane 1 "Doc 5 of 5"
command 2630
command 2650
expect document ["doc three"]
expect pane 1 "Doc 5 of 5"
END
bob=$!
station ann own-tag.kav <<END
$(updating)
$(await bob-tagged)
command 4050
type doc minus one
command 1400
command 2650
expect document ["doc two"]
expect pane 1 "Doc 4 of 5"
shell touch ann-added
END
wait $bob

# ---- Recover of a file that is opened for reading only is refused, and writes nothing: no backup, the same file.

cp "$BIN/Sample.kav" plain.kav
kavrel-drive - plain.kav <<'END'
command 2640
command 4150
expect box "Are you sure you want to Delete this Document?"
press 6
END
{ printf Kavrel; head -c 235 /dev/zero; printf '\000\001'; head -c 13 /dev/zero; } >old.kav
for file in plain.kav old.kav; do
    mkdir "rows-$file" && cp "$file" "rows-$file/before" && cp "$file" "rows-$file/$file"
    (
        cd "rows-$file"
        inode=$(stat -c %i "$file")
        kavrel-drive - <<END
command 1200
set 1152 $PWD/$file
press 1040
press 1
command 1929
set 1152 $PWD/$file
press 1
expect box "A file that is open for reading only cannot be rebuilt."
press 1
END
        cmp before "$file"
        same "$(stat -c %i "$file")" "$inode"
        same "$(ls | tr '\n' ' ')" "before $file "
    )
done
