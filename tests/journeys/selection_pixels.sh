# At every screen scale, selecting and deselecting leaves the picture as it was.
for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale kavrel-drive - <<SCRIPT
command 1100
set 1152 scale${scale/./}
press 1
key Delete
type Wide café € text\nand a\tsecond line
snapshot before.png
key Ctrl+Shift+Home
snapshot selected.png
key Ctrl+End
snapshot after.png
SCRIPT
    cmp before.png after.png
    if cmp -s before.png selected.png; then exit 1; fi
done
