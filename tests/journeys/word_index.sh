# The Index command, and an index that lasts from one start to the next. A word that is changed behind its back shows
# whether it is in use.

mkdir -p .config/kavrel
printf '[Kavrel]\nIndex Set=index\n' >.config/kavrel/KAVREL.INI

kavrel-drive - <<END
command 1100
set 1152 notes.kav
press 1
key Delete
type apple
command 1400
command 4050
type cherry
command 1400
command 1927
shell test -s notes.idx && test -s notes.dta
command 2620
search cherry
expect document ["cherry"]
contains status Doc 2 of 2
command 1300
END

touch -r notes.kav time
sed -i s/apple/lemon/ notes.kav
touch -r time notes.kav

kavrel-drive - notes.kav <<END
search lemon
contains box No matches
press 1
command 4050
type lemon tart
command 1400
search lemon
expect document ["lemon"]
END
