#!/usr/bin/env python3
"""orca_spoken.py reads every spoken line of a real Orca 43 debug log (orca43_spoken.log,
lines taken from the logs of the Orca tests in English and German), whatever the voice
written after it: a voice, a list of voices (text read from a field, flat review), a
character or a key echoed; a text of several lines; a carriage return in a text. The lines
around them (what went to speech-dispatcher, with its indented lines) are not spoken."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_spoken  # noqa: E402

LOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca43_spoken.log")

# Each spoken line of the log in order, as orca_spoken gives it (longer ones by their start).
EXPECTED = [
    "Word to guess, 5 letters, all hidden.",
    "-a---",
    "============================\\n= Quorble - Guess the Word =\\n====*",
    'About Quorble. Quorble "Guess the word", version 1.0 (2017)',
    "Bildschirmleser an.",
    "Start Druckknopf.",
    "Leerzeichen",  # a key echoed
    "Gesuchtes Wort, 6 Buchstaben, alle versteckt.",
    "4 mal das Zeichen Bindestriche-",
    "Nummernblock an",
    "Weiter Prüfen",  # flat review: a list of voices
    "Prüfen",
    "a e \\r",  # a field's text with a carriage return typed into it
    "Screen reader on.",
    "Start Solve",
    "S",  # a capital, in a voice of its own
    "s is in the word, 8 letters hidden.",
    "s",
    "F1",
]


def main():
    failures = []
    with open(LOG, encoding="utf-8", newline="\n") as f:
        logged = sum(1 for line in f if " - SPEECH OUTPUT: '" in line)
    heard = [text for _, text in orca_spoken.spoken(LOG)]
    if len(heard) != logged:
        failures.append(f"{len(heard)} spoken lines read of the {logged} in the log")
    for i, (text, want) in enumerate(zip(heard, EXPECTED)):
        ok = text.startswith(want[:-1]) if want.endswith("*") else text == want
        if not ok:
            failures.append(f'line {i + 1} read as "{text[:80]}", not "{want}"')
    if len(heard) != len(EXPECTED):
        failures.append(f"{len(heard)} lines read, {len(EXPECTED)} expected")
    for failure in failures:
        print("FAIL: " + failure)
    if not failures:
        print(f"PASS: all {len(heard)} spoken lines read")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
