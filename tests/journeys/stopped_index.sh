# Document > Index shows how far it has come and can be stopped. A stopped build leaves the index that was there, or
# none, never one of only some documents: the searches after it find what a scan of the file finds.
source "$SOURCE/tests/support/steps.sh"

mkdir -p .config/kavrel
printf '[Kavrel]\nIndex Set=index\n' >.config/kavrel/KAVREL.INI
# Every seventh of 60 documents holds "lime"; the others "plum".
for n in $(seq 60); do
    (( n % 7 )) && fruit=plum || fruit=lime
    printf 'Name[ Doc %s\nThe %s tree.\n\n' "$n" "$fruit"
done >docs.txt
{ new_file notes.kav; blank_lines_apart; printf 'command 1800\npress 1\nset 1152 docs.txt\npress 1\npress 2\n'
  printf 'command 1400\n'; } | kavrel-drive -

# found WORD: the numbers of the documents that a search for the word shows, one after the other with Next (200).
found() {
    { printf 'search %s\nprint pane 1\n' "$1"; for _ in $(seq 60); do printf 'press 200\nprint pane 1\n'; done; } |
        kavrel-drive - notes.kav | sed 's/"Doc \([0-9]*\) of 60"/\1/' | uniq | tr '\n' ' '
}
lime='7 14 21 28 35 42 49 56 '

# Stopped at the first document, and at the 30th (102 is the count, 2 Cancel): no index, and the search scans.
for stop in '' 'during await control 102 "30"'; do
    printf 'command 1927\n%s\nduring press 2\nexpect dialog null\n' "$stop" | kavrel-drive - notes.kav
    [[ ! -e notes.idx && ! -e notes.dta ]]
    same "$(found lime)" "$lime"
done

# A whole build, which the searches then use, and a second one stopped halfway, which keeps the first.
printf 'command 1927\nexpect dialog null\n' | kavrel-drive - notes.kav
cp notes.idx old.idx && cp notes.dta old.dta
same "$(found lime)" "$lime"
printf 'command 1927\nduring await control 102 "30"\nduring screenshot index.png\nduring press 2\n' |
    kavrel-drive - notes.kav
cmp notes.idx old.idx && cmp notes.dta old.dta
same "$(found lime)" "$lime"
same "$(found plum | wc -w)" 52
