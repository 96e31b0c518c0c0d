# Steps that several journeys share, and the stations of those in which several programs use one file. Sourced.

# new_file NAME: the steps that make a new document file of that name and leave it open.
new_file() { printf 'command 1100\nset 1152 %s\npress 1\n' "$1"; }

# The steps that make the current file's imports take a blank line as the end of a document.
blank_lines_apart() { printf 'command 1800\npress 1202\npress 107\npress 1\npress 2\n'; }

# edit_protected_sample NAME: a copy of the sample file of that name, with the edit password "key" and one more stored
# document, "alpha tiger one".
edit_protected_sample() {
    cp "$SOURCE/data/Sample.kav" "$1"
    kavrel-drive - "$1" <<'END'
command 5750
press 120
type key\nkey\n\n
press 1
command 4050
type alpha tiger one
command 1400
END
}

# station NAME [FILE]: runs the script on standard input as a multi-user station with settings of its own, on FILE
# where one is given.
station() {
    mkdir -p "$1/kavrel"
    printf '[Network]\nMulti User=1\nFile Access=1\n' >"$1/kavrel/KAVREL.INI"
    XDG_CONFIG_HOME=$PWD/$1 kavrel-drive - ${2:+"$2"}
}

# same SEEN EXPECTED: fails, saying both, unless they are equal.
same() { [[ $1 == "$2" ]] || { printf 'expected: %s\n     saw: %s\n' "$2" "$1" >&2 && return 1; }; }

# The step that waits until another station has touched a file.
await() { echo "shell timeout 30 sh -c 'until [ -e $1 ]; do sleep 0.02; done'"; }

# scripts_tree: copies the scripts into ./tree, whose release build is the one under test, and puts stubs first on the
# path that say every package is installed and every build up to date.
scripts_tree() {
    mkdir -p tree/scripts tree/build/release tree/build/sanitize stubs
    cp "$SOURCE"/scripts/{run,test,common.sh,packages.txt} tree/scripts
    touch tree/build/release/build.ninja tree/build/sanitize/build.ninja
    ln -s "$BIN" tree/build/release/bin
    printf '#!/bin/sh\nprintf installed\n' >stubs/dpkg-query
    printf '#!/bin/sh\n' >stubs/cmake
    chmod +x stubs/*
    PATH=$PWD/stubs:$PATH
}
