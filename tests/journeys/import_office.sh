# Word and Excel files come in through LibreOffice. Without it the user is told so.
convert() { soffice "-env:UserInstallation=file://$HOME/profile" --headless --convert-to "$@" > /dev/null; }
printf '{\\rtf1\\ansi Caf\\%se9 {\\b letter}\\par}' "'" > letter.rtf
printf 'Item,Price\n"Nuts, salted",2.5\n' > prices.csv
convert doc letter.rtf
convert xlsx prices.csv
head -c 2000 prices.xlsx > broken.xlsx

cat > steps <<'DRIVE'
command 1100
set 1152 notes
press 1
command 1800
select 1136 10
set 1152 letter.doc
press 1
during press 2
expect box "Import Aborted"
press 1
press 2
command 1800
set 1152 letter.doc
press 1
expect dialog "Import Completed"
press 2
expect document ["Café letter"]

command 1800
set 1152 prices.xlsx
press 1
expect control 101 "Excel"
press 1
expect control 106 "Import Conversion Pass 3 of 3"
press 2
command 2640
expect document ["Item\tPrice", "Nuts, salted\t2.5"]

command 1800
set 1152 broken.xlsx
press 1
select 101 15
press 1
contains box broken.xlsx could not be converted.
press 1
expect box "Import Aborted"
press 1
press 2

command 1800
set 1152 letter.rtf
press 1
select 101 21
press 1
contains box There is no converter that reads WordStar files.
press 1
expect pane 1 "Doc 2 of 2"
DRIVE
kavrel-drive steps

# What was imported goes out as Word and Excel files, which come back in.
kavrel-drive - notes.kav <<'DRIVE'
command 1902
select 1136 6
set 1152 out.doc
press 1
expect control 103 "2"
press 2
command 1902
select 1136 10
set 1152 out.xls
press 1
press 2
command 1100
set 1152 back
press 1
command 1800
select 1136 10
set 1152 out.doc
press 1
expect dialog "Import Completed"
press 2
expect document ["Café letter", "Item\tPrice", "Nuts, salted\t2.5"]
command 1800
set 1152 out.xls
press 1
expect control 101 "Excel"
press 1
press 2
command 2640
expect document ["Café letter", "Item\tPrice", "Nuts, salted\t2.5"]
DRIVE

cp out.doc saved.doc
PATH=$BIN kavrel-drive - notes.kav <<'DRIVE'
command 1800
select 1136 10
set 1152 letter.doc
press 1
contains box LibreOffice, which is not installed
press 1
command 1902
select 1136 6
set 1152 out.doc
press 1
contains box LibreOffice, which is not installed
DRIVE
cmp out.doc saved.doc
