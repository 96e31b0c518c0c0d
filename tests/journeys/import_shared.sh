# Two stations import into one shared file at the same time, and neither loses a document.
# Each reads its own copy: an import has its source file to itself, so one file would keep the other station waiting.
seq 6 | sed G > numbers.txt
cp numbers.txt ann.txt && cp numbers.txt bob.txt

source "$SOURCE/tests/support/steps.sh"
{ new_file shared.kav; blank_lines_apart; } | kavrel-drive -

# importer NAME OTHER: a station that imports its own copy in step with the other station: at each pump of the work,
# which comes at each line that it reads, it waits until the other has come as far.
importer() {
    {
        printf 'command 1800\nset 1152 %s.txt\npress 1\n' "$1"
        for line in $(seq 12); do
            echo "during shell touch $1.$line; timeout 30 sh -c 'until [ -e $2.$line ]; do sleep 0.01; done'"
        done
        printf 'expect dialog "Import Completed"\npress 2\n'
    } | station "$1" shared.kav
}
importer ann bob &
importer bob ann
wait $!

kavrel-drive - shared.kav <<'DRIVE'
command 2640
expect pane 1 "Doc 12 of 12"
expect document ["6"]
DRIVE
