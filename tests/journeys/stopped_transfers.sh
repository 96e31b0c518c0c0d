# An import or export that the user stops keeps only whole documents, and the count that it shows is what is there.
# Every source holds eight documents alike, each longer than one record of the file; most are stopped inside a document.
source "$SOURCE/tests/support/steps.sh"

/usr/bin/python3 -W ignore - <<'PYTHON'
import dbf, os, shutil, struct, zlib
lines = [f"Line {n:02} of a document that needs more than one record of the file." for n in range(26)]
docs = ["\n".join(lines)] * 8
write = lambda name, text, encoding="cp1252": open(name, "w", encoding=encoding, newline="").write(text)
write("blank.txt", "\n\n".join(docs) + "\n")
write("lines.txt", "\n".join(docs) + "\n")
write("page.txt", "\f".join(docs) + "\n")
write("string.txt", "\n--\n".join(docs) + "\n")
write("none.txt", "\n".join(docs) + "\n")
write("dos.txt", "".join(doc.replace("\n", "\r\n") + "\0\0" for doc in docs))
write("lexis.txt", "".join("LEVEL 1 - 5 OF 8 DOCUMENTS\n" + doc + "\n" for doc in docs))
write("rows.csv", "Name,Notes\n" + "".join(f"Ann,{' '.join(lines)}\n" for _ in docs))
write("fixed.txt", "".join(f"Ann  {' '.join(lines)}\n" for _ in docs))
write("fixed-fields", f"[Ann  ][{' '.join(lines)}]")
write("rows.tsv", "Name\tNotes\n" + "".join(f"Ann\t{' '.join(lines)}\n" for _ in docs))
rtf_doc = "".join(line + "\\par\n" for line in lines)
write("doc.rtf", "{\\rtf1\\ansi " + "\\par\n".join([rtf_doc] * 8) + "}")
# The same with a picture of 37 by 23 pixels behind the second line of each document.
chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 37, 23, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(b"".join(b"\0" + b"\x12\x34\x56" * 37 for _ in range(23)))) + chunk(b"IEND", b""))
picture = "{\\pict\\pngblip\\picw37\\pich23 " + png.hex() + "}\\par\n"
pictured = rtf_doc.replace(lines[1] + "\\par\n", lines[1] + "\\par\n" + picture)
write("picture.rtf", "{\\rtf1\\ansi " + "\\par\n".join([pictured] * 8) + "}")
block = lambda content: struct.pack("<H", len(content)) + content
counted = lambda text: bytes([len(text)]) + text
skipped = lambda count: b"\x7f" * count
os.makedirs("news", exist_ok=True)
# Threads of three messages.
person = lambda name: counted(name) + counted(b"1,2")
body = docs[0].encode()
message = block(skipped(29) + person(b"Ann") + person(b"Bob") + b"." + struct.pack("<H", len(body))) + body
for name in "abcd":
    open(f"news/{name}.thd", "wb").write(
        b"VIS" + skipped(4) + block(b"\x03" + skipped(12)) +
        block(b"." + counted(b"V") + skipped(4) + counted(b"S") + counted(b"F") + b".." + counted(b"U")) + message * 3)
os.makedirs("several", exist_ok=True)
for name in "abc":
    shutil.copy("blank.txt", f"several/{name}.txt")
# A WordPerfect 5 file whose prefix names two fonts.
names = b"Courier 10cpi\0Helvetica 12pt (AD)\0"
fonts = bytearray(3 * 86)
fonts[35:37], fonts[104:106] = struct.pack("<H", 0x0400), struct.pack("<H", 14)
prefix = b"\x01\x0A\0\x01\0\0\0\0\xFB\xFF\x02\0\x1E\0\x10\0\0\0"
for kind, length, offset in (7, len(names), 46), (15, len(fonts), 46 + len(names)):
    prefix += struct.pack("<HII", kind, length, offset)
open("doc.wp", "wb").write(b"\xFFWPC" + struct.pack("<I", 46 + len(names) + len(fonts)) + prefix + names + fonts +
                           "\n\n".join(docs).encode())
table = dbf.Table("table", "name C(5); notes M", dbf_type="db3", codepage="cp437")
table.open(dbf.READ_WRITE)
for _ in docs:
    table.append(("Ann", "\r\n".join(lines)))
table.close()
PYTHON

# stop_after N: lets the work go on for N of its steps, then stops it.
stop_after() {
    for _ in $(seq "$1"); do echo 'during expect box null'; done
    echo 'during press 2'
}

# documents FILE COUNT: each document of the file, a line of JSON apiece, once the status line has said that there are
# COUNT; for 0, that there is only the empty one.
documents() {
    { echo 'command 2630'
      if (( $2 == 0 )); then printf 'expect pane 1 "Doc 1 of 1"\nexpect document [" "]\n'
      else printf 'expect pane 1 "Doc 1 of %s"\n' "$2"; fi
      for _ in $(seq "$2"); do printf 'print document\npost 2610\n'; done; } | kavrel-drive - "$1"
}

