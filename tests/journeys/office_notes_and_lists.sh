# What a word processor puts around its text (notes, boxes, list marks, hidden and highlighted text, page breaks)
# comes in through rich text without cutting, joining or reshaping the paragraphs around it.
convert() { soffice "-env:UserInstallation=file://$HOME/profile" --headless --convert-to "$@" > /dev/null; }

cat > notes.fodt <<'FODT'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3"
 office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
 <style:style style:name="T1" style:family="text"><style:text-properties text:display="none"/></style:style>
 <style:style style:name="T2" style:family="text"><style:text-properties fo:background-color="#ffff00"/></style:style>
 <style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:p>Alpha<text:note text:note-class="footnote"><text:note-body><text:p>first note</text:p><text:p>second
 note</text:p></text:note-body></text:note> beta</text:p>
<text:p>hid<text:span text:style-name="T1">HIDDEN</text:span>den <text:span text:style-name="T2">marked</text:span></text:p>
<text:p>Frame<draw:frame draw:name="F1" text:anchor-type="as-char" svg:width="1in" svg:height="0.5in"><draw:text-box>
 <text:p>boxed</text:p></draw:text-box></draw:frame>after</text:p>
<text:list><text:list-item><text:p>first item</text:p></text:list-item></text:list>
<text:p text:style-name="P1">next page</text:p>
</office:text></office:body></office:document>
FODT
convert rtf notes.fodt

kavrel-drive - > copied.json <<'DRIVE'
command 1100
set 1152 notes.kav
press 1
clipboard text/rtf notes.rtf
command 2250
contains document "Alpha \tfirst note second note  beta"
contains document "hidden marked"
contains document "Frame boxed after"
contains document •\tfirst item"
contains document "next page"
lacks document HIDDEN
key Ctrl+Shift+Home
command 2200
print clipboard text/rtf
DRIVE
for expected in '\\page' '\\cb12 m'; do
    grep -qE "$expected" copied.json || { echo "The copy lacks $expected"; cat copied.json; exit 1; }
done
