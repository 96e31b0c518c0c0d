# Whichever write of a save, an import, Global Replace, Save As, scrambling or Pack the program dies at, the file opens
# afterwards (packed, where the program offers that), Pack finds nothing wrong in it, and every document that the work
# was not changing is there as it was. Of those that it was changing or adding, there are no more than the whole work
# leaves; a long one may hold only what was written of it before the end.
source "$SOURCE/tests/support/steps.sh"
kavrel-drive - >/dev/null <<END
$(new_file start.kav)
$(blank_lines_apart)
key Delete
type first one\ncafé au lait
command 1400
command 4050
type doomed
command 1400
command 4150
press 6
command 4050
type second, $(printf 'the one that grows %.0s' $(seq 12))
command 1400
command 4050
type Name[ Ann\nCity[ Rome\nAmount[ 12.50
command 1400
command 4050
type last of all, one and one
command 1400
END
cp start.kav scrambled.kav
kavrel-drive - scrambled.kav <<END
command 5750
press 130
press 1
expect box null
END
printf 'imported one\n\nimported two\n\nimported three\n' >import.txt

# texts FILE: the text of each of its documents, one JSON array a line, sorted, without the empty lines that end a
# document (Pack drops those). A file that asks to be packed is packed first; after that Pack must find nothing wrong.
texts() {
    local file=looked.kav pages
    cp "$1" $file
    pages=$(for n in $(seq 12); do printf 'print pane 1\nprint document\ncommand 2610\n'; done)
    if ! printf 'expect box null\n' | kavrel-drive - "$file" >/dev/null 2>&1; then
        kavrel-drive - "$file" >/dev/null 2>&1 <<END || true
contains box Pack now?
press 6
expect box "File was corrupted - see $XDG_CONFIG_HOME/kavrel/Kavrel.log"
press 1
press 2
END
    fi
    printf 'expect box null\n%s\n' "$pages" | kavrel-drive - "$file" >shown || return 1
    paste - - <shown | sort -u -t "$(printf '\t')" -k1,1 | cut -f2 | sed -E 's/(, "")+]$/]/' | sort || return 1
    kavrel-drive - "$file" >/dev/null <<END
command 1930
expect dialog "Pack a File"
expect control 2 "Close"
END
}

# killed NAME START CHANGES: does the work on standard input to a copy of START, first whole, and then again from a fresh
# copy with the program dying before its first write, its second, and so on until the work gets through. CHANGES is how
# many documents the whole work changes or adds. The work's line "fault die" gets the number of writes.
killed() {
    local name=$1 start=$2 changes=$3 work status writes
    work=$(cat)
    cp "$start" notes.kav
    kavrel-drive - notes.kav >/dev/null <<<"${work/fault die/fault none 0}"
    texts "$start" >before
    texts notes.kav >after
    comm -12 before after >kept
    [ "$(comm -13 before after | wc -l)" = "$changes" ] || { echo "$name changed other documents"; diff before after; return 1; }

    for writes in $(seq 0 300); do
        rm -f notes.* copy.kav .*.tmp
        cp "$start" notes.kav
        status=0
        { kavrel-drive - notes.kav >/dev/null 2>work.err <<<"${work/fault die/fault die $writes}"; } 2>/dev/null || status=$?
        [ $status = 0 ] || [ $status = 137 ] || { echo "$name failed on its own, to die at write $writes"; cat work.err; return 1; }
        texts notes.kav >found || { echo "$name: the file does not open after dying at write $writes"; return 1; }
        if [ -n "$(comm -23 kept found)" ] || [ "$(comm -13 kept found | wc -l)" -gt "$changes" ]; then
            echo "$name lost or spoilt documents, dying at write $writes:"
            diff kept found
            return 1
        fi
        if [ -e copy.kav ]; then
            texts copy.kav | cmp -s - before || { echo "$name left a partial copy, dying at write $writes"; return 1; }
        fi
        [ $status = 137 ] || break
    done
    [ $status = 0 ] && [ "$writes" -ge 2 ] || { echo "$name got through after $writes writes"; return 1; }
}

killed save start.kav 1 <<END
command 2610
key Ctrl+End
type $(printf ', and grows again %.0s' $(seq 100))
fault die
command 1400
END

killed add start.kav 1 <<END
command 4050
type a new one
fault die
command 1400
END

killed import start.kav 3 <<END
fault die
command 1800
set 1152 import.txt
press 1
expect dialog "Import Completed"
END

killed replace start.kav 3 <<END
fault die
command 3350
set 425 one
set 426 ONE and more
press 427
expect box "Done"
END

killed save-as start.kav 0 <<END
fault die
command 1500
set 1152 copy.kav
press 1
expect title "$PWD/copy.kav"
END

# The Security dialog's "Encrypt File" box turns scrambling on, and on a scrambled file off.
for toggle in "scramble start.kav" "unscramble scrambled.kav"; do
    killed $toggle 0 <<END
fault die
command 5750
press 130
press 1
expect box null
END
done

killed pack start.kav 0 <<END
fault die
command 1930
expect control 2 "Close"
END
