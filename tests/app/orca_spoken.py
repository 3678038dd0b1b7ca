#!/usr/bin/env python3
"""What Orca said, from its debug log, step by step.

  orca_spoken.py LOG STEPS           the spoken lines under each step's name
  orca_spoken.py LOG STEPS --check EXPECTED
                                     checks the lines EXPECTED holds, one a line as the
                                     step's name, a tab and a pattern (fnmatch: * for any
                                     text; a final full stop may be left out): each said
                                     once after its step began (until a later step
                                     expects it again) and after the one before it;
                                     exit status 1 if not

STEPS holds one line per step: the time it began (HH:MM:SS.ffffff, as the log's lines
begin) and its name. A line is a step's when Orca spoke it after the step began and before
the next one did. A line end inside a spoken text is given as \\n (a carriage return as
\\r); in the listing of all steps, texts longer than 160 characters are cut short.
"""
import fnmatch
import re
import sys

# Orca 43 ends the quoted text with the voice it is spoken in, written as Python writes
# it: a voice ({...}), a list of voices ([{...}], as text read from a field or by flat
# review is), None, or nothing at all (a text read on by Say All); a named voice is
# given before it (voice=uppercase).
SPOKEN = re.compile(
    r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:voice=\w+\s*)?(?:\{.*\}|\[.*\]|None)?\s*$",
    re.S)


def seconds(stamp):
    h, m, s = stamp.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


# Orca indents the lines after the first of a text it logs by the width of the time.
INDENT = " " * 18


def begins_entry(line):
    """Whether a line of the log begins an entry, rather than going on with the one before."""
    return bool(re.match(r"^\d\d:\d\d:\d\d\.\d+ - ", line)) or not line.startswith(INDENT)


def entries(path):
    """The log's entries: each line that begins with a time, with the indented lines after it."""
    current = None
    # A line ends at a line feed only: a text may hold a carriage return (one typed).
    with open(path, encoding="utf-8", errors="replace", newline="\n") as log:
        for line in log:
            line = line.rstrip("\n")
            if begins_entry(line):
                if current is not None:
                    yield current
                current = line
            elif current is not None:
                current += "\n" + line[len(INDENT):]
    if current is not None:
        yield current


def shown(text):
    """A spoken text on one line."""
    return text.replace("\r", "\\r").strip().replace("\n", "\\n")


def spoken_line(entry):
    """The time and the text of an entry that is a spoken line, else None."""
    match = SPOKEN.match(entry)
    if not match:
        return None
    return seconds(match.group(1)), shown(match.group(2))


def spoken(path):
    for entry in entries(path):
        line = spoken_line(entry)
        if line:
            yield line


def steps(path):
    with open(path, encoding="utf-8") as f:
        return [(seconds(t), name) for t, _, name in (l.rstrip("\n").partition(" ") for l in f)]


def unstopped(text):
    """Without a final full stop, which Orca 43 adds to what it is told and Orca 48 does not."""
    return text[:-1] if text.endswith(".") else text


def check(lines, marks, path):
    began = {name: start for start, name in marks}
    with open(path, encoding="utf-8") as f:
        expected = [entry.rstrip("\n").partition("\t")[::2] for entry in f]
    failures = []
    last = -1
    for n, (name, pattern) in enumerate(expected):
        # Said once from its step on, until a later step expects the same words again: Orca
        # may speak late on a busy machine, and a later step may rightly say the same.
        start = began[name]
        end = min((began[later] for later, again in expected[n + 1:] if again == pattern),
                  default=float("inf"))
        said = [fnmatch.fnmatchcase(unstopped(text), unstopped(pattern)) for _, text in lines]
        found = [i for i, (t, _) in enumerate(lines) if said[i] and start <= t < end]
        if len(found) != 1:
            if not found and any(said[i] and t < start for i, (t, _) in enumerate(lines)):
                failures.append(f'"{pattern}" was said before "{name}"')
            else:
                failures.append(f'"{pattern}" was said {len(found)} times, not once')
            continue
        if found[0] < last:
            failures.append(f'"{pattern}" was said before what the step before it said')
        last = found[0]
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


def main():
    log, step_file = sys.argv[1], sys.argv[2]
    marks = steps(step_file)
    lines = list(spoken(log))
    if len(sys.argv) > 4 and sys.argv[3] == "--check":
        return check(lines, marks, sys.argv[4])
    wanted = sys.argv[3] if len(sys.argv) > 3 else None
    if wanted is None:
        print("=== (before the first step)")
        for _, text in (l for l in lines if not marks or l[0] < marks[0][0]):
            print("  " + text[:160])
    for i, (start, name) in enumerate(marks):
        end = marks[i + 1][0] if i + 1 < len(marks) else float("inf")
        mine = [text for at, text in lines if start <= at < end]
        if wanted is None:
            print(f"=== {name}")
            for text in mine:
                print("  " + (text if len(text) <= 160 else text[:160] + f"... ({len(text)} characters)"))
        elif name == wanted:
            print("\n".join(mine))


if __name__ == "__main__":
    sys.exit(main())
