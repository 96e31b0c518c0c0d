# Two stations import into one shared file at the same time, and neither loses a document.
# Each reads its own copy: an import has its source file to itself, so one file would keep the other station waiting.
seq 30000 | sed G > numbers.txt
cp numbers.txt ann.txt && cp numbers.txt bob.txt

source "$SOURCE/tests/support/steps.sh"
{ new_file shared.kav; blank_lines_apart; } | kavrel-drive -

# importer NAME OTHER: a station that imports its own copy as soon as the other station is ready too.
importer() {
    station "$1" shared.kav <<DRIVE
command 1800
set 1152 $1.txt
shell touch $1.ready; timeout 30 sh -c 'until [ -e $2.ready ]; do sleep 0.01; done'
press 1
expect dialog "Import Completed"
press 2
DRIVE
}
importer ann bob &
importer bob ann
wait $!

kavrel-drive - shared.kav <<'DRIVE'
command 2640
expect pane 1 "Doc 60000 of 60000"
expect document ["30000"]
DRIVE
