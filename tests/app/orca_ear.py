#!/usr/bin/python3
"""A player who only hears: whole games played with keys alone, every key chosen from what
the screen reader has said so far.

  orca_ear.py LOG WORDS [--ts TRANSLATION]

Run by orca_ear_test.sh under a virtual X server, with Orca speaking (its debug log in LOG,
read while Orca writes it) and the program just started in the current folder, where WORDS
is the word file of the language to play. The player knows the words of that file, as a
child told which words the game holds, and nothing else: where their letters are it learns
only from what Orca says. It

  - reaches the language group with Tab, moves its check with the arrows to the language of
    WORDS, and goes on with Tab through the other options back to Start, hearing each stop;
  - asks F5 before a word is drawn, and during each word;
  - guesses letters, one of them twice, and checks once a word the places heard rule out;
  - solves each word as soon as the places heard leave one word of the file: Space on
    Solve, the word typed, Tab to Check, Space;
  - plays until the game says that all words are done, then opens Help from the menu bar
    and closes it with Escape.

Every check is of what Orca said. TRANSLATION is the window's translation source (.ts): the
texts are looked up in it by their English wording, so that the German words come from the
translation the program is built with. Prints the transcript of everything heard, the keys
pressed marked with ">". Exit status 0 when the game was heard through, 1 if not.
"""

import argparse
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from orca_spoken import INDENT, SPOKEN, begins_entry, shown

# Letters in the order a child tries them: the vowels first.
LETTER_ORDER = "aeioustnrlmpdhcgbfkwvyzjqx"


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
        # A key or a character echoed is logged with a blank before its voice.
        echo = entry[match.end(2) + 1:].startswith(" {")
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
    """The window's texts in its language, by their English wording."""

    def __init__(self, ts):
        self.table = {}
        self.language = "en"
        if ts is None:
            return
        root = ElementTree.parse(ts).getroot()
        self.language = (root.get("language") or "de").split("_")[0]
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                     "vanished"):
                    continue
                forms = [f.text or "" for f in translation.iter("numerusform")]
                self.table[(name, source)] = forms or [translation.text or ""]

    def __call__(self, source, n=None, context="SpokenOutcome"):
        if self.language == "en":
            text = source
        else:
            forms = self.table.get((context, source))
            if not forms:
                raise Deaf(f'no translation of "{source}" ({context})')
            # German and English: one form for 1, another for every other count.
            text = forms[0 if n == 1 or len(forms) == 1 else 1]
        return text.replace("%n", str(n)) if n is not None else text

    def caption(self, source):
        """A control's caption, as a screen reader names the control."""
        return self(source, context="Quorble").strip().replace("&", "")


def pattern(template):
    """A whole spoken line made of a text with %1, %2... (any text) and %n (a number) in
    it; Orca may end it with a period."""
    parts = re.split(r"(%\d|%n)", template)
    out = ""
    for part in parts:
        if part == "%n":
            out += r"(\d+)"
        elif re.fullmatch(r"%\d", part):
            out += "(.+?)"
        else:
            out += re.escape(part)
    return re.compile(out + r"\.?")


