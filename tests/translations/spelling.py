#!/usr/bin/env python3
"""Every word of the translations is known to hunspell's dictionary for its language.

  spelling.py LB-DICTIONARY TS-FILE...

German is checked with de_DE and French with fr (Debian's hunspell-de-de and hunspell-fr),
Luxembourgish with dictionary-lb, the dictionary the word-list checker uses (path without
.dic). Words a dictionary lacks but that are right stand in spelling-allow.txt beside this
script, each with its language. Skipped (77) when hunspell or a dictionary is missing,
unless QUORBLE_REQUIRE_LEXICONS=1.
"""

import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")


def skip(reason):
    if os.environ.get("QUORBLE_REQUIRE_LEXICONS") == "1":
        sys.exit(f"FAIL: {reason}")
    print(f"SKIP: {reason}")
    sys.exit(77)


def allowed():
    words = {}
    for line in (HERE / "spelling-allow.txt").read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].split()
        if len(line) >= 2:
            words.setdefault(line[0], set()).update(line[1:])
    return words


def main(argv):
    lb_dictionary, ts_files = argv[0], argv[1:]
    if shutil.which("hunspell") is None:
        skip("hunspell is not installed")
    allow = allowed()
    faults = 0
    for ts in ts_files:
        root = ET.parse(ts).getroot()
        language = root.get("language", "").split("_")[0]
        dictionary = {"de": "/usr/share/hunspell/de_DE", "fr": "/usr/share/hunspell/fr",
                      "lb": lb_dictionary}[language]
        if not Path(dictionary + ".dic").exists():
            skip(f"no dictionary {dictionary}.dic")
        words = set()
        for m in root.iter("message"):
            translation = m.find("translation")
            plural = translation.findall("numerusform")
            text = " ".join(f.text or "" for f in plural) if plural else translation.text or ""
            # Placeholders and the menu paths' separators are not words.
            words.update(WORD.findall(re.sub(r"%[1-9]", " ", text)))
        proc = subprocess.run(["hunspell", "-i", "utf-8", "-d", dictionary, "-l"],
                              input="\n".join(sorted(words)) + "\n", capture_output=True,
                              text=True, encoding="utf-8",
                              env={**os.environ, "LC_ALL": "C.UTF-8"})
        if proc.returncode != 0:
            sys.exit(f"hunspell failed: {proc.stderr.strip()}")
        unknown = sorted(set(proc.stdout.split()) - allow.get(language, set())
                         - allow.get("*", set()))
        for w in unknown:
            print(f"FAIL: {Path(ts).name}: {w!r} is not in {Path(dictionary).name}")
        faults += len(unknown)
        print(f"{Path(ts).name}: {len(words)} distinct words checked")
    if faults:
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
