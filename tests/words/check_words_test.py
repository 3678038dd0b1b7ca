#!/usr/bin/env python3
"""Runs tools/check-words on small word files and checks what it rejects.

  check_words_test.py CHECKER format
      A table of files, each breaking one format rule (or none), checked
      with --format-only: needs no lexicon.
  check_words_test.py CHECKER planted FIXTURES [--lexicons DIR]
      The fixture folder holds good words plus planted misspellings, words
      of the wrong class and duplicates; the checker must reject exactly
      those. Exits 77 (skip) when the lexicons are not installed.
  check_words_test.py CHECKER senses FIXTURES
      A table of Luxembourgish files checked against the sense list and the
      small lemma extract in FIXTURES: needs no lexicon.
"""

import re
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

SKIP = 77


def run(checker, *args):
    proc = subprocess.run([sys.executable, checker, *args], capture_output=True, text=True, encoding="utf-8")
    rejected = set()
    for line in proc.stdout.splitlines():
        m = re.match(r"REJECT (\S+?)(?::\d+)?: (?:(\S+): )?(.*)$", line)
        if m:
            rejected.add((m.group(1), m.group(2) or "", m.group(3)))
    return proc, rejected


# name, files {name: bytes}, extra arguments, expected (file, word, reason fragment) or None when it must pass
FORMAT_CASES = [
    ("clean files pass", {"E_n.txt": b"apple\nhouse\n", "G_n.txt": "Käse\nHaus\n".encode()}, [], None),
    ("byte-order mark", {"E_n.txt": b"\xef\xbb\xbfapple\nhouse\n"}, [], ("E_n.txt", "", "byte-order mark")),
    ("CR LF line ends", {"E_n.txt": b"apple\r\nhouse\r\n"}, [], ("E_n.txt", "", "CR line end")),
    ("lone CR line ends", {"E_n.txt": b"apple\rhouse\n"}, [], ("E_n.txt", "", "CR line end")),
    ("no final line end", {"E_n.txt": b"apple\nhouse"}, [], ("E_n.txt", "", "no line end")),
    ("empty line", {"E_n.txt": b"apple\n\nhouse\n"}, [], ("E_n.txt", "", "empty line")),
    ("invalid UTF-8", {"F_n.txt": b"maison\ncaf\xe9\n"}, [], ("F_n.txt", "", "not valid UTF-8")),
    ("decomposed accent", {"F_n.txt": unicodedata.normalize("NFD", "maison\ncafé\n").encode()}, [], ("F_n.txt", unicodedata.normalize("NFD", "café"), "NFC")),
    ("two letters", {"E_n.txt": b"apple\nox\n"}, [], ("E_n.txt", "ox", "2 letters")),
    ("thirteen letters", {"G_n.txt": "Haus\nSchmetterling\n".encode()}, [], ("G_n.txt", "Schmetterling", "13 letters")),
    ("twelve letters pass", {"G_n.txt": "Haus\nKindergärten\n".encode()}, [], None),
    ("blank in a word", {"E_n.txt": b"apple\nice cream\n"}, [], ("E_n.txt", "", "not letters")),
    ("hyphen", {"F_n.txt": b"maison\nsous-marin\n"}, [], ("F_n.txt", "sous-marin", "not letters")),
    ("trailing blank", {"E_n.txt": b"apple \nhouse\n"}, [], ("E_n.txt", "", "not letters")),
    ("three-byte letter", {"G_n.txt": "Haus\nẞpiel\n".encode()}, [], ("G_n.txt", "ẞpiel", "two bytes")),
    ("German noun in lower case", {"G_n.txt": b"Haus\nmaus\n"}, [], ("G_n.txt", "maus", "capital")),
    ("Luxembourgish noun all capitals", {"L_n.txt": b"Kaz\nHOND\n"}, [], ("L_n.txt", "HOND", "capital")),
    ("capitalised German verb", {"G_v.txt": b"laufen\nGehen\n"}, [], ("G_v.txt", "Gehen", "lower case")),
    ("capitalised English noun", {"E_n.txt": b"apple\nHouse\n"}, [], ("E_n.txt", "House", "lower case")),
    ("French verb not infinitive", {"F_v.txt": b"chanter\nmange\n"}, [], ("F_v.txt", "mange", "infinitive")),
    ("German verb not infinitive", {"G_v.txt": b"laufen\nlief\n"}, [], ("G_v.txt", "lief", "infinitive")),
    ("duplicate in one file", {"F_a.txt": b"grand\npetit\ngrand\n"}, [], ("F_a.txt", "grand", "duplicate of line 1")),
    ("same word in two classes", {"E_n.txt": b"apple\ndance\n", "E_v.txt": b"dance\nsing\n"}, [], ("E_v.txt", "dance", "also listed in E_n.txt")),
    ("same word in two languages passes", {"E_n.txt": b"piano\nhouse\n", "F_n.txt": b"piano\nmaison\n"}, [], None),
    ("German noun and verb differ only in case", {"G_n.txt": b"Essen\nHaus\n", "G_v.txt": b"essen\nlaufen\n"}, [], ("G_v.txt", "essen", "also listed in G_n.txt")),
    ("deny list", {"E_n.txt": b"apple\ncrap\n"}, [], ("E_n.txt", "crap", "deny list")),
    ("deny list ignores case", {"G_n.txt": "Haus\nScheiße\n".encode()}, [], ("G_n.txt", "Scheiße", "deny list")),
    ("too few words", {"E_n.txt": b"apple\nhouse\n"}, ["--min-words", "3"], ("E_n.txt", "", "only 2 words")),
    ("language over the table size", {"E_n.txt": b"apple\nhouse\n", "E_a.txt": b"red\n"}, ["--max-per-language", "2"], ("English", "", "3 words in all")),
]


