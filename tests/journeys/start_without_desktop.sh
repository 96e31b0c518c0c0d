# scripts/run says why the program cannot start when there is no desktop, or no Wayland compositor behind the display
# that WAYLAND_DISPLAY names. Where there is one, the toolkit finds its Wayland platform.
source "$SOURCE/scripts/common.sh"
source "$SOURCE/tests/support/steps.sh"

# refused WHY: fails unless check_desktop refuses, with a message that holds WHY.
refused() {
    if check_desktop 2>said; then echo "the desktop check let the program start; expected: $1" >&2 && return 1; fi
    grep -qF "$1" said || { echo "the desktop check said $(cat said), not $1" >&2 && return 1; }
}

refused "neither DISPLAY nor WAYLAND_DISPLAY is set"
WAYLAND_DISPLAY=wayland-7 refused "no Wayland desktop is running at $XDG_RUNTIME_DIR/wayland-7"
WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR='' refused "XDG_RUNTIME_DIR is not set"
DISPLAY=:7 WAYLAND_DISPLAY=wayland-7 check_desktop

# A socket that nobody listens on passes the check; the toolkit then finds its platform and fails to connect.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$XDG_RUNTIME_DIR/wayland-7"
WAYLAND_DISPLAY=wayland-7 check_desktop
ulimit -c 0
if WAYLAND_DISPLAY=wayland-7 QT_QPA_PLATFORM=wayland kavrel 2>said; then echo "kavrel started without a compositor" >&2 && exit 1; fi
same "$(grep -c 'platform plugin "wayland" in "" even though it was found' said)" 1
