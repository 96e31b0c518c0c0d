# A count in a shared file meets each document once, while another station grows documents around the place that the
# count's walk has come to, so that their records move to the end of the file and records are added behind them. The
# walk reads ahead a window at a time, and so meets some of them as they were before and others as they are now.
source "$SOURCE/tests/support/steps.sh"
python3 -c "
import random; r = random.Random(5)
open('docs.txt', 'w').write(''.join('doc %d %s\nAmount[ 1\n\n' % (i, 'word ' * r.randint(1, 300)) for i in range(400)))"
{ new_file shared.kav; blank_lines_apart; printf 'command 1800\nset 1152 docs.txt\npress 1\npress 2\n'; } | kavrel-drive -
# With data entry off, Ctrl+End takes the caret to the end of the text rather than keeping it in a field's value.
kav() { PYTHONPATH=$SOURCE/tests/support python3 -c "import kavfile; f = kavfile.KavFile('shared.kav', write=True); $1"; }
kav "f.write(kavfile.DATA_ENTRY, b'\\0'); f.save()"
imported=$(kav "print(f.next_free)")
grown=$(printf 'grow %.0s' $(seq 400))

# count REQUEST: runs the request on one station, which stops at its tenth pump, some eighty documents in, while
# another station grows the documents from the 78th to the 92nd, each to more than a record; prints what it found.
count() {
    rm -f ann.paused bob.done
    {
        echo "search $1"
        for _ in $(seq 10); do echo "during shell true"; done
        echo "during shell touch ann.paused; timeout 900 sh -c 'until [ -e bob.done ]; do sleep 0.01; done'"
        echo "print document"
    } | station ann shared.kav >ann.out &
    local ann=$!
    {
        await ann.paused
        # After a search the focus stays in the command-line bar: a click puts it in the document.
        for number in $(seq 78 92); do
            printf 'search %s\nclick 50 50\nkey Ctrl+End\ntype \\n%s\ncommand 1400\nexpect pane 0 "Document saved"\n' "$number" "$grown"
        done
        echo "shell touch bob.done"
    } | station bob shared.kav
    wait $ann
    cat ann.out
}
same "$(count 'doc {TALLY}')" '["400 "]'
same "$(count 'doc {TOTAL Amount[}')" '["400.00 "]'
# Each grown document has grown past a record, into records beyond where the imported documents ended.
kav "
moved = [i for i, records in enumerate(f.live_documents()) if len(records) > 1 and records[-1] >= $imported]
assert moved == list(range(78, 93)), moved"
