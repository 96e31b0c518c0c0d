# scripts/run with a file, while Kavrel is open already: the open one comes forward and opens nothing, so the script
# says where the file is to be opened.

source "$SOURCE/tests/support/steps.sh"
scripts_tree

kavrel-drive - <<'END' &
shell touch open
shell timeout 30 sh -c 'until [ -e done ]; do sleep 0.02; done'
END
open=$!
timeout 30 sh -c 'until [ -e open ]; do sleep 0.02; done'

status=0
QT_QPA_PLATFORM=offscreen tree/scripts/run other.kav >said 2>&1 || status=$?
touch done
wait $open
if [[ $status == 0 || $(<said) != "Kavrel is already running; it has the focus. Open other.kav from its File menu." ]]; then
    echo "scripts/run ended with status $status, saying: $(<said)" >&2
    exit 1
fi
