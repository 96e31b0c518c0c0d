# The install step shows apt's progress on a terminal that the user may not open anew, as after su from another
# user's terminal. Stubs stand in for dpkg-query, apt-get and sudo, so that nothing is really installed.

# Another user must be able to read the scripts and run the stubs, and the journey's home is private.
tree=$(mktemp -d /tmp/kavrel-scripts-XXXXXX)
trap 'rm -rf "$tree"' EXIT
chmod 755 "$tree"
mkdir "$tree/scripts" "$tree/stubs"
cp "$SOURCE/scripts/common.sh" "$SOURCE/scripts/packages.txt" "$tree/scripts"
printf '#!/bin/sh\nexit 1\n' >"$tree/stubs/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*"\n' >"$tree/stubs/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$tree/stubs/sudo"
chmod -R a+rX "$tree" && chmod 755 "$tree"/stubs/*

# Root may open any terminal, so root tries it as nobody, to whom the terminal that script makes is closed; anyone
# else closes the terminal to themselves.
if ((EUID == 0)); then as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); else as_user=(); fi
install="chmod 0 \"\$(tty)\" 2>/dev/null; PATH=$tree/stubs:\$PATH; source $tree/scripts/common.sh; install_packages run"
if ! HOME=$tree script -qec "${as_user[*]} bash -c '$install'" "$tree/typescript" >/dev/null; then
    cat "$tree/typescript" >&2
    exit 1
fi
grep -q 'apt-get install -y -o Dpkg::Progress-Fancy=1 --no-install-recommends g++' "$tree/typescript"
