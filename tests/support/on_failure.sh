# Read by the shell of each journey before the journey itself: a command that fails shows its line, so that the log
# says where the journey stopped.
set -E
trap 'echo "${BASH_SOURCE[0]##*/}, line $LINENO, status $?: $(sed -n "${LINENO}p" "${BASH_SOURCE[0]}" 2>/dev/null)" >&2' ERR
