# A search that ignores case pairs every capital with its small letter, and the typographic marks of pasted text part
# words, with the word index and without it, and with an index that was built by the rules of an earlier version.
# Edit > Find pairs the letters as a search does.

mkdir -p .config/kavrel
printf '[Kavrel]\nIndex Set=index\n' >.config/kavrel/KAVREL.INI

# Each search, then Next until the end: the documents that it finds, and no others.
searches() {
    cat <<END
search façade
expect document ["FAÇADE Œuvre"]
press 200
contains status End of Search
search ŒUVRE
expect document ["FAÇADE Œuvre"]
press 200
expect document ["¿qué? œuvre"]
press 200
contains status End of Search
search quoted
expect document ["“quoted” Haÿ"]
press 200
contains status End of Search
search QUÉ
expect document ["¿qué? œuvre"]
press 200
contains status End of Search
search HAŸ
expect document ["“quoted” Haÿ"]
press 200
contains status End of Search
search ha
expect box "No matches found"
press 1
END
}

kavrel-drive - <<END
command 1100
set 1152 notes.kav
press 1
key Delete
type FAÇADE Œuvre
command 1400
command 4050
type “quoted” Haÿ
command 1400
command 4050
type ¿qué? œuvre
command 1400
command 1927
shell test -s notes.idx && test -s notes.dta
$(searches)
command 2630
command 2400
set 1152 façade
press 1
press 2
key Ctrl+C
expect clipboard text/plain "FAÇADE"
command 2610
command 2400
set 1152 HAŸ
press 1
press 2
key Ctrl+C
expect clipboard text/plain "Haÿ"
END

# The index of an earlier version ends in a stamp without the rules of its words.
truncate -s -8 notes.dta
kavrel-drive - notes.kav <<END
expect box null
$(searches)
END

rm notes.idx notes.dta
kavrel-drive - notes.kav <<END
$(searches)
END
