# Printing documents to PDF files, which are then read back.
source "$SOURCE/tests/support/steps.sh"

pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
text() { pdftotext -layout "$@" - | tr -d '\f' | sed 's/^ *//; /^$/d'; }

# The steps that accept the Print dialog and name the file.
to() { printf 'press 1\nset 1152 %s\npress 1\n' "$1"; }

cat >script <<END
command 1100
set 1152 notes.kav
press 1
key Delete
type $(printf 'word%s ' $(seq 60))end\n$(printf 'line %s\\n' $(seq 70))last
command 1600
press 119
set 106 Page ^P of ^N
press 1
press 1
command 1400
print document
command 1700
expect control 1153 "2"
$(to whole)
command 1700
press 1058
set 1152 2
set 1154 3
$(to second)
command 1700
press 1058
set 1152 3
set 1153 9
$(to none)
expect box "Nothing was printed: the document ends on page 2."
press 1

command 4050
type short note
command 1400
command 1700
press 1057
$(to selected)
press 432
set 301 short
press 1
press 1
command 1700
press 1060
$(to all)
contains document word1

# Whatever goes wrong, the document, its unsaved change and its caret stay.
command 4050
type ac
key Left
command 1700
press 2
command 1700
$(to aborted)
during press 1
command 1700
press 1
set 1152 failed
fault always 0
press 1
contains box failed.pdf could not be written
fault none
press 1
type b
expect document ["abc"]
command 1700
press 1060
$(to aborted)
press 6
during press 1
expect dialog null
type -
expect document ["ab-c"]
command 1400
command 1700
press 1057
$(to none)
press 432
set 301 nowhere
press 1
press 1
expect box "No matches found"
press 1
type +
command 1400
restart notes.kav
search ab-+c
expect document ["ab-+c"]
END
kavrel-drive script >shown.json

same "$(pages whole.pdf)" 2
same "$(text -l 1 whole.pdf | sed -n 1p)" "Page 1 of 2"
same "$(text -f 2 whole.pdf | sed -n 1p)" "Page 2 of 2"
diff <(text whole.pdf | grep -v '^Page') <(python3 -c 'import json; print("\n".join(map(str.strip, json.load(open("shown.json")))))')

same "$(pages second.pdf)" 3
diff <(text -f 3 second.pdf) <(text -f 2 whole.pdf)
same "$(text selected.pdf)" "short note"
diff <(text all.pdf) <(text whole.pdf && echo "short note")
same "$(echo *.pdf*)" "all.pdf second.pdf selected.pdf whole.pdf"
