#!/usr/bin/env python3
"""Measures Kavrel beside its peers in one run and prints one table. scripts/bench builds and calls it.

usage: bench.py BIN WORK [--quick]

BIN holds kavrel-drive; WORK is where the data, the settings and the files go. Each figure is the best of a few runs,
for Kavrel and its peer alike. Kavrel's figures are those of the real program, driven through its own keys and
commands: the milliseconds of one step, from the user's action until the program waits again."""

import json
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

RUNS = 5  # the machine may be busy with other work: the best run shows the program's own cost
HERE = Path(__file__).resolve().parent


def size_text(size):
    return f"{size / 1e6:.0f} MB"


class Bench:
    def __init__(self, bin_dir, work, quick):
        self.drive = bin_dir / "kavrel-drive"
        self.data = work / ("quick" if quick else "data")
        self.files = work / "files"
        self.home = work / "home"
        self.rows = []

    # --- running things ---

    def environment(self):
        return dict(os.environ, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                    QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(self.home / "run"))

    def measured(self, command, stdin=None):
        """Runs a program; returns its output, its wall time in seconds and the peak resident size in MB of that one
        process (which Popen's own wait would lose)."""
        start = time.perf_counter()
        process = subprocess.Popen(command, cwd=self.files, env=self.environment(), stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if stdin:
            process.stdin.write(stdin)
        process.stdin.close()
        output, errors = process.stdout.read(), process.stderr.read()
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - start
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode:
            sys.exit(f"{' '.join(map(str, command))} failed ({process.returncode}):\n{output}{errors}")
        return output, seconds, usage.ru_maxrss / 1024

    def kavrel(self, script, file=None):
        """Drives the program; returns the values of its print steps, its wall time and peak resident size."""
        command = [self.drive, "-"] + ([file] if file else [])
        output, seconds, megabytes = self.measured(command, "\n".join(script) + "\n")
        return [json.loads(line) for line in output.splitlines()], seconds, megabytes

    @staticmethod
    def repeated(run, prepare=None):
        """What `run` returns in each of RUNS runs, with `prepare` before each."""
        results = []
        for _ in range(RUNS):
            if prepare:
                prepare()
            results.append(run())
        return results

    def step(self, script, file=None, prepare=None):
        """The best of a few runs of the step before the script's first 'print elapsed', in seconds, and the largest
        resident size of those runs."""
        runs = self.repeated(lambda: self.kavrel(script, file), prepare)
        return min(values[0] for values, _, _ in runs) / 1000, max(resident for _, _, resident in runs)

    def sqlite(self, database, statement, prepare=None):
        """The best of a few runs of one SQL statement, by the shell's own timer."""
        def run():
            output, _, _ = self.measured(["sqlite3", database], f".output /dev/null\n.timer on\n{statement}\n")
            return float(re.findall(r"Run Time: real ([0-9.]+)", output)[-1])

        return min(self.repeated(run, prepare))

    def wall(self, command, prepare=None, stdin=None):
        """The best of a few runs of a whole program, in seconds."""
        return min(self.repeated(lambda: self.measured(command, stdin)[1], prepare))

    # --- the table ---

    def compare(self, figure, ours, peer_name, peer, bound):
        ratio = ours / peer
        self.rows.append((figure, f"{ours * 1000:.0f} ms", peer_name, f"{peer * 1000:.0f} ms", f"{ratio:.2f}",
                          f"<= {bound:g}x", ratio <= bound))

    def limit(self, figure, value, unit, bound, peer_name="-"):
        shown = f"{value * 1000:.1f} ms" if unit == "ms" else f"{value:.0f} MB"
        self.rows.append((figure, shown, peer_name, "-", "-", f"<= {bound:g} {unit}",
                          (value * 1000 if unit == "ms" else value) <= bound))

    def print_table(self):
        heading = ("figure", "Kavrel", "peer", "peer's", "ratio", "bound", "holds")
        rows = [heading] + [row[:-1] + ("yes" if row[-1] else "NO",) for row in self.rows]
        widths = [max(len(row[n]) for row in rows) for n in range(len(heading))]
        for n, row in enumerate(rows):
            print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
            if n == 0:
                print("  ".join("-" * width for width in widths))
        return all(row[-1] for row in self.rows)

    # --- the figures ---

    def prepare(self, quick):
        count = 12_500 if quick else 125_000
        facts = self.data / "data.json"
        generator = HERE / "make_data.py"
        if (not facts.exists() or facts.stat().st_mtime < generator.stat().st_mtime
                or json.loads(facts.read_text())["documents"] != count):
            shutil.rmtree(self.data, ignore_errors=True)
            subprocess.run([sys.executable, generator, self.data, str(count)], check=True)
        self.facts = json.loads((self.data / "data.json").read_text())
        for directory in (self.files, self.home):
            shutil.rmtree(directory, ignore_errors=True)
        (self.home / ".config" / "kavrel").mkdir(parents=True)
        (self.home / "run").mkdir(mode=0o700)
        (self.home / ".config" / "kavrel" / "KAVREL.INI").write_text("[Kavrel]\nIndex Set=index\n")
        self.files.mkdir(parents=True)

    def import_script(self, name, source, delimiter):
        # 106 No Delimiter, 107 Blank Line in the Import Options; the New and Open dialogs' name is 1152.
        return ["command 1100", f"set 1152 {name}", "press 1", "command 1800", "press 1202", f"press {delimiter}",
                "press 1", f"set 1152 {source}", "press 1", "print elapsed", "expect dialog \"Import Completed\"",
                "press 2", "command 1400"]

    def fresh(self, *paths):
        def remove():
            for path in paths:
                (self.files / path).unlink(missing_ok=True)
        return remove

    def import_figures(self):
        script = self.import_script("documents.kav", self.data / "documents.txt", 107)
        ours, _ = self.step(script, prepare=self.fresh("documents.kav"))
        self.kavrel(self.import_script("half.kav", self.data / "half.txt", 107))
        for name in ("long", "words"):
            self.kavrel(self.import_script(f"{name}.kav", self.data / f"{name}.txt", 106))
        # A dot command has no timer of its own, so the peer's whole process is timed: a few milliseconds more.
        create = "CREATE TABLE docs(name TEXT, city TEXT, amount REAL, date TEXT, body TEXT);"
        peer = self.wall(["sqlite3", "documents.db", create, f".import --csv {self.data / 'documents.csv'} docs"],
                         prepare=self.fresh("documents.db"))
        size = (self.data / "documents.txt").stat().st_size
        count = self.facts["documents"]
        self.compare(f"Import {size_text(size)} as {count:,} documents", ours, "sqlite3 .import", peer, 2)

    def export_figure(self):
        # 1136 is the Save As dialog's list of file types; 0 is text.
        script = ["command 1902", "select 1136 0", "set 1152 export.txt", "press 1", "print elapsed", "press 2"]
        ours, _ = self.step(script, "documents.kav", prepare=self.fresh("export.txt"))
        # The peer's whole process, as for its import.
        peer = self.wall(["sqlite3", "documents.db", ".mode csv", ".output export.csv", "SELECT * FROM docs;"],
                         prepare=self.fresh("export.csv"))
        self.compare("Export the whole file as text", ours, "sqlite3 .mode csv", peer, 2)

    def search(self, request, file):
        return self.step([f"search {request}", "print elapsed"], file)

    def search_figures(self):
        word = self.facts["common"]
        requests = [(f"{{OCCURS {word}}}", f"SELECT count(*) FROM docs WHERE body LIKE '%{word}%';",
                     f"LIKE '%{word}%'", 1),
                    ("Amount[ > 5000 {TALLY}", "SELECT count(*) FROM docs WHERE amount > 5000;",
                     "WHERE amount > 5000", 2),
                    ("{SORT Name[}", "SELECT rowid FROM docs ORDER BY name;", "ORDER BY name", 2)]
        peak, totals = 0, {"documents": 0, "half": 0}
        for request, statement, peer_name, bound in requests:
            for name in totals:
                seconds, megabytes = self.search(request, f"{name}.kav")
                totals[name] += seconds
                peak = max(peak, megabytes)
                if name == "documents":
                    ours = seconds
            peer = self.sqlite("documents.db", statement)
            self.compare(f"Search {request}", ours, peer_name, peer, bound)
        self.limit("Resident size of those searches", peak, "MB", 150)
        half = (self.data / "half.txt").stat().st_size
        whole = (self.data / "documents.txt").stat().st_size
        # Linear, or better: twice the text takes at most twice the time, give or take a quarter.
        ratio, bound = totals["documents"] / totals["half"], 1.25 * whole / half
        self.rows.append((f"Those searches, {size_text(whole)} against {size_text(half)}", f"{ratio:.2f}x the time",
                          "-", "-", f"{ratio:.2f}", f"<= {bound:.2f}x", ratio <= bound))

    def pack_figure(self):
        def copy():
            shutil.copyfile(self.files / "documents.kav", self.files / "packed.kav")
            (self.files / "packed.bak").unlink(missing_ok=True)
        ours, _ = self.step(["command 1930", "print elapsed", "press 2"], "packed.kav", prepare=copy)
        peer = self.sqlite("vacuumed.db", "VACUUM;",
                           prepare=lambda: shutil.copyfile(self.files / "documents.db", self.files / "vacuumed.db"))
        self.compare("Pack", ours, "sqlite3 VACUUM", peer, 2)

    def step_figures(self):
        # Last and Next past the end ask whether the chain is sound, which costs a walk the first time in a file and a
        # step after that, while the file has not changed: so they are measured once the first Last has judged it,
        # beside First, which walks from the anchor to the first document and no further.
        script = ["command 2640", "command 2630", "print elapsed", "command 2640", "print elapsed", "command 2610",
                  "print elapsed", "expect pane 0 \"End of file\""]
        runs = [self.kavrel(script, "documents.kav")[0] for _ in range(RUNS)]
        first, last, past = (min(times) / 1000 for times in zip(*runs))
        count = f"{self.facts['documents']:,}"
        self.compare(f"Last, on {count} documents", last, "First", first, 2)
        self.compare(f"Next past the end, on {count} documents", past, "First", first, 2)
        # A document that this station adds keeps a sound chain sound: the Last behind it is a step again, not a walk.
        script = ["command 2630", "print elapsed", "command 2640", "command 4050", "type added", "command 1400",
                  "command 2640", "print elapsed", "expect box null"]
        copy = lambda: shutil.copyfile(self.files / "documents.kav", self.files / "added.kav")
        runs = self.repeated(lambda: self.kavrel(script, "added.kav")[0], copy)
        first, last = (min(times) / 1000 for times in zip(*runs))
        self.compare(f"Last after Add, on {count} documents", last, "First", first, 2)

    def index_figures(self):
        def copy():
            for suffix in (".idx", ".dta"):
                (self.files / f"indexed{suffix}").unlink(missing_ok=True)
            shutil.copyfile(self.files / "documents.kav", self.files / "indexed.kav")
        ours, _ = self.step(["command 1927", "print elapsed"], "indexed.kav", prepare=copy)

        def table():
            shutil.copyfile(self.files / "documents.db", self.files / "fts.db")
            subprocess.run(["sqlite3", self.files / "fts.db", "CREATE VIRTUAL TABLE fts USING fts5(name, city, amount, "
                            "date, body, content='docs', content_rowid='rowid');"], check=True)
        peer = self.sqlite("fts.db", "INSERT INTO fts(fts) VALUES('rebuild');", prepare=table)
        self.compare("Build the word index", ours, "FTS5 rebuild", peer, 3)

        # The search shows the first match; Next (200) in the Retrieve bar brings each of the others.
        rare, count = self.facts["rare"], self.facts["rare documents"]
        script = [f"search {rare}", "print elapsed"] + ["press 200", "print elapsed"] * (count - 1)
        walk = {}
        for file in ("indexed.kav", "documents.kav"):
            runs = [self.kavrel(script, file)[0] for _ in range(RUNS)]
            walk[file] = min(sum(values) for values in runs) / 1000
        self.compare(f"Search {rare}, then Next to all {count} matches, with the index", walk["indexed.kav"],
                     "the same, scanning", walk["documents.kav"], 1)

    def start_figures(self):
        self.kavrel(["command 1100", "set 1152 small.kav", "press 1", "type A few words.", "command 1400"])
        size = size_text((self.files / "documents.kav").stat().st_size)
        for name, file in (("a small file", "small.kav"), (f"the {size} file", "documents.kav")):
            best, peak = float("inf"), 0
            for _ in range(RUNS):
                _, seconds, megabytes = self.kavrel([], file)
                best, peak = min(best, seconds), max(peak, megabytes)
            self.limit(f"Start with {name}, and end", best, "ms", 500)
            self.limit(f"Resident size at the start with {name}", peak, "MB", 70)

    def keystroke_figure(self):
        # Keys at the top, deep inside and at the end of a long document; each step is one key.
        script = ["key Ctrl+End", "print status"]
        for place in (["key Ctrl+Home"], ["key Ctrl+End"] + ["key PageUp"] * 250, ["key Ctrl+End", "key Home"]):
            script += place + ["type x", "print elapsed", "type yz", "print elapsed", "key BackSpace",
                               "print elapsed", "type \\n", "print elapsed"]
        # Each key's best of a few runs, as for the other figures; then the slowest key.
        runs = [self.kavrel(script, "long.kav")[0] for _ in range(RUNS)]
        lines = int(runs[0][0][3].split()[-1])
        worst = max(min(times) for times in zip(*(values[1:] for values in runs))) / 1000
        self.limit(f"A keystroke in a document of {lines:,} lines", worst, "ms", 16)

    def spelling_figure(self):
        values, _, _ = self.kavrel(["key F7", "print box"], "words.kav")
        if not values[0].endswith("Incorrect Words: 0"):
            sys.exit(f"The speller found faults in correct text: {values[0]}")
        ours, _ = self.step(["key F7", "print elapsed", "press 1"], "words.kav")
        peer = self.wall(["hunspell", "-l", "-d", "en_US", self.data / "words.txt"])
        self.compare("Check the spelling of 100,000 words", ours, "hunspell -l", peer, 1)


def main():
    if len(sys.argv) < 3 or any(option != "--quick" for option in sys.argv[3:]):
        sys.exit("usage: bench.py BIN WORK [--quick]")
    bin_dir, work = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    quick = len(sys.argv) > 3
    bench = Bench(bin_dir, work, quick)
    bench.prepare(quick)
    for figures in (bench.import_figures, bench.export_figure, bench.search_figures, bench.pack_figure,
                    bench.step_figures, bench.index_figures, bench.start_figures, bench.keystroke_figure, bench.spelling_figure):
        figures()
    return 0 if bench.print_table() else 1


if __name__ == "__main__":
    sys.exit(main())
