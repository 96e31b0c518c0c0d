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

# check_desktop: fails, saying why, unless there is a desktop that the toolkit can show windows on. It would abort and
# tell the user to reinstall.
check_desktop() {
    if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
        echo "Kavrel is built, but there is no desktop to show it on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
        return 1
    fi
    [[ -z ${DISPLAY:-} && -n ${WAYLAND_DISPLAY:-} && ${QT_QPA_PLATFORM:-wayland} == wayland* ]] || return 0
    local socket=$WAYLAND_DISPLAY
    if [[ $socket != /* ]]; then
        if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
            echo "Kavrel is built, but it cannot find the Wayland desktop: XDG_RUNTIME_DIR is not set." >&2
            return 1
        fi
        socket=$XDG_RUNTIME_DIR/$socket
    fi
    if [[ ! -S $socket ]]; then
        echo "Kavrel is built, but no Wayland desktop is running at $socket, which WAYLAND_DISPLAY names," >&2
        echo "and DISPLAY is not set." >&2
        return 1
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || cmake -S "$ROOT" --preset "$preset" >/dev/null
    cmake --build "$ROOT/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