def run_case(checker, name, files, extra, expected):
    """Check a table row's files with --format-only; a failure message, or None."""
    with tempfile.TemporaryDirectory() as tmp:
        for fname, data in files.items():
            Path(tmp, fname).write_bytes(data)
        proc, rejected = run(checker, "--format-only", "--min-words", "1", *extra, tmp)
    if expected is None:
        ok = proc.returncode == 0 and not rejected
    else:
        f, word, fragment = expected
        ok = proc.returncode == 1 and any(r[0] == f and r[1] == word and fragment in r[2] for r in rejected)
    return None if ok else f"{name}: exit {proc.returncode}, want {expected or 'pass'}\n{proc.stdout}{proc.stderr}"


def format_cases(checker):
    failures = [m for m in (run_case(checker, *case) for case in FORMAT_CASES) if m]
    for f in failures:
        print("FAIL", f)
    print(f"{len(FORMAT_CASES) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


# Every planted word, the file it is in and what the rejection must say.
# Every other word in the fixtures is good and must pass.
PLANTED = {
    ("E_n.txt", "apple", "duplicate"),
    ("E_n.txt", "colour", "en_US"),  # British spelling; the lists are American
    ("E_v.txt", "kitchen", "not a verb"),  # a noun among the verbs
    ("E_v.txt", "jmup", "misspelt"),
    ("F_v.txt", "plombier", "not a verb"),
    ("F_v.txt", "chnater", "misspelt"),
    ("G_a.txt", "gestern", "not an adjective"),  # an adverb among the adjectives
    ("G_a.txt", "schnel", "misspelt"),
    ("G_a.txt", "gelaufen", "participle"),
    ("L_n.txt", "Kaz", "duplicate"),
    ("L_v.txt", "schéin", "not a verb"),  # an adjective among the verbs
    ("L_v.txt", "spillenn", "not a base-form entry"),
}


def planted(checker, fixtures, extra):
    proc, rejected = run(checker, "--min-words", "1", *extra, fixtures)
    if proc.returncode == SKIP:
        print("lexicons not installed; skipped:", proc.stderr.strip())
        return SKIP
    failures = []
    if proc.returncode != 1:
        failures.append(f"exit {proc.returncode}, want 1")
    missed = [(f, w, frag) for f, w, frag in sorted(PLANTED) if not any(r[0] == f and r[1] == w and frag in r[2] for r in rejected)]
    for f, word, fragment in missed:
        failures.append(f"{f}: {word} not rejected as '{fragment}'")
    planted_words = {(f, w) for f, w, _ in PLANTED}
    for r in sorted(rejected):
        if (r[0], r[1]) not in planted_words:
            failures.append(f"good word rejected: {r}")
    for f in failures:
        print("FAIL", f)
    if failures:
        print(proc.stdout, proc.stderr)
    print(f"{len(PLANTED) - len(missed)} passed, {len(failures)} failed")
    return 1 if failures else 0


L_FILES = {"L_n.txt": b"Kaz\nHond\n", "L_v.txt": "spillen\ndréien\n".encode(), "L_a.txt": "schéin\n".encode()}

# name, files, extra arguments (file names stand for the fixtures of that
# name), expected (file, word, reason fragment) or None when it must pass.
# words-lb-senses.txt is used unless another list is named.
SENSE_CASES = [
    ("every word has its meaning", L_FILES, [], None),
    ("the marks agree with the extract", L_FILES, ["--lod-extract", "extract.tsv"], None),
    ("a word without a meaning", {**L_FILES, "L_n.txt": b"Kaz\nHond\nMaus\n"}, [], ("L_n.txt", "Maus", "no meaning as a noun")),
    ("meaning in another class named", {**L_FILES, "L_v.txt": "spillen\ndréien\nschéin\n".encode()}, [], ("L_v.txt", "schéin", "it has one as adjective")),
    ("an entry no list holds", {**L_FILES, "L_n.txt": b"Kaz\n"}, [], ("words-lb-senses.txt", "Hond", "no Luxembourgish list holds it")),
    ("stale entries wait for all three files", {"L_n.txt": b"Kaz\nHond\n"}, [], None),
    ("other languages need no meaning", {"G_n.txt": b"Maus\n", "E_n.txt": b"mouse\n"}, [], None),
    ("confirmed marked absent", L_FILES, ["--senses", "wrong-marks.txt", "--lod-extract", "extract.tsv"],
     ("wrong-marks.txt", "Kaz", "marked absent, but the extract says confirmed")),
    ("other sense marked confirmed", L_FILES, ["--senses", "wrong-marks.txt", "--lod-extract", "extract.tsv"],
     ("wrong-marks.txt", "spillen", "marked confirmed, but the extract says other")),
]


def sense_cases(checker, fixtures):
    failures = []
    for name, files, extra, expected in SENSE_CASES:
        args = [str(Path(fixtures, a)) if Path(fixtures, a).is_file() else a for a in extra]
        if "--senses" not in args:
            args = ["--senses", str(Path(fixtures, "words-lb-senses.txt")), *args]
        failures.append(run_case(checker, name, files, args, expected))
    # A line that is not five fields stops the checker with its place.
    with tempfile.TemporaryDirectory() as tmp:
        broken = Path(tmp, "broken.txt")
        broken.write_text("n | Kaz | Katze | cat | confirmed\nv | spillen | spielen\n", encoding="utf-8")
        Path(tmp, "L_n.txt").write_bytes(b"Kaz\n")
        proc, _ = run(checker, "--format-only", "--min-words", "1", "--senses", str(broken), str(Path(tmp, "L_n.txt")))
        if proc.returncode == 0 or "broken.txt:2:" not in proc.stderr:
            failures.append(f"malformed sense line: exit {proc.returncode}\n{proc.stderr}")
    failures = [f for f in failures if f]
    for f in failures:
        print("FAIL", f)
    total = len(SENSE_CASES) + 1
    print(f"{total - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "format":
        return format_cases(argv[0])
    if len(argv) == 3 and argv[1] == "senses":
        return sense_cases(argv[0], argv[2])
    if len(argv) >= 3 and argv[1] == "planted":
        return planted(argv[0], argv[2], argv[3:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