class Player:
    def __init__(self, ear, texts, words):
        self.ear = ear
        self.tr = texts
        self.words = words
        self.found = []  # the words solved so far
        self.failures = []
        t = self.tr
        self.blank = t("blank")
        self.hyphen = t("hyphen")
        self.space = t("space")
        hidden = "(.+?)"  # told apart by hidden_text
        self.outcomes = {
            "drawn": pattern(t("Word to guess, %n letters: %1", 5).replace("5", "%n") + ". %2"),
            "found": pattern(t("%1 is in the word: %2") + ". %3"),
            "missed": pattern(t("%1 is not in the word: %2") + ". %3"),
            "repeated": pattern(t("%1 was tried before: %2") + ". %3"),
            "right": pattern(t("Right, the word is %1: %2")),
            "wrong": pattern(t("Wrong: %1") + ". %2"),
        }
        del hidden
        self.solve_prompt = t("Type the whole word, then press Check")
        self.all_done = t("All words done!", context="Quorble")
        self.no_word_yet = t("No word yet. Press Start")

    # ------------------------------------------------------------ the keys

    def press(self, *keys):
        mark = self.ear.mark()
        self.ear.note("> " + " ".join(keys))
        subprocess.run(["xdotool", "key", "--delay", "120", *keys], check=True)
        return mark

    def type(self, text):
        mark = self.ear.mark()
        self.ear.note("> type " + text)
        subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)
        return mark

    def expect(self, condition, failure):
        if not condition:
            self.failures.append(failure)
            self.ear.note("FAIL: " + failure)
        return condition

    # ------------------------------------------------------------ what is said

    def hidden_text(self, n):
        if n == 0:
            return self.tr("no letters hidden")
        if n == 1:
            return self.tr("1 letter hidden")
        return self.tr("%n letters hidden", n)

    def places_of(self, text):
        """The places of a word as said: None for a letter still hidden."""
        places = []
        for item in text.split(", "):
            if item == self.blank:
                places.append(None)
            elif item == self.hyphen:
                places.append("-")
            elif item == self.space:
                places.append(" ")
            elif len(item) == 1:
                places.append(item)
            else:
                raise Deaf(f'"{item}" is no place of a word, in "{text}"')
        return places

    def said_places(self, places):
        return ", ".join(self.blank if p is None else self.hyphen if p == "-"
                         else self.space if p == " " else p for p in places)

    def outcome(self, since, kinds, timeout=15):
        """The next outcome of one of the kinds said since a mark: kind, groups, mark."""
        def match(text):
            for kind in kinds:
                m = self.outcomes[kind].fullmatch(text)
                if m:
                    return kind, m.groups(), text
            return None
        (kind, groups, text), after = self.ear.wait(since, match, timeout, " or ".join(kinds))
        return kind, groups, text, after

    def focus(self, since, names, what):
        """Which of the names the focus line said since a mark holds first."""
        def named(text):
            best = None
            for name in names:
                m = re.search(r"(?<!\w)" + re.escape(name) + r"(?!\w)", text)
                if m and (best is None or m.start() < best[0]):
                    best = (m.start(), name)
            return best and best[1]
        name, _ = self.ear.wait(since, named, 10, what)
        self.ear.settle(0.6)
        return name

    # ------------------------------------------------------------ the options

    def choose_language(self, wanted):
        t = self.tr
        languages = [t.caption(s) for s in (" English", " French", " German", " Luxembourgish")]
        classes = [t.caption(s) for s in (" Nouns", " Verbs", " Adjectives")]
        lengths = [t.caption(s) for s in ("Minimum", "Maximum")]
        start = t.caption("Start")
        stops = languages + classes + lengths + [start]
        # The reading order of the window, the language group being one stop.
        ring = ["language"] + classes + lengths + [start]

        def stop(name):
            return "language" if name in languages else name

        self.ear.wait(0, lambda text: start in text, 30, f"the focus on {start}")
        self.ear.settle(1.0)
        heard = []
        name = None
        for _ in range(len(ring) + 2):
            name = self.focus(self.press("Tab"), stops, "a Tab stop")
            heard.append(stop(name))
            if name in languages:
                break
        self.expect(name in languages, f"Tab never reached the language group: {heard}")
        self.expect(name == t.caption(" Luxembourgish"),
                    f"the language group's Tab stop is {name}, not the checked default")
        # Once round with Tab, then back with Shift+Tab, each stop heard.
        forward = [stop(self.focus(self.press("Tab"), stops, "a Tab stop"))
                   for _ in range(len(ring))]
        self.expect(forward == ring[1:] + ring[:1], f"Tab stopped at {forward}, not {ring[1:] + ring[:1]}")
        backward = [stop(self.focus(self.press("shift+Tab"), stops, "a Shift+Tab stop"))
                    for _ in range(len(ring) - 1)]
        self.expect(backward == ring[-2::-1],
                    f"Shift+Tab stopped at {backward}, not {ring[-2::-1]}")
        # The arrows move the check to the language to play.
        for _ in range(len(languages)):
            if name == wanted:
                break
            name = self.focus(self.press("Left"), languages, "a language")
        self.expect(name == wanted, f"the arrows never reached {wanted}")
        if name != wanted:
            raise Deaf(f"no way to {wanted}")
        for _ in range(len(ring)):
            name = self.focus(self.press("Tab"), stops, "a Tab stop")
            if name == start:
                break
        if name != start:
            raise Deaf(f"Tab did not come back to {start}")

    # ------------------------------------------------------------ the game

    def ask_status(self, state):
        """F5, and what it says checked against what the player knows."""
        mark = self.press("F5")
        if state is None:
            expected = self.no_word_yet
        elif isinstance(state, str):
            expected = state
        else:
            expected = self.status_text(state)
        said, _ = self.ear.wait(mark, lambda text: text, 10, "the answer to F5")
        self.ear.settle(0.6)
        self.expect(said.rstrip(".") == expected.rstrip("."),
                    f'F5 said "{said}", not "{expected}"')

    def status_text(self, s):
        t = self.tr
        parts = [self.said_places(s["places"]), t("%n attempts", s["attempts"])]
        tried = [self.space if c == " " else c for c in s["tried"]]
        parts.append(t("Letters tried: %1").replace("%1", ", ".join(tried)) if tried
                     else t("No letters tried"))
        parts.append(t("%n words left", s["left"]))
        return ". ".join(parts)

    def candidates(self, s):
        def fits(word):
            if len(word) != len(s["places"]) or word in self.found:
                return False
            for c, p in zip(word, s["places"]):
                if p is not None and p != c:
                    return False
                if p is None and c.lower() in s["tried"]:
                    return False
            return all(c not in word.lower() for c in s["missed"])
        return [w for w in self.words if fits(w)]

    def check_places(self, before, after, letter, kind, text):
        """What a letter did to the places, as said, against what it may do."""
        ok = len(before) == len(after)
        for b, a in zip(before, after):
            if b is not None:
                ok = ok and a == b
            elif a is not None:
                ok = ok and kind == "found" and a.lower() == letter
        if kind == "found":
            ok = ok and any(b is None and a is not None for b, a in zip(before, after))
        self.expect(ok, f'"{text}" does not follow from {self.said_places(before)} and {letter}')

    def play_word(self, mark, first_word):
        kind, groups, text, _ = self.outcome(mark, ["drawn"])
        count, places_text, hidden = groups
        places = self.places_of(places_text)
        self.expect(int(count) == len(places), f'"{text}": {count} letters, {len(places)} places')
        self.expect(hidden == self.hidden_text(places.count(None)), f'"{text}": hidden count')
        s = {"places": places, "attempts": 0, "tried": [], "missed": set(),
             "left": len(self.words) - len(self.found) - 1}
        if first_word:
            self.ask_status(s)
        repeated = not first_word
        wrong_checked = not first_word
        asked = not first_word
        while True:
            candidates = self.candidates(s)
            if not candidates:
                raise Deaf(f"no word of the list fits {self.said_places(s['places'])}")
            ruled_out = [w for w in self.words if w not in candidates and w not in self.found
                         and len(w) == len(s["places"])]
            if not wrong_checked and ruled_out and s["tried"]:
                self.solve(s, ruled_out[0], right=False)
                wrong_checked = True
                continue
            if len(candidates) == 1:
                self.solve(s, candidates[0], right=True)
                return
            letter = next(c for c in LETTER_ORDER if c not in s["tried"])
            if not repeated and s["tried"]:
                letter = s["tried"][0]  # once, a letter tried before
                repeated = True
            if self.guess(s, letter):
                return
            if not asked and len(s["tried"]) >= 2:
                self.ask_status(s)
                asked = True

    def guess(self, s, letter):
        """One letter typed: True if it found the last hidden letter."""
        mark = self.press(letter)
        s["attempts"] += 1
        kind, groups, text, _ = self.outcome(mark, ["found", "missed", "repeated", "right"])
        if kind == "right":
            word, places_text = groups
            self.expect(self.places_of(places_text) == list(word), f'"{text}": places')
            self.found.append(word)
            return True
        said_letter, places_text, hidden = groups
        after = self.places_of(places_text)
        self.expect(said_letter == letter, f'"{text}" after {letter} was typed')
        tried_before = letter in s["tried"]
        self.expect((kind == "repeated") == tried_before,
                    f'"{text}" for a letter {"" if tried_before else "not "}tried before')
        self.check_places(s["places"], after, letter, kind, text)
        self.expect(hidden == self.hidden_text(after.count(None)), f'"{text}": hidden count')
        if not tried_before:
            s["tried"].append(letter)
        if kind == "missed":
            s["missed"].add(letter)
        s["places"] = after
        return False

    def solve(self, s, word, right):
        t = self.tr
        check = t.caption("Check")
        # The focus is on Solve while letters are guessed.
        mark = self.press("space")
        s["attempts"] += 1
        if " " not in s["tried"]:
            s["tried"].append(" ")
        self.ear.wait(mark, lambda text: text.rstrip(".") == self.solve_prompt, 10,
                      f'"{self.solve_prompt}"')
        self.ear.settle(0.8)
        letters = [k for k in ("found", "missed", "repeated")
                   if any(self.outcomes[k].fullmatch(x) for x in self.ear.said(mark))]
        self.expect(not letters, f"Space on Solve was said as a letter tried: {letters}")
        self.press("ctrl+a")
        self.ear.settle(0.5)
        self.type(word)
        self.ear.settle(0.5)
        self.focus(self.press("Tab"), [check], f"the focus on {check}")
        mark = self.press("space")
        s["attempts"] += 1
        kind, groups, text, _ = self.outcome(mark, ["right", "wrong"])
        if right:
            self.expect(kind == "right", f'"{text}" after the right word {word}')
            if kind == "right":
                said_word, places_text = groups
                self.expect(said_word == word, f'"{text}" after {word} was checked')
                self.expect(self.places_of(places_text) == list(word), f'"{text}": places')
                self.found.append(word)
        else:
            self.expect(kind == "wrong", f'"{text}" after the wrong word {word}')
            if kind == "wrong":
                places_text, hidden = groups
                self.expect(self.places_of(places_text) == s["places"],
                            f'"{text}" after {self.said_places(s["places"])}')
                self.expect(hidden == self.hidden_text(s["places"].count(None)),
                            f'"{text}": hidden count')
            self.ear.settle(0.8)

    def play(self):
        start = self.tr.caption("Start")
        self.ask_status(None)
        mark = self.press("space")
        first = True
        while len(self.found) < len(self.words):
            self.play_word(mark, first)
            first = False
            self.ear.settle(0.8)
            # The focus is on Next once a word is found.
            mark = self.press("space")
        said, _ = self.ear.wait(mark, lambda text: text, 10, f'"{self.all_done}"')
        self.expect(said.rstrip(".") == self.all_done.rstrip("."),
                    f'Next after the last word said "{said}", not "{self.all_done}"')
        self.ear.settle(0.8)
        self.ask_status(self.all_done)
        del start

    def help(self):
        t = self.tr
        menus = [t.caption(s) for s in ("Game", "Settings", "Help")]
        help_menu = menus[2]
        name = self.focus(self.press("alt"), menus, "the menu bar")
        for _ in range(len(menus)):
            if name == help_menu:
                break
            name = self.focus(self.press("Right"), menus, "a menu")
        if name != help_menu:
            raise Deaf(f"the menu bar has no {help_menu}")
        self.focus(self.press("Down"), [t.caption("Help")], "the first item of Help")
        mark = self.press("Return")
        heading = t.caption("Quorble - Guess the Word")
        self.ear.wait(mark, lambda text: heading in text, 15, "the help text")
        self.ear.settle(1.0)
        title = t.caption('Quorble "Guess the word"')
        mark = self.press("Escape")
        self.ear.wait(mark, lambda text: title in text, 10,
                      "the main window, once Escape closed Help")
        self.ear.settle(1.0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("log")
    parser.add_argument("words")
    parser.add_argument("--ts")
    args = parser.parse_args()
    with open(args.words, encoding="utf-8") as f:
        words = [line.strip() for line in f if line.strip()]
    language = {"E": " English", "F": " French", "G": " German", "L": " Luxembourgish"}
    ear = Ear(args.log)
    texts = Texts(args.ts)
    player = Player(ear, texts, words)
    status = 0
    try:
        player.choose_language(texts.caption(language[os.path.basename(args.words)[0]]))
        player.play()
        player.help()
    except Deaf as e:
        player.failures.append(str(e))
        ear.note("FAIL: " + str(e))
    ear.settle(0.5, timeout=5)
    print("\n".join(ear.transcript))
    for failure in player.failures:
        print("FAIL: " + failure)
        status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
