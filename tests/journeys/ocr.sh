# A rendered page comes in through the real recogniser: from a file and from a scanner, plain and formatted.
cat > page.pdf <<'PDF'
%PDF-1.1
1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj
2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj
3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 200 80]/Contents 4 0 R
/Resources<</Font<</F<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>>>>>>> endobj
4 0 obj <</Length 43>> stream
BT /F 18 Tf 30 35 Td (Hello world) Tj ET
endstream endobj
trailer <</Root 1 0 R>>
PDF
pdftoppm -r 200 -gray -tiff -singlefile page.pdf 'a (page), 1' 2> /dev/null
echo "$PWD/a (page), 1.tif" > list.tif

mkdir scanner
printf '#!/bin/sh\n[ ! -e jammed ] || sleep 60\ncat "a (page), 1.tif"\n' > scanner/scanimage
chmod +x scanner/scanimage

cat > ocr.drive <<'DRIVE'
command 1100
set 1152 scans
press 1
command 1941
set 106 0
press 1
expect box "Number of Pages invalid"
press 1
press 101
expect usable 106 false
press 1
set 1152 a (page), 1.tif
press 1
expect document ["Hello world "]
command 1400

# What is no image is not taken for a list of images.
command 1941
expect checked 101 true
press 1
set 1152 list.tif
press 1
contains box is not an image
press 1

command 1941
press 100
press 103
press 104
set 106 2
press 1
expect document ["Hello world ", "Hello world", "", "Hello world"]

shell touch jammed
command 1941
press 1
during press 2
expect box null
restart scans.kav
expect document ["Hello world ", "Hello world", "", "Hello world"]
DRIVE
PATH=$PWD/scanner:$PATH kavrel-drive ocr.drive