# whole_documents FILE SHOWN WHOLE COUNT: FILE holds SHOWN documents, each one of the COUNT documents of WHOLE.
whole_documents() {
    local seen whole
    seen=$(documents "$1" "$2")
    whole=$(documents "$3" "$4")
    same "$(grep -vxFf <(echo "$whole") <<<"$seen" || true)" ""
}

# options OPTIONS: makes a new file's imports go by the Import Options dialog set by OPTIONS.
options() { printf 'command 1800\npress 1202\n%b\npress 1\npress 2\n' "$1"; }

# stopped_import NAME OPTIONS STEPS STOP: imports by STEPS, which lead into the progress dialog, into a new file
# NAME.kav with OPTIONS, where STOP stops the work; and does the same whole into whole-NAME.kav.
stopped_import() {
    local whole shown
    whole=$({ new_file "whole-$1"; options "$2"; echo "$3"
              printf 'expect dialog "Import Completed"\nprint control 103\npress 2\n'; } | kavrel-drive - | tr -d '"')
    shown=$({ new_file "$1"; options "$2"; echo "$3"; echo "$4"; printf 'print control 103\npress 2\n'; } |
                kavrel-drive - | tr -d '"')
    echo "$1: $shown of $whole documents stored"
    (( shown < whole ))
    whole_documents "$1.kav" "$shown" "whole-$1.kav" "$whole"
}

# aborted N: stops the import after N steps of its work.
aborted() { stop_after "$1"; printf 'expect box "Import Aborted"\npress 1\n'; }

# import FILE POSITION: the steps that import FILE as the format at that position of the file-type list.
# The Open dialog starts in the folder of the last import.
import() { printf 'command 1800\nselect 1136 %s\nset 1152 %s\npress 1\n' "$2" "$PWD/$1"; }
# fields: names the two columns in the Define Fields dialog.
fields() { printf 'open 102 0\nset 101 Name\npress 1\nopen 102 1\nset 101 Notes\npress 1\npress 1\n'; }

