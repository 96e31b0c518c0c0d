# A letter gets its header in the designer, and is printed both directly and from its preview.
source "$SOURCE/tests/support/steps.sh"

kavrel-drive - <<'END'
command 1100
set 1152 people.kav
press 1
key Delete
type Name[Ann]
command 1400
command 4050
type Name[Bob]
command 1400
command 7292
set 430 Hello
press 102
type Name[
command 7596
expect usable 105 false
set 106 Sheet ^P of ^N
press 1
expect document ["Sheet ^P of ^N", "^Body", "Name["]
command 7292
contains box Save Letter:
press 6
command 7296
press 2
command 1700
expect dialog "Print"
expect checked 1059 false
press 2
command 7296
press 103
set 1152 direct
press 1
expect document ["Name[Ann]"]
command 7294
press 103
contains document Sheet 1 of 1
command 1700
press 1
set 1152 preview
press 1
contains document Sheet 1 of 1
END

for file in direct preview; do
    same "$(pdftotext -layout $file.pdf - | tr '\f' '|' | xargs)" "Sheet 1 of 2 Ann |Sheet 2 of 2 Bob |"
done
