#!/usr/bin/env python3
"""Long work on the largest files: how long the windows go unanswered, and how much memory the work takes.

usage: large.py BIN WORK

Makes files of 1,000,000 and 2,000,000 documents from the benchmark's data (its documents again and again; a file near
the 2 GB limit holds about 2,000,000 of them) and drives the real program through each long piece of work on them. For
each it prints the step's time, the longest time that the windows went without a turn (the program's own clock, with
or without a display) and the peak resident size. While work runs, the windows answer within 100 ms."""

import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

BOUND_MS = 100
SIZES = (1_000_000, 2_000_000)


class Large:
    def __init__(self, bin_dir, work):
        self.drive = bin_dir / "kavrel-drive"
        self.data = work / "data"
        self.files = work / "large"
        self.home = work / "large-home"
        self.rows = []

    def environment(self):
        return dict(os.environ, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                    QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(self.home / "run"))

    def kavrel(self, script, file=None):
        """The values of the script's print steps and the process's peak resident size in MB."""
        command = [self.drive, "-"] + ([file] if file else [])
        process = subprocess.Popen(command, cwd=self.files, env=self.environment(), stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        process.stdin.write("\n".join(script) + "\n")
        process.stdin.close()
        output, errors = process.stdout.read(), process.stderr.read()
        _, status, usage = os.wait4(process.pid, 0)
        if os.waitstatus_to_exitcode(status):
            sys.exit(f"kavrel-drive failed:\n{output}{errors}")
        return [json.loads(line) for line in output.splitlines()], usage.ru_maxrss / 1024

    def prepare(self):
        if not (self.data / "documents.txt").exists():
            sys.exit(f"{self.data} has no benchmark data: run scripts/bench first")
        for directory in (self.files, self.home):
            shutil.rmtree(directory, ignore_errors=True)
        (self.home / ".config" / "kavrel").mkdir(parents=True)
        (self.home / "run").mkdir(mode=0o700)
        (self.home / ".config" / "kavrel" / "KAVREL.INI").write_text("[Kavrel]\nIndex Set=index\n")
        self.files.mkdir(parents=True)
        documents = (self.data / "documents.txt").read_bytes()
        count = json.loads((self.data / "data.json").read_text())["documents"]
        for size in SIZES:
            with open(self.files / f"{size}.txt", "wb") as text:
                for n in range(size // count):
                    text.write((b"\n" if n else b"") + documents)

    def measure(self, work, size, script, file=None, after=()):
        values, megabytes = self.kavrel(script + ["print elapsed", "print unanswered"] + list(after), file)
        elapsed, unanswered = values[-2:]
        self.rows.append((work, f"{size:,}", f"{float(elapsed) / 1000:.2f} s", f"{float(unanswered):.0f} ms",
                          f"{megabytes:.0f} MB", float(unanswered) <= BOUND_MS))

    def figures(self, size):
        text, file = self.files / f"{size}.txt", f"{size}.kav"
        # 107 is a blank line between documents in the Import Options; the New dialog's name is 1152.
        self.measure("Import the text", size,
                     ["command 1100", f"set 1152 {file}", "press 1", "command 1800", "press 1202", "press 107",
                      "press 1", f"set 1152 {text}", "press 1"],
                     after=["expect dialog \"Import Completed\"", "press 2", "command 1400"])
        self.measure("Document > Index", size, ["command 1927"], file)
        self.measure("Search {SORT Name[}", size, ["search {SORT Name[}"], file)
        # 1136 is the Save As dialog's list of file types; 0 is text.
        self.measure("Export the whole file as text", size,
                     ["command 1902", "select 1136 0", "set 1152 export.txt", "press 1"], file, after=["press 2"])
        shutil.copyfile(self.files / file, self.files / "packed.kav")
        self.measure("Pack", size, ["command 1930"], "packed.kav", after=["press 2"])
        for name in (file, "packed.kav", "packed.bak", "export.txt", f"{size}.idx", f"{size}.dta"):
            (self.files / name).unlink(missing_ok=True)

    def print_table(self):
        heading = ("work", "documents", "time", "unanswered", "peak memory", "holds")
        rows = [heading] + [row[:-1] + ("yes" if row[-1] else "NO",) for row in self.rows]
        widths = [max(len(row[n]) for row in rows) for n in range(len(heading))]
        for n, row in enumerate(rows):
            print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
            if n == 0:
                print("  ".join("-" * width for width in widths))
        return all(row[-1] for row in self.rows)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: large.py BIN WORK")
    large = Large(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
    large.prepare()
    for size in SIZES:
        large.figures(size)
    return 0 if large.print_table() else 1


if __name__ == "__main__":
    sys.exit(main())
