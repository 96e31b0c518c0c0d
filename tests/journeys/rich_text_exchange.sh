# Rich text from LibreOffice is pasted whole, and LibreOffice reads what is copied.
convert() { soffice "-env:UserInstallation=file://$HOME/profile" --headless --convert-to "$@" > /dev/null; }

cat > letter.html <<'HTML'
<html><head><meta charset="utf-8"></head><body>
<h1>Café Müller</h1>
<p>Pages 3–4 — “naïve” <b>bold</b> <i>slanted</i> <font color="#c9211e">crimson</font></p>
<p>See <a href="https://example.org/">our site</a> now<br>next line</p>
<table><tr><td>north</td><td bgcolor="#000080"><font color="#ffffff">south</font></td></tr>
<tr><td>east</td><td>west</td></tr></table>
<ul><li>item</li></ul>
</body></html>
HTML
convert 'rtf:Rich Text Format' --infilter='HTML (StarWriter)' letter.html

kavrel-drive - > copied.json <<'DRIVE'
command 1100
set 1152 notes.kav
press 1
clipboard text/rtf letter.rtf
command 2250
contains document ["Café Müller",
contains document "Pages 3–4 — “naïve” bold slanted crimson",
contains document "See our site now",
contains document "next line",
contains document "north\tsouth\t",
contains document "east\twest\t",
contains document •\titem"
key Ctrl+Shift+Home
command 2200
print clipboard text/rtf
DRIVE

# JSON's escapes for this text are printf's.
printf '%b' "$(sed 's/^"//; s/"$//; s/\\"/"/g' copied.json)" > copied.rtf
convert html copied.rtf
tr '\n' ' ' < copied.html > seen.html
for expected in 'Café Müller' 'Pages 3–4 — “naïve”' '<b>bold</b>' '<i>slanted</i>' 'color="#ff0000">(<[^>]*>)*crimson' \
    '<u>our site</u>' 'color="#000000">(<[^>]*>)*[^<]*south'; do
    grep -qE "$expected" seen.html || { echo "LibreOffice does not show $expected"; cat seen.html; exit 1; }
done
