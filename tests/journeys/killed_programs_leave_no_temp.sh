# A journey whose program dies leaves the temporary folders as it found them: what the program kept there goes with
# the journey's home.

mkdir temp
cat >dies.sh <<'END'
source "$SOURCE/tests/support/steps.sh"
{ { echo 'fault die 0' && new_file notes.kav; } | kavrel-drive -; } 2>/dev/null && exit 1 || test $? = 137
END
TMPDIR=$PWD/temp "$SOURCE/tests/support/journey" "$BIN" dies.sh
left=$(ls -A temp)
[[ -z $left ]] || { echo "left in the temporary folder: $left" >&2 && exit 1; }
