#!/usr/bin/env python3
"""The translations are complete and keep the shape of their English.

  check_ts.py [--metainfo FILE] LUPDATE SOURCE-DIR... -- TS-FILE...

Fails when a text the program shows has no translation in one of the files, when a
translation is empty, unfinished or left over from a text the program no longer has, when
it drops or adds a placeholder (%1, %2), or when the help text loses a heading's underline
or the title's frame (each heading is a message with its underline). With --metainfo, the
AppStream file's <languages> must give each language the share of texts it has translated. lupdate reads the sources afresh, so a text added to the code and not
yet to the files fails here too.
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

TRANSLATOR_HINT = "run `cmake --build <build dir> --target update_translations`, then translate"


def messages(path):
    """((context, source), translation element) for every message of the file."""
    root = ET.parse(path).getroot()
    return [((c.findtext("name"), m.findtext("source")), m.find("translation"))
            for c in root.iter("context") for m in c.iter("message")]


def forms(translation):
    """The translated text, or each of its plural forms."""
    plural = translation.findall("numerusform")
    return [f.text or "" for f in plural] if plural else [translation.text or ""]


def current_sources(lupdate, source_dirs):
    """The texts lupdate finds in the code now."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = Path(tmp) / "current.ts"
        proc = subprocess.run(
            [lupdate, "-tr-function-alias", "QT_TRANSLATE_NOOP+=QUORBLE_TEXT",
             "-locations", "none", "-silent", *source_dirs, "-ts", str(ts)],
            capture_output=True, text=True)
        if proc.returncode != 0 or not ts.exists():
            sys.exit(f"lupdate failed: {proc.stderr.strip()}")
        return {key for key, _ in messages(ts)}


def placeholders(text):
    return sorted(re.findall(r"%[1-9]", text))


def rule_line(line):
    """A line of a heading's underline or the title's frame."""
    return len(line) > 2 and set(line) in ({"="}, {"-"})


def underline_faults(source, translation):
    """Each line of '=' or '-' under a heading is as long as the heading; the title's frame
    lines are as long as the title. Counted in characters, as the help text shows them."""
    faults = []
    lines = translation.split("\n")
    rule = re.compile(r"^(=+|-+)$")
    for i, line in enumerate(lines):
        if rule.match(line) and i > 0 and lines[i - 1].strip():
            above = lines[i - 1]
            if len(line) != len(above) and not rule.match(above):
                faults.append(f"line {i + 1}: {len(line)} underline characters under "
                              f"{above!r} ({len(above)})")
            if rule.match(above) and len(above) != len(line):
                faults.append(f"line {i + 1}: frame lines of different lengths")
    if lines[0] and rule.match(lines[0]) and len(lines) > 2 and len(lines[0]) != len(lines[1]):
        faults.append(f"line 1: the title's frame ({len(lines[0])}) is not as long as the "
                      f"title {lines[1]!r} ({len(lines[1])})")
    count = lambda text, c: sum(1 for l in text.split("\n") if l and set(l) == {c} and len(l) > 2)
    for c in "=-":
        if count(source, c) != count(translation, c):
            faults.append(f"{count(translation, c)} lines of {c!r}, the English has "
                          f"{count(source, c)}")
    return faults


def metainfo_faults(path, shares):
    """The <lang percentage> of each language against the share measured."""
    listed = {l.text: l.get("percentage") for l in ET.parse(path).getroot().iter("lang")}
    faults = []
    for language, share in sorted(shares.items()):
        if listed.get(language) != str(share):
            faults.append(f"{Path(path).name}: <lang> {language} says "
                          f"{listed.get(language)}%, the translations have {share}%")
    if "en" not in listed:
        faults.append(f"{Path(path).name}: English, the source language, is not listed")
    return faults


def main(argv):
    metainfo = None
    if argv[:1] == ["--metainfo"]:
        metainfo, argv = argv[1], argv[2:]
    if "--" not in argv:
        sys.exit(__doc__)
    split = argv.index("--")
    lupdate, source_dirs, ts_files = argv[0], argv[1:split], argv[split + 1:]
    wanted = current_sources(lupdate, source_dirs)
    if not wanted:
        sys.exit("lupdate found no texts: the marker is no longer read")
    faults = []
    shares = {}
    for ts in ts_files:
        name = Path(ts).name
        seen = set()
        done = 0
        for key, translation in messages(ts):
            seen.add(key)
            source = key[1]
            kind = translation.get("type", "")
            texts = forms(translation)
            short = source if len(source) < 60 else source[:57] + "..."
            if key not in wanted or kind in ("vanished", "obsolete"):
                faults.append(f"{name}: {short!r} is no longer shown by the program")
                continue
            if kind == "unfinished" or not all(t.strip() for t in texts):
                faults.append(f"{name}: {short!r} is not translated (or marked unfinished)")
                continue
            done += 1
            for text in texts:
                if placeholders(source) != placeholders(text):
                    faults.append(f"{name}: {short!r} has placeholders {placeholders(source)}, "
                                  f"the translation {placeholders(text)}")
                if any(rule_line(line) for line in source.split("\n")):
                    faults += [f"{name}: help text, {f}" for f in underline_faults(source, text)]
        language = ET.parse(ts).getroot().get("language", "").split("_")[0]
        shares[language] = 100 * done // len(wanted)
        for _, source in sorted(wanted - seen):
            short = source if len(source) < 60 else source[:57] + "..."
            faults.append(f"{name}: {short!r} is missing ({TRANSLATOR_HINT})")
    if metainfo:
        faults += metainfo_faults(metainfo, shares)
    for f in faults:
        print("FAIL:", f)
    if faults:
        return 1
    print(f"PASS: {len(wanted)} texts translated in each of {len(ts_files)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
