# A program killed while it builds the word index leaves its temporary files beside the document. The next open of a
# file in that folder takes away those of runs that have ended, and leaves those of runs that are still going.
source "$SOURCE/tests/support/steps.sh"

mkdir -p .config/kavrel
printf '[Kavrel]\nIndex Set=index\n' >.config/kavrel/KAVREL.INI
cp "$BIN/Sample.kav" .

{ printf 'fault die 1\ncommand 1927\n' | kavrel-drive - Sample.kav; } 2>/dev/null && exit 1 || test $? = 137
same "$(ls -A | grep -c '^\.kavrel-.*\.tmp$')" 2

# This shell is a run that is still going, under the name a program gives its files now and under the older one.
start=$(sed 's/.*) //' /proc/$$/stat | cut -d' ' -f20)
touch ".kavrel-$$-$start-1.tmp" ".kavrel-$$-1.tmp"

kavrel-drive - Sample.kav <<END
contains status Doc 1 of 38
END
same "$(ls -A | grep '^\.kavrel-')" "$(printf '.kavrel-%s-%s-1.tmp\n.kavrel-%s-1.tmp' $$ "$start" $$ | sort)"
[[ ! -e Sample.idx && ! -e Sample.dta ]]  # nor half an index
