# Two stations that set bookmarks in one file at the same time lose none of them.
source "$SOURCE/tests/support/steps.sh"
{ new_file shared.kav; printf 'type one\ncommand 1400\n'; } | kavrel-drive -

# marker NAME: a station that adds nine documents and sets a bookmark in each, as soon as the other station is ready.
marker() {
    {
        echo "shell touch $1/ready; timeout 30 sh -c 'until [ -e ann/ready -a -e bob/ready ]; do sleep 0.02; done'"
        for n in $(seq 9); do
            printf 'command 4050\ntype in %s\ncommand 1400\n' "$1$n"
            printf 'command 4201\nset 101 %s\npress 1\ncommand 1400\n' "$1$n"
        done
    } | station "$1" shared.kav
}

marker ann &
marker bob
wait $!

row=0
for name in {ann,bob}{1..9}; do
    printf 'command 2655\nselect 101 %s\npress 1\nexpect document ["in %s"]\n' $((row++)) "$name"
done | kavrel-drive - shared.kav
