# The README's tour of the sample file, in a real window under a window manager, with real keys.

source "$SOURCE/tests/support/desktop.sh"
start_desktop
setxkbmap -layout us

# shows TEXT [KEYS]: fails unless the current document holds TEXT, which the window copies to the clipboard. In the
# sample's documents, Ctrl+E first leaves data entry, in which the keys keep to the fields, and then comes back to it;
# a results window, with no fields, gets KEYS "results".
shows() {
    local shown='' copy=(ctrl+Home ctrl+shift+End ctrl+c)
    [[ ${2:-} == results ]] || copy=(ctrl+e "${copy[@]}" ctrl+e)
    echo -n '(nothing)' | xclip -selection clipboard
    xdotool key "${copy[@]}"
    for _ in $(seq 100); do
        shown=$(xclip -o -selection clipboard)
        [[ $shown == '(nothing)' ]] || break
        sleep 0.1
    done
    [[ $shown == *"$1"* ]] || { echo "the window shows $shown, not $1" >&2 && return 1; }
}

# request TEXT: types a request into the command line and runs it. Esc first ends the search before, if the Retrieve
# bar has the focus, and then goes to the command line.
request() {
    if [[ $(xdotool getactivewindow getwindowname) == Kavrel ]]; then
        xdotool key Escape
        await 'Kavrel - *'
    fi
    xdotool key Escape
    xdotool type --delay 20 "$1"
    xdotool key Return
}

cp "$BIN/Sample.kav" .
kavrel Sample.kav &
program=$!
await '*Sample.kav*'

# Reading.
shows 'Name[ Ann Keller'
xdotool key F9
shows 'Name[ Bruno Ferri'

# Requests, each with the first document that it finds; Next, the default on the Retrieve bar, goes on.
request walnut
await Kavrel
xdotool key Return
shows 'Name[ Olga Petrova'
request walnut
shows 'Name[ David Lund'
request '[oak table]'
shows 'Name[ Bruno Ferri'
request 'Oslo {IN} City['
shows 'Name[ David Lund'
request 'Amount[ > 1000'
shows 'Name[ David Lund'
request 'cash {NOT} Rome'
shows 'Name[ Karin Holm'
request '{SORT City[}'
shows 'Name[ Clara Moser'
request '{TOTAL Amount[}'
await '*Kavrel1*'
shows 18035.00 results
# Closing it deletes its file, once the user says so.
xdotool key ctrl+F4
await Kavrel
xdotool key Return
await '*Sample.kav*'

request 'walnut {TALLY}'
await '*Kavrel2*'
shows '4 ' results
xdotool key ctrl+F4
await Kavrel
xdotool key Return
await '*Sample.kav*'

# The report.
xdotool key ctrl+r
await 'Run Report'
xdotool key Return
await '*Kavrel3*'
shows $'ROME \n\tAnn Keller \t120.50' results
shows $'\tSubtotal \t1,863.50' results
shows $'\t18,035.00' results
xdotool key ctrl+F4
await Kavrel
xdotool key Return
await '*Sample.kav*'

# An order added with the entry form, Tab from field to field, and saved.
xdotool key F5
xdotool type --delay 20 'Nora Falk'
xdotool key Tab
xdotool type --delay 20 'Lyon'
xdotool key Tab
xdotool type --delay 20 '300'
xdotool key Tab
xdotool type --delay 20 '9-24-2025'
xdotool key Tab
xdotool type --delay 20 'A pine shelf.'
shows $'Name[ Nora Falk\nCity[ Lyon\nAmount[ 300\nDate[ 9-24-2025\nNote[ A pine shelf.'
xdotool key ctrl+s alt+f x
wait $program

# It is in the file, found by its name and counted in the report.
kavrel-drive - Sample.kav <<'SCRIPT'
search Nora
expect document ["Name[ Nora Falk","City[ Lyon","Amount[ 300","Date[ 9-24-2025","Note[ A pine shelf."]
expect pane 1 "Doc 39 of 39"
key Ctrl+R
press 446
contains document "LYON ", "\tNora Falk \t300.00", "\tSubtotal \t300.00"
contains document "\t18,335.00"]
SCRIPT
