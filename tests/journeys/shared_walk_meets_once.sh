# A count in a shared file meets each document once, while another station grows documents around the place that the
# count's walk has come to, so that their records move to the end of the file and records are added behind them. The
# walk reads ahead a window at a time, and so meets some of them as they were before and others as they are now.
source "$SOURCE/tests/support/steps.sh"
python3 -c "
import random; r = random.Random(5)
open('docs.txt', 'w').write(''.join('doc %d %s\nAmount[ 1\n\n' % (i, 'word ' * r.randint(1, 300)) for i in range(400)))"
{ new_file shared.kav; blank_lines_apart; printf 'command 1800\nset 1152 docs.txt\npress 1\npress 2\n'; } | kavrel-drive -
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
        for number in $(seq 78 92); do printf 'search %s\nkey Ctrl+Home\ntype %s\\n\nkey Ctrl+S\npress 2\n' "$number" "$grown"; done
        echo "shell touch bob.done"
    } | station bob shared.kav
    wait $ann
    cat ann.out
}
same "$(count 'doc {TALLY}')" '["400 "]'
same "$(count 'doc {TOTAL Amount[}')" '["400.00 "]'
