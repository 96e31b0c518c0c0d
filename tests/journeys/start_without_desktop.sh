# scripts/run says why the program cannot start when there is no desktop, no X server that lets the user in at the
# display that DISPLAY names, or no Wayland compositor behind the one that WAYLAND_DISPLAY names. Where there is one, the
# toolkit finds its platform.
source "$SOURCE/scripts/common.sh"
source "$SOURCE/tests/support/steps.sh"

# refused WHY: fails unless check_desktop refuses, with a message that holds WHY.
refused() {
    if check_desktop "$BIN" 2>said; then echo "the desktop check let the program start; expected: $1" >&2 && return 1; fi
    grep -qF "$1" said || { echo "the desktop check said $(cat said), not $1" >&2 && return 1; }
}

refused "neither DISPLAY nor WAYLAND_DISPLAY is set"
WAYLAND_DISPLAY=wayland-7 refused "no Wayland desktop is running at $XDG_RUNTIME_DIR/wayland-7"
WAYLAND_DISPLAY=wayland-7 refused "and DISPLAY is not set"
WAYLAND_DISPLAY=wayland-7 XDG_RUNTIME_DIR='' refused "XDG_RUNTIME_DIR is not set"
# No server listens on that port: those of the journeys listen on no port at all.
DISPLAY=localhost:4711 refused "no X desktop answers at DISPLAY=localhost:4711: its server is not running"
DISPLAY=localhost:4711 WAYLAND_DISPLAY=wayland-7 refused "and no Wayland desktop is running at"

# A server that lets in only those who have its key, as another user's after su.
# The key is for any display (family ffff, no address, no number), as the server's number is not known before it starts.
: >authority
name=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
echo "ffff 0000  0000  0012 $name 0010 $(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')" | xauth -q -f authority nmerge -
Xvfb -displayfd 3 -auth "$HOME/authority" -nolisten tcp -noreset 3>display 2>xvfb.log &
trap 'kill $! 2>/dev/null || true' EXIT
for _ in $(seq 1500); do
    [[ $(cat display) == *[0-9] ]] && break
    sleep 0.02
done
display=:$(cat display)
touch nobody
DISPLAY=$display XAUTHORITY=nobody refused "no X desktop answers at DISPLAY=$display"
DISPLAY=$display XAUTHORITY=authority check_desktop "$BIN"
DISPLAY=$display XAUTHORITY=authority WAYLAND_DISPLAY=wayland-7 check_desktop "$BIN"

# A socket that nobody listens on passes the check; the toolkit then finds its platform and fails to connect.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$XDG_RUNTIME_DIR/wayland-7"
WAYLAND_DISPLAY=wayland-7 check_desktop "$BIN"
ulimit -c 0
if WAYLAND_DISPLAY=wayland-7 QT_QPA_PLATFORM=wayland kavrel 2>said; then echo "kavrel started without a compositor" >&2 && exit 1; fi
same "$(grep -c 'platform plugin "wayland" in "" even though it was found' said)" 1
