# A pseudo-terminal stands in for the modem.
cat > dial.drive <<'DRIVE'
command 1100
set 1152 phones
press 1
key Delete
type Tel[555-1234
key Shift+Home
command 3355
press 1
contains box Dialing: 555-1234
press 1

command 3355
press 115
expect control 113 ["<none>"]
set 109 9,#,,42
press 111
press 110
press 108
expect control 2 "&Close"
press 2
expect control 113 ["9,#,,42", "<none>"]
press 1
press 1

key End
type ;ATZ
key Shift+Home
command 3355
press 1
expect box "Selected text is not a proper phone number: 555-1234;ATZ"
press 1
key End
command 3355
contains box No phone number selected
press 1

# A file that is no terminal is never written to.
shell sed -i "s|^ComPort=.*|ComPort=$PWD/dial.drive|" "$XDG_CONFIG_HOME/kavrel/KAVREL.INI"
key Shift+Home
command 3355
press 1
contains box Could not open
DRIVE

python3 - <<'PYTHON'
import os, select, subprocess, termios
modem, line = os.openpty()
settings = os.environ["XDG_CONFIG_HOME"] + "/kavrel"
os.makedirs(settings)
with open(settings + "/KAVREL.INI", "w") as ini:
    ini.write(f"[Modem]\nComPort={os.ttyname(line)}\n")

received = b""
program = subprocess.Popen(["kavrel-drive", "dial.drive"])
while program.poll() is None or select.select([modem], [], [], 0)[0]:
    if select.select([modem], [], [], 0.05)[0]:
        received += os.read(modem, 1000)
assert program.returncode == 0
hang_up = b"~~~+++~~~ATH0\r"
assert received == b"ATDT555-1234\r" + hang_up + b"ATDP9,555-1234,,42\r" + hang_up, received
assert termios.tcgetattr(line)[5] == termios.B1200
PYTHON
