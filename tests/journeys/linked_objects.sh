# Links to pictures: how they follow their sources, and the Links dialog.

# A picture of 40 by 40 pixels, in the grey that is the letter's code.
cat >paint <<'END'
{ printf 'P5 40 40 255\n'; head -c 1600 /dev/zero | tr '\0' "$2"; } >"$1"
END
mkdir docs
sh paint docs/one.pgm A
sh paint docs/two.pgm z
sh paint private.pgm 0
for name in docs/one docs/two private; do printf 'file://%s\r\n' "$PWD/$name.pgm" >"${name#*/}.uri"; done
ONE='"Picture - one.pgm -  -' TWO='"Picture - two.pgm -  -'

kavrel-drive - <<END
command 1100
set 1152 docs/notes.kav
press 1
key Delete
expect enabled 2310 false
clipboard text/uri-list one.uri
command 2310
command 2310
clipboard text/uri-list two.uri
command 2310
expect document ["\u001f\u001f\u001f"]
command 1400
END

kavrel-drive - docs/notes.kav <<END
# Sources that are as they were change nothing.
expect box null
snapshot before.png
command 4050
expect box null
command 2620

shell sh paint docs/one.pgm d
timer 5
snapshot live.png
shell ! cmp -s before.png live.png
END

kavrel-drive - docs/notes.kav <<END
snapshot loaded.png
shell cmp live.png loaded.png
command 1400

command 2340
expect rows 512 [$ONE Automatic", $ONE Automatic", $TWO Automatic"]
expect checked 513 true
press 514
expect rows 512 [$ONE Manual", $ONE Automatic", $TWO Automatic"]
select 512 0
key Shift+Down
expect usable 518 true
key Shift+Down
expect usable 513 false
expect checked 513 false
expect checked 514 false
expect usable 518 false
press 516
expect rows 512 [$ONE Canceled", $ONE Canceled", $TWO Canceled"]
expect usable 517 false
press 2
command 4050
expect box null
command 2620

command 2340
expect rows 512 [$ONE Automatic", $ONE Automatic", $TWO Automatic"]
press 518
set 1152 two.pgm
press 1
contains box notes.kav contains additional links
press 7
expect rows 512 [$TWO Automatic", $ONE Automatic", $TWO Automatic"]
press 516
press 1
doubleclick 40 45
expect box "Warning:  Static object"
press 1
command 1400
END

rm docs/one.pgm
kavrel-drive - docs/notes.kav <<END
expect dialog "Kavrel"
press 401
expect rows 512 [$ONE Automatic", $TWO Automatic"]
select 512 0
press 517
expect box "Failed to connect;\nLink may be broken."
press 1
press 516
press 1
clipboard text/uri-list private.uri
command 2310
command 1400
END

# What lies outside the document's directory is read only with consent, also through a symbolic link.
sh paint private.pgm q
ln -sf ../private.pgm docs/two.pgm
kavrel-drive - docs/notes.kav <<END
contains box Update links now?
contains box $PWD/private.pgm
press 7
timer 5
command 4050
expect box null
command 2620
press 6

# That consent does not extend to opening it.
doubleclick 40 45
contains box Open it now?
press 7
command 4050
contains box Save
END
