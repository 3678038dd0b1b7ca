#!/usr/bin/python3
# Debian's own python3: Orca's modules are installed for it.
"""Hearing the program through Orca: what Orca has said so far, read from its debug log
while Orca writes it, and the window's texts in its language, as a player expects to hear
them. Used by orca_ear.py."""

import os
import re
import time
import xml.etree.ElementTree as ElementTree

from orca_spoken import INDENT, SPOKEN, begins_entry, shown


class Deaf(Exception):
    """What the player should have heard and did not."""


class Ear:
    """Everything Orca has said so far, read from its debug log while Orca writes it."""

    def __init__(self, path):
        deadline = time.monotonic() + 30
        while not os.path.exists(path):
            if time.monotonic() > deadline:
                raise Deaf(f"no log {path}")
            time.sleep(0.1)
        self.log = open(path, encoding="utf-8", errors="replace", newline="\n")
        self.rest = ""  # a line still being written
        self.entry = None  # the last entry, which lines after it may yet go on with
        self.data_at = time.monotonic()
        self.heard = []  # (text, echo): echo when Orca only echoes a key or a character
        self.transcript = []

    def poll(self):
        data = self.log.read()
        now = time.monotonic()
        if data:
            self.data_at = now
        lines = (self.rest + data).split("\n")
        self.rest = lines.pop()
        for line in lines:
            if begins_entry(line):
                self.finish()
                self.entry = line
            elif self.entry is not None:
                self.entry += "\n" + line[len(INDENT):]
        # Orca writes a text in one piece: once nothing follows for a moment it is whole.
        if self.entry is not None and not self.rest and now - self.data_at > 0.3:
            self.finish()

    def finish(self):
        entry, self.entry = self.entry, None
        match = SPOKEN.match(entry) if entry is not None else None
        if not match:
            return
        text = shown(match.group(2))
        # A key or a character echoed is logged with a blank before its voice; Orca 48
        # writes a blank before every voice, and one that names no family for an echo.
        voice = entry[match.end(2) + 1:]
        echo = voice.startswith(" {") and "'family'" not in voice
        self.heard.append((text, echo))
        self.transcript.append("  " + text)

    def mark(self):
        self.poll()
        return len(self.heard)

    def note(self, line):
        self.poll()
        self.transcript.append(line)

    def said(self, since):
        """What was said since a mark, key echoes left out."""
        return [text for text, echo in self.heard[since:] if not echo]

    def wait(self, since, want, timeout, what):
        """The first thing said since a mark for which want gives a result, and the mark
        after it."""
        deadline = time.monotonic() + timeout
        at = since
        while True:
            self.poll()
            while at < len(self.heard):
                text, echo = self.heard[at]
                at += 1
                if not echo:
                    result = want(text)
                    if result:
                        return result, at
            if time.monotonic() > deadline:
                said = " | ".join(self.said(since)) or "nothing"
                raise Deaf(f"{what} was not said; said: {said}")
            time.sleep(0.05)

    def settle(self, quiet=1.0, timeout=20):
        """Waits until Orca has said nothing new for a while."""
        deadline = time.monotonic() + timeout
        count = self.mark()
        since = time.monotonic()
        while time.monotonic() - since < quiet and time.monotonic() < deadline:
            time.sleep(0.05)
            if self.mark() != count:
                count = len(self.heard)
                since = time.monotonic()


class Texts:
    """The window's texts in its language, looked up by their English wording."""

    def __init__(self, ts):
        self.table = {}
        self.english = ts is None
        if ts is None:
            return
        root = ElementTree.parse(ts).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                     "vanished"):
                    continue
                forms = [f.text or "" for f in translation.iter("numerusform")]
                self.table[(name, message.findtext("source"))] = forms or [translation.text or ""]

    def forms(self, source, context="SpokenOutcome"):
        if self.english:
            return [source]
        forms = self.table.get((context, source))
        if not forms:
            raise Deaf(f'no translation of "{source}" ({context})')
        return forms

    def __call__(self, source, *args, context="SpokenOutcome"):
        """The text with its arguments (%1, %2...) put in."""
        text = self.forms(source, context)[0]
        return re.sub(r"%(\d)", lambda m: args[int(m.group(1)) - 1], text)

    def caption(self, source):
        """A control's caption as a screen reader names the control."""
        return self(source, context="Quorble").strip()

    def patterns(self, source):
        """Every form of a text as a whole line, %1, %2... any text in it."""
        result = []
        for form in self.forms(source):
            out = ""
            for part in re.split(r"(%\d)", form):
                if re.fullmatch(r"%\d", part):
                    out += f"(?P<a{part[1]}>.+?)"
                else:
                    out += re.escape(part)
            result.append(re.compile(out))
        return result


def same(said, text):
    """Whether Orca said the text: it may end a sentence with a period of its own."""
    return said.rstrip(".") == text.rstrip(".")
