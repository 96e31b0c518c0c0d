# What a station says about the chain of a shared file holds for the file as it is when it says it: another station's
# Delete while a search runs, or one that died half way, is not covered by a verdict from before, nor by a count that
# the search gathered as it went. Each station's answer is that of a station that opens the file afresh.
source "$SOURCE/tests/support/steps.sh"
export PYTHONPATH=$SOURCE/tests/support

# fresh FILE: what a station that has just opened the file says to Last: a box, or null.
fresh() { printf 'command 2640\nprint box\n' | station fresh "$1"; }

# A search runs while another station deletes a document that it has passed, in a file that counts one document too
# many: the walk meets as many as the header counts by then, and yet the file holds one fewer. The search pumps every
# few documents, and stops at its tenth pump for the other station.
seq 400 | sed 's/^/note /; G' >notes.txt
{ new_file counted.kav; blank_lines_apart; printf 'command 1800\nset 1152 notes.txt\npress 1\npress 2\n'; } | kavrel-drive -
python3 -c "from kavfile import KavFile, LIVE_COUNT; f = KavFile('counted.kav', write=True); f.put(LIVE_COUNT, 401); f.save()"
{
    echo "search zzz"
    for _ in $(seq 10); do echo "during shell true"; done
    echo "during shell touch ann.paused; timeout 30 sh -c 'until [ -e bob.done ]; do sleep 0.01; done'"
    echo "print box"
} | station ann counted.kav >ann.out &
ann=$!
{ await ann.paused; printf 'command 2630\ncommand 4150\npress 6\nshell touch bob.done\n'; } | station bob counted.kav
wait $ann
same "$(cat ann.out)" "$(fresh counted.kav)"
grep -q "Pack now?" ann.out

# A station dies deleting, at each of its writes in turn (one of them falls after the flag and before the count): the
# station that judged the chain before says what a fresh one says.
seq 3 | sed 's/^/note /; G' >three.txt
{ new_file three.kav; blank_lines_apart; printf 'command 1800\nset 1152 three.txt\npress 1\npress 2\n'; } | kavrel-drive -
for writes in $(seq 0 8); do
    cp three.kav died.kav
    rm -f ann.judged bob.died
    {
        printf 'command 2640\nexpect pane 1 "Doc 3 of 3"\nshell touch ann.judged\n'
        echo "shell timeout 30 sh -c 'until [ -e bob.died ]; do sleep 0.01; done'"
        printf 'command 2640\nprint box\n'
    } | station ann died.kav >ann.out &
    ann=$!
    status=0
    { await ann.judged; printf 'command 2630\nfault die %s\ncommand 4150\npress 6\n' "$writes"; } |
        station bob died.kav 2>/dev/null || status=$?
    touch bob.died
    wait $ann
    same "$(cat ann.out)" "$(fresh died.kav)"
    [ "$status" = 137 ] || break
done
[ "$writes" -ge 2 ]
