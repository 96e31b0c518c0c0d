# A scripts/test that is stopped leaves nothing in the temporary folder: not the folders of its tests, not the office
# program that a test started in a session of its own, nor the office's pipe in /tmp. A run that was killed outright
# leaves its folder, and the next run removes it and ends what it left running, but keeps a live run's folder and
# whatever else is there. A stand-in for ctest plays the tests.

source "$SOURCE/tests/support/steps.sh"
scripts_tree
mkdir tree/src tree/tests tree/tools
cat >stubs/ctest <<'END'
#!/bin/bash
[[ $* == *-N* ]] && exit 0
folder=$(mktemp -d)
echo $$ >"$HOME/tests"
case ${TESTS:-} in
    office)
        TMPDIR=$folder setsid soffice "-env:UserInstallation=file://$folder/profile" --headless </dev/null >/dev/null 2>&1 &
        echo $! >"$HOME/office"
        ;;
    hang) ;;
    *) exit 0 ;;
esac
touch "$HOME/started"
sleep 600
END
chmod +x stubs/ctest

# office_pipe PATTERN: the pipe of the office program whose profile's folder matches PATTERN, once it listens there,
# found through the socket that the program holds.
office_pipe() {
    local pid fd socket path
    for pid in $(pgrep -f "UserInstallation=file://$1"); do
        for fd in /proc/$pid/fd/*; do
            socket=$(readlink "$fd" 2>/dev/null) && [[ $socket == socket:* ]] || continue
            path=$(awk -v inode="${socket//[^0-9]/}" '$7 == inode && $8 ~ /OSL_PIPE/ { print $8 }' /proc/net/unix)
            [[ -n $path ]] && echo "$pid $path" && return
        done
    done
    return 1
}
# start TESTS: starts a run in a process group of its own, taking Ctrl+C as it does on a terminal, and waits until its
# tests have started. A run that this journey leaves is stopped as the journey ends, and ends what it started.
start() {
    rm -f started
    TESTS=$1 setsid env --default-signal=INT tree/scripts/test >log 2>&1 &
    run=$!
    timeout 30 sh -c 'until [ -e started ]; do sleep 0.02; done'
}
# Either may have ended and been reaped by then, which is no failure.
trap 'kill -TERM ${run:-} ${live:-} 2>/dev/null || true; wait' EXIT
running() { [[ -e /proc/$1 && $(awk '{ print $3 }' "/proc/$1/stat") != Z ]]; }

mkdir "$TMPDIR/kavrel-test-other" "$TMPDIR/kavrel-run-notes" "$TMPDIR/kavrel-run-a-1"
before=$(ls -A "$TMPDIR")

# Ctrl+C while the office runs, in a run given a temporary folder whose name ends in a slash, which the office leaves out
# of the name of its pipe.
TMPDIR=$TMPDIR/ start office
read -r office pipe < <(timeout 60 bash -c "$(declare -f office_pipe); until office_pipe $TMPDIR/+kavrel-run-$run-; do
    sleep 0.1; done")
kill -INT -- -$run
status=0
wait $run || status=$?
same "$status" 130
same "$(ls -A "$TMPDIR")" "$before"
! running "$office" && [[ ! -e $pipe ]]

# A run killed outright, beside one that is still running.
sleep 600 &
live=$!
mkdir "$TMPDIR/kavrel-run-$live-$(awk '{ print $22 }' /proc/$live/stat)"
kept=$(ls -A "$TMPDIR")
start hang
tests=$(<tests)
kill -KILL $run
wait $run || true
running "$tests" && [[ $(ls -A "$TMPDIR") != "$kept" ]]
tree/scripts/test >log 2>&1
! running "$tests"
same "$(ls -A "$TMPDIR")" "$kept"
kill $live
