# scripts/run starts Kavrel in the folder that the user is in, as a desktop launcher starts it in the home; a folder of
# the source tree is no place for the user's files, so from there it starts in the home. A file named relative to the
# user's folder is the one that opens.

source "$SOURCE/tests/support/steps.sh"
scripts_tree
# A program in place of Kavrel that says where it was started and with what.
rm tree/build/release/bin && mkdir tree/build/release/bin
printf '#!/bin/sh\necho "$PWD $*"\n' >tree/build/release/bin/kavrel
chmod +x tree/build/release/bin/kavrel && touch tree/build/release/bin/Sample.kav
mkdir -p work/notes
tree=$PWD/tree

for row in "$tree notes.kav|$HOME $tree/notes.kav" "$tree/scripts ../x.kav|$HOME $tree/scripts/../x.kav" \
    "$HOME/work notes/a.kav|$HOME/work $HOME/work/notes/a.kav" "$HOME/work /tmp/b.kav|$HOME/work /tmp/b.kav"; do
    read -r folder file <<<"${row%|*}"
    same "$(cd "$folder" && QT_QPA_PLATFORM=offscreen "$tree/scripts/run" "$file")" "${row#*|}"
done
sample=$HOME/.local/share/kavrel/Sample.kav
same "$(cd tree && QT_QPA_PLATFORM=offscreen scripts/run)" "$HOME $sample"
