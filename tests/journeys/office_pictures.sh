# Pictures that word processors put in their files come in with the text, through rich text, and are saved.
png=iVBORw0KGgoAAAANSUhEUgAAABAAAAAIAQMAAADKuO3UAAAABlBMVEX/AAAAAP9sof2OAAAADklEQVQI12Ng+M+ADQEAW7wH+aHH
png+=ReoAAAAASUVORK5CYII=
jpeg=/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19i
jpeg+=Z2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2Nj
jpeg+=Y2NjY2NjY2P/wAARCAAEAAgDAREAAhEBAxEB/8QAFAABAAAAAAAAAAAAAAAAAAAABv/EABQQAQAAAAAAAAAAAAAAAAAAAAD/xAAV
jpeg+=AQEBAAAAAAAAAAAAAAAAAAAEBv/EABQRAQAAAAAAAAAAAAAAAAAAAAD/2gAMAwEAAhEDEQA/ABq8Ff/Z
frame() {
    printf '<draw:frame text:anchor-type="%s" svg:width="%s" svg:height="1cm"><draw:image><office:binary-data>%s' "$@"
    printf '</office:binary-data></draw:image></draw:frame>'
}
cat > pictures.fodt <<FODT
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text>
<text:p>In line $(frame as-char 2cm "$png") and $(frame as-char 2cm "$jpeg").</text:p>
<text:p>Anchored $(frame paragraph 1cm "$png")here.</text:p>
</office:text></office:body></office:document>
FODT
convert() { soffice "-env:UserInstallation=file://$HOME/profile" --headless --convert-to "$@" > /dev/null; }
convert docx pictures.fodt
convert rtf pictures.fodt

kavrel-drive - > copied.json <<'DRIVE'
command 1100
set 1152 notes
press 1
command 1800
set 1152 pictures.docx
press 1
expect dialog "File Format"
press 1
expect dialog "Import Completed"
press 2
expect document ["In line \u001f and \u001f.", "\u001fAnchored here."]
clipboard text/rtf pictures.rtf
key Ctrl+End
key Ctrl+V
expect document ["In line \u001f and \u001f.", "\u001fAnchored here.In line \u001f and \u001f.", "\u001fAnchored here.", ""]
command 1400
restart notes.kav
expect document ["In line \u001f and \u001f.", "\u001fAnchored here.In line \u001f and \u001f.", "\u001fAnchored here.", ""]
key Ctrl+Shift+End
command 2200
print clipboard text/rtf
command 1901
select 1136 3
set 1152 out.docx
press 1
expect control 2 "Close"
press 2
DRIVE

# And they go out again, to the clipboard and by way of LibreOffice, in a form that LibreOffice reads.
python3 -c "import json; open('copied.rtf', 'w', encoding='latin-1').write(json.load(open('copied.json')))"
convert fodt copied.rtf
convert fodt out.docx
for file in copied out; do
    test "$(grep -o '<draw:image' $file.fodt | wc -l)" = 6 || { echo "LibreOffice does not find the pictures in $file"; exit 1; }
done
