# A script on standard input, as a pipe gives it, does a step during long work just as a script in a file does.
source "$SOURCE/tests/support/steps.sh"
seq 3 >numbers.txt
{
    new_file notes.kav
    printf 'command 1800\nset 1152 numbers.txt\npress 1\nduring press 2\nexpect box "Import Aborted"\npress 1\n'
    printf 'expect control 2 "Close"\npress 2\nexpect pane 1 "Doc 1 of 1"\n'
} | kavrel-drive -
