# scripts/run while Kavrel is open already: the open one comes forward and opens nothing, so the script says where a
# file that it was given is to be opened, and with no file, where the sample is open already, only that Kavrel runs.

source "$SOURCE/tests/support/steps.sh"
scripts_tree

kavrel-drive - <<'END' &
shell touch open
shell timeout 30 sh -c 'until [ -e done ]; do sleep 0.02; done'
END
open=$!
timeout 30 sh -c 'until [ -e open ]; do sleep 0.02; done'

said=()
for file in other.kav ""; do
    status=0
    QT_QPA_PLATFORM=offscreen tree/scripts/run $file >said 2>&1 || status=$?
    said+=("$status $(<said)")
done
touch done
wait $open
same "${said[0]}" "3 Kavrel is already running; it has the focus. Open other.kav from its File menu."
same "${said[1]}" "3 Kavrel is already running; it has the focus."