# The text readers read a line at a step; the formatted ones a character.
stopped_import text-blank 'press 107' "$(import blank.txt 0)" "$(aborted 100)"
stopped_import text-lines 'press 109\nset 113 26' "$(import lines.txt 0)" "$(aborted 100)"
stopped_import text-page 'press 108' "$(import page.txt 0)" "$(aborted 100)"
stopped_import text-string 'press 110\nset 112 --\\n\npress 114' "$(import string.txt 0)" "$(aborted 100)"
stopped_import text-none 'press 106' "$(import none.txt 0)" "$(aborted 100)"
stopped_import dos-text 'press 106' "$(import dos.txt 2)" "$(aborted 100)"
stopped_import formatted 'press 107' "$(import blank.txt 1)" "$(aborted 5000)"
stopped_import lexis 'press 106' "$(import lexis.txt 7)" "$(aborted 5000)"
stopped_import comma 'press 106' "$(import rows.csv 4; fields)" "$(aborted 3)"
stopped_import tab 'press 106' "$(import rows.tsv 9; fields)" "$(aborted 3)"
# Records end with their lines, and no leading bytes are removed.
fixed_fields=$(printf 'press 6\npress 7\nset 107 %s\npress 1\n' "$(<fixed-fields)"; fields)
stopped_import fixed 'press 106' "$(import fixed.txt 6; echo "$fixed_fields")" "$(aborted 3)"
stopped_import dbase 'press 106' "$(import table.dbf 5)" "$(aborted 3)"
stopped_import rtf 'press 107' "$(import doc.rtf 8)" "$(aborted 5000)"
stopped_import wordperfect 'press 107' "$(import doc.wp 11)" "$(aborted 5000)"
# What a document that is left out had in its tables is not stored either: the file holds a picture for each document.
stopped_import picture 'press 107' "$(import picture.rtf 8)" "$(aborted 5000)"
stored_pictures=$(/usr/bin/python3 -c 'import struct, sys
print(open(sys.argv[1], "rb").read().count(struct.pack("<3H", 0, 37, 23)))' picture.kav)
same "Doc 1 of $stored_pictures" "$(printf 'command 2630\nprint pane 1\n' | kavrel-drive - picture.kav | tr -d '"')"

# A stop between two documents keeps the one before it: where only the next line would have ended it (the 78th line
# fills the third document of 26 lines), and where all of the file has been read (one document of its 208 lines).
for row in "lines 77 2" "lines 78 3" "none 207 0" "none 208 1"; do
    read -r kind steps count <<<"$row"
    [[ $kind == lines ]] && settings='press 109\nset 113 26' whole=8 || settings='press 106' whole=1
    shown=$({ new_file "$kind-$steps"; options "$settings"; import "$kind.txt" 0; aborted "$steps"
              printf 'print control 103\n'; } | kavrel-drive - | tr -d '"')
    same "$shown" "$count"
    whole_documents "$kind-$steps.kav" "$count" "whole-text-$kind.kav" "$whole"
done

# Of several files, Current drops what the stop cut short and goes on with the next file; All ends there.
stopped_import several-current 'press 107' "$(import several/ 0; echo 'press 1203'; echo 'press 1')" \
    "$(stop_after 100; printf 'expect dialog "Cancel Import"\npress 101\nexpect dialog "Import Completed"\n')"
stopped_import compuserve-all 'press 106' "$(import news/ 3; printf 'press 1203\npress 1\npress 1\n')" \
    "$(stop_after 9000; printf 'expect dialog "Cancel Import"\npress 102\nexpect box "Import Aborted"\npress 1\n')"

# An office file goes through the converter first; the stop lands in the reading of what it made.
soffice "-env:UserInstallation=file://$HOME/profile" --headless --convert-to doc doc.rtf >/dev/null 2>&1
stopped_import office 'press 107' "$(import doc.doc 10)" \
    "$(echo 'during await control 106 "Import Conversion Pass 3 of 3"'; aborted 5000)"

# export_to COMMAND POSITION TARGET: the steps of an export by that command (with the steps of its request dialog) to
# TARGET as the format at that position of the file-type list.
export_to() { printf 'command %b\nselect 1136 %s\nset 1152 %s\npress 1\n' "$1" "$2" "$PWD/$3"; }
selected='1904\npress 432\nset 301 record\npress 1\npress 1'

# read_back NAME FILE OPTIONS POSITION [STEPS]: imports FILE whole, as the format at POSITION of the list with the steps
# that follow, into a new file NAME.kav with OPTIONS; prints how many documents it added.
read_back() {
    { new_file "$1"; options "$3"; import "$2" "$4"; echo "${5:-}"
      printf 'expect dialog "Import Completed"\nprint control 103\npress 2\n'; } | kavrel-drive - | tr -d '"'
}

# stopped_export NAME SOURCE COMMAND POSITION EXTENSION N OPTIONS READ [STEPS]: exports from SOURCE, stopped after N
# steps of the work, and reads the target back as READ, the position of a reader; the same whole, for comparison.
stopped_export() {
    local shown whole
    export_to "$3" "$4" "whole-$1.$5" | kavrel-drive - "$2"
    shown=$({ export_to "$3" "$4" "$1.$5"; stop_after "$6"; printf 'expect control 2 "Close"\nprint control 103\n'; } |
                kavrel-drive - "$2" | tr -d '"')
    whole=$(read_back "back-whole-$1" "whole-$1.$5" "$7" "$8" "${9:-}")
    same "$(read_back "back-$1" "$1.$5" "$7" "$8" "${9:-}")" "$shown"
    echo "$1: $shown of $whole documents exported"
    (( shown > 0 && shown < whole ))
    whole_documents "back-$1.kav" "$shown" "back-whole-$1.kav" "$whole"
}

stopped_export text whole-text-blank.kav 1902 0 txt 3 'press 107' 0
stopped_export selected whole-text-blank.kav "$selected" 0 txt 3 'press 107' 0
stopped_export dos-text whole-text-blank.kav 1902 1 txt 3 'press 106' 2
stopped_export comma whole-comma.kav 1902 3 csv 3 'press 106' 4 "$(fields)"
stopped_export tab whole-comma.kav 1902 5 tsv 3 'press 106' 9 "$(fields)"
stopped_export rtf whole-text-page.kav 1902 4 rtf 10 'press 108' 8

# A new document file, or one that the converter makes, is written only whole: a stop leaves none, and counts none.
for row in "kav 2" "doc 6"; do
    read -r extension position <<<"$row"
    { export_to 1902 "$position" "stopped.$extension"; stop_after 3
      [[ $extension == doc ]] || printf 'contains box Nothing was exported to\npress 1\n'
      printf 'expect control 2 "Close"\nexpect control 103 "0"\npress 2\n'; } | kavrel-drive - whole-text-blank.kav
    [[ ! -e stopped.$extension ]]
done

# Text for the end of the current document is appended whole or not at all.
for row in "0 100" "1 5000"; do
    read -r position steps <<<"$row"
    { new_file "append-$position"; printf 'type Kept\ncommand 1400\n'; } | kavrel-drive -
    kept=$(documents "append-$position.kav" 1)
    { options 'press 102'; import blank.txt "$position"; aborted "$steps"
      printf 'expect control 103 "0"\npress 2\n'; } |
        kavrel-drive - "append-$position.kav"
    same "$(documents "append-$position.kav" 1)" "$kept"
done

# A disk that fills up, some writes into the work, stops the import as the user does.
full_disk() {
    printf 'during fault full 12\nexpect box "Insufficient disk space"\npress 1\n'
    printf 'expect box "Import Aborted"\npress 1\n'
}
stopped_import disk-full 'press 107' "$(import blank.txt 1)" "$(full_disk)"
