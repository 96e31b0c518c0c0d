# A copy of the program whose spelling library is missing, and one whose library is damaged: the first check says so
# once, rather than report a check of no words, and Spelling and Auto Spell Checking are greyed until the next start.

source "$SOURCE/tests/support/steps.sh"

for kind in missing damaged; do
    mkdir $kind
    cp "$BIN/kavrel-drive" "$BIN/libkavrel-platform.so" $kind/
    for item in "$BIN"/*; do
        [ -e $kind/${item##*/} ] || [ ${item##*/} = KV_SPELL.so ] || ln -s "$item" $kind/
    done
done
head -c 3000 "$BIN/KV_SPELL.so" >damaged/KV_SPELL.so

missing/kavrel-drive - <<END
$(new_file words)
key Delete
type We recieve a documnet.
key F7
contains box The spelling library $(realpath missing)/KV_SPELL.so could not be loaded.
press 1
expect enabled 6753 false
expect enabled 6752 false
key F7
expect box null
command 1400
shell cp "$BIN/KV_SPELL.so" missing/
restart words.kav
key F7
expect control 106 "recieve"
END

# Typing with Auto Spell Checking on finds it out as well, at the first word.
damaged/kavrel-drive - <<END
$(new_file notes)
key Delete
command 6752
type We
key Space
contains box The spelling library $(realpath damaged)/KV_SPELL.so could not be loaded.
press 1
expect enabled 6753 false
expect enabled 6752 false
type recieve
key Space
type a documnet.
expect box null
expect document ["We recieve a documnet."]
END
