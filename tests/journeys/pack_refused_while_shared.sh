# A station that finds the chain of a shared file damaged and says Yes to packing it is refused while another station
# has the file open. It keeps the file open and goes on: a walk either shows a document that it has not shown yet or
# stops at the damage with a word, and it is not asked again about the same damage; never the same document again and
# again. Each kind of damage is walked forwards and backwards, by one station while another holds the file.

source "$SOURCE/tests/support/steps.sh"
export PYTHONPATH=$SOURCE/tests/support

kavrel-drive - >/dev/null <<END
$(new_file sound.kav)
key Delete
type d1
command 1400
$(for n in $(seq 2 8); do printf 'command 4050\ntype d%s\ncommand 1400\n' $n; done)
END

python3 - <<'PY'
import shutil
from drive import Program, stations
from kavfile import KavFile, ANCHOR

def spoil(kind):
    name = f"{kind}.kav"
    shutil.copy("sound.kav", name)
    f = KavFile(name, write=True)
    documents = f.live_documents()
    if kind == "skipped":  # the 2nd document's next link names the 5th
        f.put(documents[1][-1], documents[4][0])
    elif kind == "loop":  # the last document's next link leads back to the 3rd
        f.put(documents[-1][-1], documents[2][0])
    elif kind == "broken":  # the chain ends behind the 4th document
        f.put(documents[3][-1], 0)
    else:
        assert kind == "headlate"  # the chain's head names the 2nd document
        f.put(ANCHOR, documents[1][0])
    f.save()
    return name

failed = []
for kind in ("skipped", "loop", "broken", "headlate"):
    for forward in (True, False):
        way = "forwards" if forward else "backwards"
        name = spoil(kind)
        folders = stations(kind + way, ["ann", "bob"])
        with Program(folders["bob"], name, name="bob", folder=".") as bob, \
                Program(folders["ann"], name, name="ann", folder=".") as ann:
            bob.look("document")
            ann.look("document")
            step = "command 2610" if forward else "command 2620"
            if ann.box() is None:  # damage at the head is found as the file opens
                ann.send("command 2630" if forward else "command 2640")
            shown, asked, told, stopped = [], False, False, 0
            for _ in range(30):
                box = ann.box()
                if box and "Pack now?" in box:
                    if asked:
                        failed.append(f"{kind} {way}: asked again after the refusal, having shown {shown}")
                        break
                    asked = True
                    ann.send("press 6")
                    told = ann.box() == "This operation requires Exclusive file access."
                    if not told:
                        failed.append(f"{kind} {way}: Yes gave {ann.box()!r}")
                        break
                    ann.send("press 1")
                    if ann.box() is not None:
                        failed.append(f"{kind} {way}: after the refusal, {ann.box()!r}")
                        break
                    ann.send(step)
                    continue
                if box is not None:
                    failed.append(f"{kind} {way}: {box!r}")
                    break
                status, document = ann.pane(0), "".join(ann.document())
                if ann.look("title") is None:
                    failed.append(f"{kind} {way}: the file was closed")
                    break
                if told and status != "Ready...":
                    if status != "The file is damaged here. Pack it when no other station has it open.":
                        failed.append(f"{kind} {way}: stopped with {status!r}")
                        break
                    stopped += 1
                    if stopped == 3:
                        break
                elif document in shown:
                    failed.append(f"{kind} {way}: {document!r} again, after {shown}")
                    break
                else:
                    shown.append(document)
                ann.send(step)
            else:
                failed.append(f"{kind} {way}: never stopped, showing {shown}")
            if not asked:
                failed.append(f"{kind} {way}: never asked, showing {shown}")
            ann.finish()
            bob.finish()
print("\n".join(failed))
assert not failed
PY
