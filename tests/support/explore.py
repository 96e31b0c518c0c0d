"""The runner of the seeded random tests in tests/explore. A test gives two functions:

    plan(rng, count) -> a list of `count` steps, each a JSON value (a list of a verb and its arguments)
    run(steps, folder) -> None; it drives the program through the steps in that empty folder and raises `Fault` when
                          the program does what a user must never see

and calls `main(plan, run, seeds=..., count=...)`. A step must make sense whatever steps came before it (a delete with
nothing to delete does nothing), so that steps can be left out: a failing list is shrunk to the smallest one that
still fails in the same way (the same `Fault.kind`).

    NAME.py                      the test's own seeds, `count` steps each (as ctest runs it)
    NAME.py --seeds 4,9 --count 300
    NAME.py --fuzz SECONDS       fresh seeds until the time is up
    NAME.py --replay FILE        the steps of FILE, one JSON list a line, as a failure prints them

A failure prints its seed, what went wrong, and the smallest list of steps found within --shrink seconds (300 by
default); any other exception is a fault of the test itself and is shown with its traceback, unshrunk."""

import argparse
import json
import random
import shutil
import sys
import tempfile
import time
import traceback
from pathlib import Path

import drive


class Fault(Exception):
    """What the program did wrong. `kind` says which rule broke, in a few words, so that shrinking keeps to it; `after`,
    where the test knows it, is how many steps had been taken when it showed, so that those after it can go at once."""

    def __init__(self, kind, detail="", after=None):
        self.kind, self.detail, self.after = kind, detail, after
        super().__init__(f"{kind}: {detail}" if detail else kind)


def take_steps(steps, take, first=2):
    """Takes each step in turn, numbered from `first`: a station that stops, or any fault, is said with the number of
    steps taken until then."""
    for taken, step in enumerate(steps, first):
        try:
            take(step)
        except drive.Ended as ended:
            raise Fault("a station stopped", f"at {step}: {ended}", taken)
        except Fault as fault:
            fault.after = taken
            raise


def attempt(run, steps, keep=False, strict=True):
    """Runs the steps in a fresh folder; returns the Fault, or None when they pass. The folder goes unless `keep`. Unless
    `strict`, a fault of the test itself (such as a list that lacks the step that sets up) counts as a pass."""
    folder = Path(tempfile.mkdtemp(prefix="explore-", dir=Path.cwd()))
    try:
        run(steps, folder)
        return None
    except Fault as fault:
        return fault
    except Exception:
        if strict:
            raise
        return None
    finally:
        if not keep:
            shutil.rmtree(folder, ignore_errors=True)


def shrink(run, steps, fault, seconds):
    """The smallest list found, within `seconds`, that still fails as `fault` did: leaves out ever smaller chunks."""
    deadline = time.monotonic() + seconds
    if fault.after:
        steps = steps[:fault.after]
    chunk = max(1, len(steps) // 2)
    while chunk >= 1 and time.monotonic() < deadline:
        start, removed = len(steps) - chunk, False
        # From the end backwards: what follows the failing step is the first to go.
        while start >= 0 and time.monotonic() < deadline:
            trial = steps[:start] + steps[start + chunk:]
            found = attempt(run, trial, strict=False) if trial else None
            if found is not None and found.kind == fault.kind:
                steps, fault, removed = trial[:found.after or len(trial)], found, True
            start -= chunk
        if not removed:
            chunk //= 2
        chunk = min(chunk, max(1, len(steps) // 2))
    return steps, fault


def report(name, seed, steps, fault, shrink_seconds, run):
    print(f"{name}: seed {seed} fails after {len(steps)} steps: {fault}", flush=True)
    smallest, last = shrink(run, steps, fault, shrink_seconds)
    print(f"{name}: seed {seed}, the smallest list found, {len(smallest)} steps ({last.kind}):", flush=True)
    for step in smallest:
        print(json.dumps(step), flush=True)
    print(f"{name}: seed {seed}: {last}", flush=True)


def run_seed(name, plan, run, seed, count, shrink_seconds):
    """Whether the seed passes; a failure is reported."""
    steps = plan(random.Random(seed), count)
    try:
        fault = attempt(run, steps)
    except Exception:
        print(f"{name}: seed {seed}: the test itself failed:\n{traceback.format_exc()}", flush=True)
        return False
    if fault is None:
        return True
    report(name, seed, steps, fault, shrink_seconds, run)
    return False


def main(plan, run, seeds, count, name=None):
    name = name or Path(sys.argv[0]).stem
    parser = argparse.ArgumentParser(prog=name)
    parser.add_argument("--seeds", help="seeds apart by commas")
    parser.add_argument("--count", type=int, default=None, help="steps of each seed")
    parser.add_argument("--fuzz", type=float, metavar="SECONDS", help="fresh seeds for that long")
    parser.add_argument("--replay", metavar="FILE", help="steps, one JSON list a line")
    parser.add_argument("--shrink", type=float, default=300, metavar="SECONDS")
    options = parser.parse_args()

    if options.replay:
        steps = [json.loads(line) for line in Path(options.replay).read_text().splitlines() if line.strip()]
        fault = attempt(run, steps, keep=True)
        print(f"{name}: {fault or 'passes'}")
        return sys.exit(1 if fault else 0)

    count = options.count or count
    failed = []
    if options.fuzz is not None:
        deadline, runs, kinds = time.monotonic() + options.fuzz, 0, set()
        fresh = random.SystemRandom()
        while time.monotonic() < deadline:
            seed = fresh.randrange(1, 2**31)
            steps = plan(random.Random(seed), count)
            runs += 1
            try:
                fault = attempt(run, steps)
            except Exception:
                print(f"{name}: seed {seed}: the test itself failed:\n{traceback.format_exc()}", flush=True)
                failed.append(seed)
                continue
            if fault is None:
                continue
            failed.append(seed)
            if fault.kind in kinds:  # shrunk once already
                print(f"{name}: seed {seed} fails after {len(steps)} steps: {fault}", flush=True)
            else:
                kinds.add(fault.kind)
                report(name, seed, steps, fault, options.shrink, run)
        print(f"{name}: {runs} seeds of {count} steps in {options.fuzz:.0f} s; "
              f"{len(failed)} failed{': ' + ', '.join(map(str, failed)) if failed else ''}", flush=True)
    else:
        for seed in [int(s) for s in options.seeds.split(",")] if options.seeds else seeds:
            if not run_seed(name, plan, run, seed, count, options.shrink):
                failed.append(seed)
        if not failed:
            print(f"{name}: every seed passed", flush=True)
    sys.exit(1 if failed else 0)
