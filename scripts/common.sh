# What scripts/run, scripts/test and scripts/bench share.

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE: installs what is missing of the packages for running and for that purpose.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v purpose="$1" '$1 == "run" || $1 == purpose { $1 = ""; print }' "$ROOT/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing, and without sudo only root can install them:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    local count="${#missing[@]} Debian packages"
    ((${#missing[@]} > 1)) || count="1 Debian package"
    echo "Installing $count, which takes a minute or two: ${missing[*]}"
    # On a terminal apt shows how far it has come; in a log it keeps quiet. It writes to a copy of the standard output
    # that the script already has: opening the terminal anew fails when another user owns it, as after su.
    local shown=(-qq) output
    if [[ -t 1 ]]; then
        shown=(-o Dpkg::Progress-Fancy=1)
        exec {output}>&1
    else
        exec {output}>/dev/null
    fi
    "${as_root[@]}" apt-get update "${shown[@]}" >&"$output"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${shown[@]}" --no-install-recommends \
        "${missing[@]}" >&"$output"
    exec {output}>&-
}

# check_desktop [BIN]: fails, saying why, unless there is a desktop that the toolkit can show windows on. It would abort
# and tell the user to reinstall. BIN holds the built programs (build/release/bin). It passes when either desktop that
# the environment names answers, as the toolkit takes whichever it can.
check_desktop() {
    local bin=${1:-$ROOT/build/release/bin} platform=${QT_QPA_PLATFORM:-} said=() socket
    if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}$platform ]]; then
        echo "Kavrel is built, but there is no desktop to show it on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
        return 1
    fi
    # Another platform, such as offscreen, needs no desktop.
    [[ -z $platform || $platform == xcb* || $platform == wayland* ]] || return 0
    # X: a server that has gone, a forwarded display whose connection has closed, or one that does not let this user in,
    # as after su.
    if [[ -n ${DISPLAY:-} && $platform != wayland* ]]; then
        "$bin/kavrel-desktop-check" && return 0
        said+=("no X desktop answers at DISPLAY=$DISPLAY: its server is not running, or it does not let this user in")
    fi
    if [[ -n ${WAYLAND_DISPLAY:-} && $platform != xcb* ]]; then
        socket=$WAYLAND_DISPLAY
        [[ $socket == /* || -z ${XDG_RUNTIME_DIR:-} ]] || socket=$XDG_RUNTIME_DIR/$socket
        if [[ $socket != /* ]]; then
            said+=("it cannot find the Wayland desktop: XDG_RUNTIME_DIR is not set")
        elif [[ -S $socket ]]; then
            return 0
        else
            said+=("no Wayland desktop is running at $socket, which WAYLAND_DISPLAY names")
            [[ -n ${DISPLAY:-} ]] || said+=("DISPLAY is not set")
        fi
    fi
    ((${#said[@]})) || return 0
    local IFS=$'\n'
    echo "Kavrel is built, but ${said[*]}." | sed '2,$s/^/and /' >&2
    return 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset" >/dev/null
    cmake --build "$ROOT/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
