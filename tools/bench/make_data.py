#!/usr/bin/env python3
"""Writes the benchmark's data, the same every time: documents of English-like text with fields, as text to import
(documents apart by blank lines) and as CSV for sqlite3's .import; the first half of them again as text; a long
document for typing; correct text for the speller.

usage: make_data.py DIRECTORY [DOCUMENTS]"""

import csv
import itertools
import json
import random
import subprocess
import sys
from pathlib import Path

WORD_LIST = Path("/usr/share/dict/american-english")
SEED = 1994
COMMON_WORD = "river"  # a word that a good share of the documents hold
RARE_WORD = "zeppelin"  # held by a handful of documents only
RARE_DOCUMENTS = 12
LINE_WIDTH = 72

FIRST_NAMES = "Ann Bob Carla David Edith Frank Grace Henry Irene Jack Karen Louis Maria Nathan Olive Peter Quinn " \
              "Rosa Samuel Tina Victor Wendy Yvonne Zachary".split()
LAST_NAMES = "Adams Baker Carter Dixon Evans Fisher Garcia Hughes Irving Jensen Keller Lopez Morgan Nolan Owens " \
             "Parker Reed Sanders Turner Underwood Vaughn Walker Young".split()
CITIES = "Boston Denver Austin Seattle Chicago Portland Atlanta Phoenix Dallas Houston Memphis Omaha Tucson Fresno " \
         "Raleigh Tulsa Wichita Toledo Madison Buffalo".split()
FUNCTION_WORDS = "the of and to in a is that for it as was with be by on not he this are or his from at which but " \
                 "have an they you were her she there been one all we their has would when if so no will more".split()


def vocabulary(rng):
    """Plain lower-case words that both spelling checkers accept, in a fixed order of frequency."""
    words = [w for w in WORD_LIST.read_text(encoding="latin-1").split()
             if w.isascii() and w.isalpha() and w.islower() and 3 <= len(w) <= 10]
    rejected = subprocess.run(["hunspell", "-l", "-d", "en_US"], input="\n".join(words), capture_output=True,
                              text=True, check=True).stdout.split()
    words = sorted(set(words) - set(rejected) - {COMMON_WORD, RARE_WORD})
    rng.shuffle(words)
    return [w for w in FUNCTION_WORDS if w not in rejected] + words[:12000]


class Prose:
    """Words drawn by a Zipf law, so that a few are frequent and most are rare, as in English."""

    def __init__(self, rng, words):
        self.rng = rng
        self.words = words[:150] + [COMMON_WORD] + words[150:]
        self.weights = list(itertools.accumulate(1.0 / (rank + 1) for rank in range(len(self.words))))

    def sentence(self):
        words = self.rng.choices(self.words, cum_weights=self.weights, k=self.rng.randint(6, 16))
        return " ".join(words).capitalize() + "."

    def lines(self, length):
        text = ""
        while len(text) < length:
            text += (" " if text else "") + self.sentence()
        lines, line = [], ""
        for word in text.split():
            if line and len(line) + 1 + len(word) > LINE_WIDTH:
                lines.append(line)
                line = word
            else:
                line = f"{line} {word}" if line else word
        return lines + [line]


def documents(rng, prose, count):
    rare = set(rng.sample(range(count), RARE_DOCUMENTS))
    for n in range(count):
        body = prose.lines(rng.randint(140, 320))
        if n in rare:
            body[-1] += f" The {RARE_WORD} came."
        yield {
            "name": f"{rng.choice(FIRST_NAMES)} {rng.choice(LAST_NAMES)}",
            "city": rng.choice(CITIES),
            "amount": f"{rng.randint(0, 999999) / 100:.2f}",
            "date": f"{rng.randint(1, 12)}/{rng.randint(1, 28)}/{rng.randint(1950, 2025)}",
            "body": body,
        }


def document_text(document):
    fields = [f"Name[ {document['name']}", f"City[ {document['city']}", f"Amount[ {document['amount']}",
              f"Date[ {document['date']}"]
    return "\n".join(fields + document["body"]) + "\n"


def write_text(path, rows):
    with open(path, "w", encoding="ascii", newline="\n") as text:
        for n, document in enumerate(rows):
            text.write(("\n" if n else "") + document_text(document))


def write_table(path, rows):
    with open(path, "w", encoding="ascii", newline="") as table:
        writer = csv.writer(table)
        for document in rows:
            writer.writerow([document["name"], document["city"], document["amount"], document["date"],
                             "\n".join(document["body"])])


def write_paragraphs(path, prose, line_count):
    """Paragraphs of several lines, which the editor wraps again as they change."""
    with open(path, "w", encoding="ascii", newline="\n") as out:
        lines = 0
        while lines < line_count:
            paragraph = " ".join(prose.lines(600))
            out.write(paragraph + "\n")
            lines += len(paragraph) // LINE_WIDTH + 1


def write_words(path, prose, word_count):
    words = []
    while len(words) < word_count:
        words += prose.sentence().lower().rstrip(".").split()
    words = words[:word_count]
    with open(path, "w", encoding="ascii", newline="\n") as out:
        for start in range(0, word_count, 120):
            out.write(" ".join(words[start:start + 120]) + "\n")


def main():
    directory = Path(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 125_000
    directory.mkdir(parents=True, exist_ok=True)
    rng = random.Random(SEED)
    prose = Prose(rng, vocabulary(rng))
    rows = list(documents(rng, prose, count))
    write_text(directory / "documents.txt", rows)
    write_table(directory / "documents.csv", rows)
    write_text(directory / "half.txt", rows[:count // 2])
    write_paragraphs(directory / "long.txt", prose, 15_000)
    write_words(directory / "words.txt", prose, 100_000)
    facts = {"documents": count, "common": COMMON_WORD, "rare": RARE_WORD, "rare documents": RARE_DOCUMENTS}
    json.dump(facts, open(directory / "data.json", "w"))


if __name__ == "__main__":
    main()
