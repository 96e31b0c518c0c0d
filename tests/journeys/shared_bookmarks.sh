# Two stations that set bookmarks in one file at the same time lose none of them.
printf 'command 1100\nset 1152 shared.kav\npress 1\ntype one\ncommand 1400\n' | kavrel-drive -

station() {
    mkdir -p "$1/kavrel"
    printf '[Network]\nMulti User=1\nFile Access=1\n' >"$1/kavrel/KAVREL.INI"
    {
        echo "shell touch $1/ready; timeout 30 sh -c 'until [ -e ann/ready -a -e bob/ready ]; do sleep 0.02; done'"
        for n in $(seq 9); do
            printf 'command 4050\ntype in %s\ncommand 1400\n' "$1$n"
            printf 'command 4201\nset 101 %s\npress 1\ncommand 1400\n' "$1$n"
        done
    } | XDG_CONFIG_HOME=$PWD/$1 kavrel-drive - shared.kav
}

station ann &
station bob
wait $!

row=0
for name in {ann,bob}{1..9}; do
    printf 'command 2655\nselect 101 %s\npress 1\nexpect document ["in %s"]\n' $((row++)) "$name"
done | kavrel-drive - shared.kav
