# An export to a new Kavrel file that fails says why and that nothing was exported, in one box, as an export to text
# does, and leaves no target; so does a cancel. Each write of the export fails in turn, the disk fills, and the file
# cannot be made at all: its name leads to a folder in which no one may create files.

source "$SOURCE/tests/support/steps.sh"
kavrel-drive - >/dev/null <<END
$(new_file people.kav)
type Name[ Ann\nCity[ Rome\nNote[ first
command 1400
command 4050
type Name[ Bob\nCity[ Oslo\nNote[ second
command 1400
END

# export STEP BOX: exports the whole file to out.kav, with STEP at the first pump of the export; fails unless BOX is
# the one box that it shows, and the count is 0.
export() {
    kavrel-drive - people.kav <<END
command 1902
select 1136 2
set 1152 out.kav
press 1
$1
expect box "$2"
press 1
expect box null
expect control 103 "0"
press 2
END
}
nothing="\\nNothing was exported to $PWD/out.kav."
write_error="Write error on $PWD/out.kav$nothing"

ln -s /proc/out.kav out.kav
export "" "$write_error"
rm out.kav
export "during fault full 0" "Insufficient disk space$nothing"
export "during press 2" "Nothing was exported to $PWD/out.kav."
test ! -e out.kav

for ((write = 0; ; ++write)); do
    if export "during fault once $write" "$write_error" 2>said; then
        test ! -e out.kav
        continue
    fi
    # Past the export's last write, nothing fails: the file is written whole, and no box comes.
    grep -q '^line 6: expect box' said && grep -qx '  it is null' said && ((write > 2)) || { cat said >&2 && exit 1; }
    test -s out.kav
    break
done
