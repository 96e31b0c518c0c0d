# scripts/run with a file, while Kavrel is open already: the open one comes forward and opens nothing, so the script
# says where the file is to be opened.

# The scripts in a tree of their own whose build is the one under test; stubs say that all is installed and built.
mkdir -p tree/scripts tree/build/release stubs
cp "$SOURCE"/scripts/{run,common.sh,packages.txt} tree/scripts
touch tree/build/release/build.ninja
ln -s "$BIN" tree/build/release/bin
printf '#!/bin/sh\nprintf installed\n' >stubs/dpkg-query
printf '#!/bin/sh\n' >stubs/cmake
chmod +x stubs/*

kavrel-drive - <<'END' &
shell touch open
shell timeout 30 sh -c 'until [ -e done ]; do sleep 0.02; done'
END
open=$!
timeout 30 sh -c 'until [ -e open ]; do sleep 0.02; done'

status=0
PATH=$PWD/stubs:$PATH QT_QPA_PLATFORM=offscreen tree/scripts/run other.kav >said 2>&1 || status=$?
touch done
wait $open
if [[ $status == 0 || $(<said) != "Kavrel is already running; it has the focus. Open other.kav from its File menu." ]]; then
    echo "scripts/run ended with status $status, saying: $(<said)" >&2
    exit 1
fi
