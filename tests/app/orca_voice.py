#!/usr/bin/env python3
"""The language each utterance went to speech-dispatcher with, from Orca's debug log.

  orca_voice.py LOG                  each utterance: speech-dispatcher's language and the text
  orca_voice.py LOG --check EXPECTED checks the lines EXPECTED holds, one a line as a language,
                                     a tab and a pattern (fnmatch: * for any text): some
                                     utterance matches the pattern, and every one that does
                                     was spoken in that language (its dialect aside: "de"
                                     holds "de-de"; "c", the C locale's, is "en"); exit
                                     status 1 if not

The language is the one speech-dispatcher reports back as Orca speaks ("SD ... language
en-us"), which picks the synthesizer's voice: what the listener hears.
"""
import fnmatch
import html
import re
import sys

from orca_spoken import entries

SPEAKING = re.compile(r"^\S+ - SPEECH DISPATCHER: Speaking '(.*)'\s*$", re.M)
LANGUAGE = re.compile(r"^SD rate .*, language (\S+)\s*$", re.M)


def utterances(path):
    for entry in entries(path):
        spoken, language = SPEAKING.search(entry), LANGUAGE.search(entry)
        if spoken and language:
            text = html.unescape(re.sub(r"<[^>]*>", "", spoken.group(1)))
            yield language.group(1), " ".join(text.split())


def base_language(spoken):
    """The language without its dialect; the C locale's, which Orca 48 reports as "c", is
    English: the C locale's texts are the untranslated ones."""
    language = spoken.split("-")[0].split("_")[0].lower()
    return "en" if language in ("c", "posix") else language


def check(said, path):
    failures = []
    with open(path, encoding="utf-8") as f:
        for row in f:
            language, _, pattern = row.rstrip("\n").partition("\t")
            found = [spoken for spoken, text in said if fnmatch.fnmatchcase(text, pattern)]
            if not found:
                failures.append(f'"{pattern}" was not spoken')
            wrong = sorted({s for s in found if base_language(s) != language})
            if wrong:
                failures.append(f'"{pattern}" was spoken in {", ".join(wrong)}, not {language}')
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


def main():
    said = list(utterances(sys.argv[1]))
    if len(sys.argv) > 3 and sys.argv[2] == "--check":
        return check(said, sys.argv[3])
    for language, text in said:
        print(f"{language}\t{text[:160]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
