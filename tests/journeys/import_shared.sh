# Two stations import into one shared file at the same time, and neither loses a document.
# Each reads its own copy: an import has its source file to itself, so one file would keep the other station waiting.
seq 30000 | sed G > numbers.txt
cp numbers.txt ann.txt && cp numbers.txt bob.txt
kavrel-drive - <<'DRIVE'
command 1100
set 1152 shared.kav
press 1
command 1800
press 1202
press 107
press 1
press 2
DRIVE

station() {
    mkdir -p "$1/kavrel"
    printf '[Network]\nMulti User=1\nFile Access=1\n' > "$1/kavrel/KAVREL.INI"
    XDG_CONFIG_HOME=$PWD/$1 kavrel-drive - shared.kav <<DRIVE
command 1800
set 1152 $1.txt
shell touch $1.ready; timeout 30 sh -c 'until [ -e $2.ready ]; do sleep 0.01; done'
press 1
expect dialog "Import Completed"
press 2
DRIVE
}
station ann bob &
station bob ann
wait $!

kavrel-drive - shared.kav <<'DRIVE'
command 2640
expect pane 1 "Doc 60000 of 60000"
expect document ["30000"]
DRIVE
