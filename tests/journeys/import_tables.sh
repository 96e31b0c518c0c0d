# Tables written by other programs come in as documents of fields.
/usr/bin/python3 -W ignore - <<'PYTHON'
import csv, datetime, dbf
with open("people.csv", "w", newline="", encoding="utf-8") as file:
    csv.writer(file).writerows([["Name", "City", ""], ["Zoë \"Z\"", "Rome, Italy", 1], ["", "Köln", 2], ["Short"]])
with open("people.tsv", "w", newline="", encoding="utf-8") as file:
    csv.writer(file, dialect="excel-tab").writerows([["Name", "Note"], ["Zoë", "tab\there, \"quoted\"\nand on"]])
for name, kind in ("three", "db3"), ("fox", "fp"):
    table = dbf.Table(name, "name C(5); born D; notes M", dbf_type=kind, codepage="cp1252" if kind == "fp" else "cp437")
    table.open(dbf.READ_WRITE)
    table.append(("Gone", None, "deleted"))
    table.append(("René", datetime.date(1994, 3, 15), "first\nsecond " + "word " * 600 + "end"))
    table.append(("Bo", datetime.date(2001, 1, 2), name))
    dbf.delete(table[0])
    table.close()
PYTHON
printf 'XXAB  CD EF  GH\nij  kl\n\nmn  op qr  st\n' > fixed.txt

kavrel-drive - <<'DRIVE'
command 1100
set 1152 people
press 1
command 1800
select 1136 4
set 1152 people.csv
press 1
expect control 101 ["Name", "City", "<EMPTY>"]
expect usable 107 false
press 1
expect box "You must define fields to import this data."
press 1
press 106
set 101 Full name
press 1
expect box "Field name may not include space."
press 1
set 101 Name
press 1
open 102 1
set 101 City
press 1
press 103
select 101 2
press 108
expect control 102 ["City[", "Name[", "<DELETED>"]
press 1
expect dialog "Import Completed"
expect control 103 "4"
press 2
expect pane 1 "Doc 1 of 4"
command 2610
expect document ["City[ Rome, Italy ]", "Name[ Zoë \"Z\" ]"]
command 2610
expect document ["City[ Köln ]", "Name[  ]"]
command 2610
expect document ["City[  ]", "Name[ Short ]"]

# Only the brackets of the sample can change, and the entry form just made supplies the names.
command 1800
select 1136 6
set 1152 fixed.txt
press 1
press 6
expect box "Remove any leading bytes?"
press 6
set 101 2
press 1
expect control 107 "[AB  ][CD EF  ][GH]"
type x
key Right
key Delete
expect control 107 "[AB  ][CD EF  ][GH]"
key Home
key Delete
key Right
type [
expect control 107 "A[B  ][CD EF  ][GH]"
set 107 [AB]  CD [EF]  GH
press 1
press 107
expect control 102 ["City[", "Name["]
press 1
press 2
command 2640
expect document ["City[ mn ]", "Name[ qr ]"]
command 2620
expect document ["City[ ij ]", "Name[  ]"]

command 1100
set 1152 tables
press 1
command 1800
select 1136 5
press 1203
press 1
expect control 104 "File 2 of 2"
expect control 103 "4"
press 2
contains document ["NAME[ René ", "BORN[ 03/15/94", "NOTES[ first", "second word
contains document end]"]
command 2610
expect document ["NAME[ Bo   ", "BORN[ 01/02/01", "NOTES[ fox]"]
command 2610
contains document ["NAME[ René ", "BORN[ 03/15/94", "NOTES[ first", "second word
contains document end]"]
command 4100
contains document ["NAME[
DRIVE

# Spreadsheets quote a tab-separated value that holds a tab, a quote or a line end.
kavrel-drive - <<'DRIVE'
command 1100
set 1152 notes
press 1
command 1800
select 1136 9
set 1152 people.tsv
press 1
expect control 101 ["Name", "Note"]
open 102 0
set 101 Name
press 1
open 102 1
set 101 Note
press 1
press 1
expect control 103 "2"
press 2
command 2640
expect document ["Name[ Zoë ]", "Note[ tab here, \"quoted\" and on ]"]
DRIVE

# A value longer than a line runs on over several, and the comma and tab exports give it back as it was, as they do
# the others.
/usr/bin/python3 - <<'PYTHON'
import csv
rows = [["Name", "Notes"], ["Ann", "x" * 4500], ["Bob", " ".join(["word"] * 300)], ["Zoë \"Z\"", "Rome, Italy"],
        ["", "Köln"], ["Cy", "see https://example.com/" + "a" * 150 + " then  two blanks and " + "y" * 300 + " end"]]
with open("long.csv", "w", newline="", encoding="utf-8") as file:
    csv.writer(file).writerows(rows)
PYTHON
kavrel-drive - <<'DRIVE'
command 1100
set 1152 long
press 1
command 1800
select 1136 4
set 1152 long.csv
press 1
open 102 0
set 101 Name
press 1
open 102 1
set 101 Notes
press 1
press 1
expect control 103 "6"
press 2
command 1902
select 1136 3
set 1152 out.csv
press 1
press 2
command 1902
select 1136 5
set 1152 out.tsv
press 1
press 2
DRIVE
/usr/bin/python3 - <<'PYTHON'
import csv
rows = list(csv.reader(open("long.csv", newline="", encoding="utf-8")))
assert list(csv.reader(open("out.csv", newline="", encoding="utf-8"))) == rows
assert list(csv.reader(open("out.tsv", newline="", encoding="utf-8"), dialect="excel-tab")) == rows
PYTHON
