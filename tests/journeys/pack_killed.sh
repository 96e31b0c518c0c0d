# Whichever write of a Pack the program dies at, the file is whole under its own name, and the next Pack works.

kavrel-drive - <<END
command 1100
set 1152 notes.kav
press 1
key Delete
type first
command 1400
command 4050
type second
command 1400
END

for writes in $(seq 0 20); do
    touch notes.bak
    finished=yes
    printf 'fault die %s\ncommand 1930\nexpect control 2 "Close"\n' "$writes" | kavrel-drive - notes.kav || finished=no
    kavrel-drive - notes.kav <<END
expect document ["first"]
command 2610
expect document ["second"]
END
    [ $finished = no ] || break
done
[ $finished = yes ] && [ "$writes" -ge 3 ]
