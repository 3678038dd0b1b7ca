#!/usr/bin/python3
# Debian's own python3: Orca's modules are installed for it.
"""A player who only hears: whole games played with keys alone, every key chosen from what
Orca has said so far.

  orca_ear.py LOG WORDS [--ts TRANSLATION]

Run by orca_ear_test.sh under a virtual X server, with Orca speaking (its debug log in LOG,
read while Orca writes it) and the program just started in the current folder, where WORDS
is the word file of the language to play. The player knows the words of that file, as a
child told which words the game holds, and nothing else: where their letters are it learns
from what Orca says alone. It

  - goes with Tab to the language group, once round every stop with Tab and back with
    Shift+Tab, moves the check with the arrows to the language of WORDS, and Tabs to Start;
  - asks F5 before a word is drawn, in the first game once at a draw and once after two
    characters typed, and once all words are done, and checks that it says the places
    heard, the attempts made, the letters tried and the words left;
  - guesses letters, in the first game one of them twice, and checks once a word that the
    places heard rule out;
  - solves each word as soon as the places heard leave one word of the file: Space on
    Solve, the word typed, Tab to Check, Space (Enter on Solve for the wrong answer);
  - plays until the game says that all words are done; then, from the menu bar, turns
    Settings > Show first letter on, chooses Game > New, Tabs to Start and plays the words
    again, each drawn with its first letter; then opens Help, hears it again with Page Down
    and End, and closes it with Escape.

Every check is of what Orca said: each outcome as a whole, its places against the ones heard
before, and never a hyphen of the word field. TRANSLATION is the window's translation source
(.ts): the texts are looked up in it by their English wording, so that the German words are
the ones the program is built with. Prints the transcript of everything heard, the keys
pressed marked with ">", and "FAIL: ..." for each check that failed. Exit status 0 when the
game was heard through, 1 if not.
"""

import argparse
import os
import re
import subprocess
import sys
import traceback

from orca import messages

try:
    from orca.chnames import getCharacterName  # Orca 43
except ImportError:
    from orca.mathsymbols import getCharacterName  # Orca 48 names characters there
from orca_hearing import Deaf, Ear, Texts, same

# Letters in the order a child tries them: the vowels first.
LETTER_ORDER = "aeioustnrlmpdhcgbfkwvyzjqx"


# What a move said, by its kind: the texts in English, with the word's places in them.
OUTCOMES = {
    "drawn": ["Word to guess, %1 letters: %2. %3", "Word to guess, 1 letter: %1. %2"],
    "found": ["%1 is in the word: %2. %3"],
    "missed": ["%1 is not in the word: %2. %3"],
    "repeated": ["%1 was tried before: %2. %3"],
    "right": ["Right, the word is %1: %2"],
    "wrong": ["Wrong: %1. %2"],
}


class Player:
    """Plays the game with xdotool's keys, each chosen from what the Ear has heard."""

    def __init__(self, ear, texts, words, failures):
        self.ear = ear
        self.tr = texts
        self.words = words
        self.found = []  # the words solved so far in this game
        self.extras = set()  # what is still to be tried once in this game
        self.first_letter = False  # whether the setting shows each word's first letter
        self.failures = failures  # each check that failed
        self.outcomes = {kind: [(source, p) for source in sources for p in texts.patterns(source)]
                         for kind, sources in OUTCOMES.items()}

    # ------------------------------------------------------------ the keys

    def press(self, *keys):
        mark = self.ear.mark()
        self.ear.note("> " + " ".join(keys))
        subprocess.run(["xdotool", "key", "--delay", "120", *keys], check=True)
        return mark

    def type_text(self, text):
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

    def count_text(self, none, one, many, n):
        # As the program says a count: its own words for none and for one.
        return self.tr(none) if n == 0 else self.tr(one) if n == 1 else self.tr(many, str(n))

    def hidden_text(self, places):
        return self.count_text("No letters hidden", "1 letter hidden", "%1 letters hidden",
                               places.count(None))

    def places_of(self, text):
        """The places of a word as said: None for a letter still hidden."""
        words = {self.tr("blank"): None, self.tr("hyphen"): "-", self.tr("space"): " "}
        places = []
        for item in text.split(", "):
            if item in words:
                places.append(words[item])
            elif len(item) == 1:
                places.append(item)
            else:
                raise Deaf(f'"{item}" is no place of a word, in "{text}"')
        return places

    def said_places(self, places):
        words = {None: self.tr("blank"), "-": self.tr("hyphen"), " ": self.tr("space")}
        return ", ".join(words.get(p, p) for p in places)

    def parse(self, kinds, text):
        """The kind of outcome a line says and its parts, or None."""
        for kind in kinds:
            for source, p in self.outcomes[kind]:
                m = p.fullmatch(text.rstrip(".")) or p.fullmatch(text)
                if m:
                    return kind, source, m.groupdict()
        return None

    def outcome(self, since, kinds, timeout=15):
        """The next outcome of one of the kinds said since a mark: kind, source, parts,
        the line."""
        def match(text):
            found = self.parse(kinds, text)
            return found and (*found, text)
        result, _ = self.ear.wait(since, match, timeout, " or ".join(kinds))
        return result

    def focus(self, since, names, what, timeout=10):
        """Which of the names what was said since a mark holds first."""
        def named(text):
            best = None
            for name in names:
                m = re.search(r"(?<!\w)" + re.escape(name) + r"(?!\w)", text)
                if m and (best is None or m.start() < best[0]):
                    best = (m.start(), name)
            return best and best[1]
        name, _ = self.ear.wait(since, named, timeout, what)
        self.ear.settle(0.6)
        return name

    # ------------------------------------------------------------ the options

    def options(self):
        """The captions of the options and of Start, and all of them: the Tab stops."""
        t = self.tr
        languages = [t.caption(s) for s in (" English", " French", " German", " Luxembourgish")]
        classes = [t.caption(s) for s in (" Nouns", " Verbs", " Adjectives")]
        lengths = [t.caption(s) for s in ("Minimum", "Maximum")]
        start = t.caption("Start")
        return languages, classes, lengths, start, languages + classes + lengths + [start]

    def choose_language(self, wanted):
        t = self.tr
        languages, classes, lengths, start, stops = self.options()
        # The window's reading order, the language group one stop.
        ring = ["language"] + classes + lengths + [start]

        def stop(name):
            return "language" if name in languages else name

        # Wherever the window puts the focus first, Tab goes on to the language group.
        name = self.focus(0, stops, "the focus in the new window", timeout=30)
        heard = [stop(name)]
        for _ in range(len(ring) + 2):
            if name in languages:
                break
            name = self.focus(self.press("Tab"), stops, "a Tab stop")
            heard.append(stop(name))
        if not self.expect(name in languages, f"Tab never reached the language group: {heard}"):
            raise Deaf("no way to the language group")
        self.expect(name == t.caption(" Luxembourgish"),
                    f"the language group's Tab stop is {name}, not the default's checked button")
        # Once round with Tab, then back with Shift+Tab, every stop heard.
        forward = [stop(self.focus(self.press("Tab"), stops, "a Tab stop"))
                   for _ in range(len(ring))]
        self.expect(forward == ring[1:] + ring[:1],
                    f"Tab stopped at {forward}, not {ring[1:] + ring[:1]}")
        backward = [stop(self.focus(self.press("shift+Tab"), stops, "a Shift+Tab stop"))
                    for _ in range(len(ring))]
        self.expect(backward == ring[::-1], f"Shift+Tab stopped at {backward}, not {ring[::-1]}")
        # The arrows move the check, each language heard as it is checked.
        for _ in range(len(languages)):
            if name == wanted:
                break
            name = self.focus(self.press("Left"), languages, "a language")
        if not self.expect(name == wanted, f"the arrows never reached {wanted}"):
            raise Deaf(f"no way to {wanted}")
        for _ in range(len(ring)):
            name = self.focus(self.press("Tab"), stops, "a Tab stop")
            if name == start:
                break
        if name != start:
            raise Deaf(f"Tab did not come back to {start}")

    # ------------------------------------------------------------ the game

    def status_text(self, s):
        t = self.tr
        if s is None:
            return t("No word yet. Press %1", t.caption("Start"))
        if isinstance(s, str):
            return s  # the message the word field shows
        keys = {" ": t("Space"), "\r": t("Enter")}
        tried = [keys.get(c, c) for c in s["tried"]]
        return ". ".join([
            self.said_places(s["places"]),
            self.count_text("no attempts", "1 attempt", "%1 attempts", s["attempts"]),
            t("Letters tried: %1", ", ".join(tried)) if tried else t("No letters tried"),
            self.count_text("no words left", "1 word left", "%1 words left", s["left"]),
        ])

    def ask_status(self, s):
        """F5, and what it says checked against what the player knows."""
        expected = self.status_text(s)
        said, _ = self.ear.wait(self.press("F5"), lambda text: text, 10, "the answer to F5")
        self.ear.settle(0.6)
        self.expect(same(said, expected), f'F5 said "{said}", not "{expected}"')

    def candidates(self, s):
        """The words of the file that fit what has been heard of this one."""
        def fits(word):
            if len(word) != len(s["places"]) or word in self.found:
                return False
            for c, p in zip(word, s["places"]):
                if p is not None and p != c:
                    return False
                if p is None and c.lower() in s["tried"]:
                    return False
            return True
        return [w for w in self.words if fits(w)]

    def heard_places(self, text, parts, before, letter, kind):
        """The places a letter's outcome said, checked against the places before it."""
        after = self.places_of(parts["a2"])
        ok = len(before) == len(after)
        for b, a in zip(before, after):
            if b is not None:
                ok = ok and a == b
            elif a is not None:
                ok = ok and kind == "found" and a.lower() == letter
        # Found where it shows, if only as the first letter shown from the start.
        if kind == "found":
            ok = ok and any(a is not None and a.lower() == letter for a in after)
        self.expect(ok, f'"{text}" does not follow from {self.said_places(before)} and {letter}')
        return after

    def drawn(self, mark):
        kind, source, parts, text = self.outcome(mark, ["drawn"])
        # The count of letters comes first, but for a word of one letter.
        counted = "%3" in source
        places = self.places_of(parts["a2" if counted else "a1"])
        # A hyphen or a blank of the word is shown from the start and is no letter.
        letters = [p for p in places if p not in ("-", " ")]
        said = [self.said_places(places), self.hidden_text(places)]
        self.expect(same(text, self.tr(source, *([str(len(letters))] if counted else []),
                                       *said)),
                    f'"{text}" for a word of {len(letters)} letters')
        self.expect(None in places, f'"{text}": no letter hidden')
        # The first letter, when shown, is the only one.
        shown = [p for p in letters if p is not None]
        if self.first_letter:
            self.expect(places[0] is not None and shown == places[:1],
                        f'"{text}": not the first letter alone')
        else:
            self.expect(not shown, f'"{text}": a letter shown')
        return places

    def play_word(self, mark):
        places = self.drawn(mark)
        s = {"places": places, "attempts": 0, "tried": [],
             "left": len(self.words) - len(self.found) - 1}
        extras = self.extras
        if "F5 at the draw" in extras:
            self.ask_status(s)
            extras.discard("F5 at the draw")
        while True:
            candidates = self.candidates(s)
            if not candidates:
                raise Deaf(f"no word of the list fits {self.said_places(s['places'])}")
            ruled_out = [w for w in self.words if w not in candidates and w not in self.found
                         and len(w) == len(s["places"])]
            letters = [c for c in s["tried"] if c.isalpha()]
            if "a letter again" in extras and letters:
                self.guess(s, letters[0])
                extras.discard("a letter again")
            elif "a wrong answer" in extras and ruled_out:
                self.solve(s, ruled_out[0], right=False)
                extras.discard("a wrong answer")
            elif len(candidates) == 1:
                self.solve(s, candidates[0], right=True)
                return
            elif self.guess(s, next(c for c in LETTER_ORDER if c not in s["tried"])):
                return
            if "F5 after two" in extras and len(s["tried"]) >= 2:
                self.ask_status(s)
                extras.discard("F5 after two")

    def guess(self, s, letter):
        """One letter typed: True if it showed the last hidden letter."""
        kind, source, parts, text = self.outcome(self.press(letter),
                                                 ["found", "missed", "repeated", "right"])
        s["attempts"] += 1
        self.ear.settle(0.5)
        if kind == "right":
            self.heard_right(text, source, parts, parts["a1"])
            return True
        tried_before = letter in s["tried"]
        self.expect(parts["a1"] == letter, f'"{text}" after {letter} was typed')
        self.expect((kind == "repeated") == tried_before,
                    f'"{text}" for a letter {"" if tried_before else "not "}tried before')
        after = self.heard_places(text, parts, s["places"], letter, kind)
        self.expect(same(text, self.tr(source, letter, self.said_places(after),
                                       self.hidden_text(after))), f'"{text}" as a whole')
        if not tried_before:
            s["tried"].append(letter)
        s["places"] = after
        return False

    def heard_right(self, text, source, parts, word):
        self.expect(parts["a1"] == word, f'"{text}" for the word {word}')
        self.expect(same(text, self.tr(source, word, self.said_places(list(word)))),
                    f'"{text}": the places of {word}')
        self.found.append(word)

    def solve(self, s, word, right):
        t = self.tr
        check = t.caption("Check")
        prompt = t("Type the whole word, then press %1", check)
        # The focus is on Solve while letters are guessed: Space clicks it, and Enter too
        # (a wrong answer is begun with Enter). The key counts as an attempt and as a
        # character tried, as every key typed while guessing does.
        key, character = ("space", " ") if right else ("Return", "\r")
        mark = self.press(key)
        s["attempts"] += 1
        if character not in s["tried"]:
            s["tried"].append(character)
        self.ear.wait(mark, lambda text: same(text, prompt), 10, f'"{prompt}"')
        self.ear.settle(0.8)
        letters = [x for x in self.ear.said(mark)
                   if self.parse(["found", "missed", "repeated"], x)]
        self.expect(not letters, f"{key} on Solve was said as a letter tried: {letters}")
        self.press("ctrl+a")
        self.ear.settle(0.5)
        self.type_text(word)
        self.ear.settle(0.5)
        self.focus(self.press("Tab"), [check], f"the focus on {check}")
        kind, source, parts, text = self.outcome(self.press("space"), ["right", "wrong"])
        s["attempts"] += 1
        if not self.expect(kind == ("right" if right else "wrong"),
                           f'"{text}" after {word} was checked'):
            return
        if right:
            self.heard_right(text, source, parts, word)
        else:
            places = self.places_of(parts["a1"])
            self.expect(places == s["places"] and same(text, self.tr(
                source, self.said_places(places), self.hidden_text(places))),
                f'"{text}" after {self.said_places(s["places"])}')
            self.ear.settle(0.8)

    def play(self, first):
        """A game from Start to "All words done!". In the first game, once each where the
        words allow: F5 at a draw and after two characters typed, a letter tried again, a
        word checked that the places heard rule out."""
        all_done = self.tr("All words done!", context="Quorble")
        self.found = []
        self.extras = {"F5 at the draw", "F5 after two", "a letter again", "a wrong answer"}
        if not first:
            self.extras.clear()
        self.ask_status(None)
        # Start has the focus, and Next once a word is found.
        mark = self.press("space")
        while len(self.found) < len(self.words):
            self.play_word(mark)
            self.no_mask_said(mark, self.found[-1])
            self.ear.settle(0.8)
            mark = self.press("space")
        self.expect(not self.extras, f"the game was over before {sorted(self.extras)}")
        said, _ = self.ear.wait(mark, lambda text: text, 10, f'"{all_done}"')
        self.expect(same(said, all_done),
                    f'Next after the last word said "{said}", not "{all_done}"')
        self.ear.settle(0.8)
        self.ask_status(all_done)

    def no_mask_said(self, since, word):
        """A hidden letter said as the hyphen the word field used to show it as, or a row
        of them as Orca counts them, cannot be made out: only the word's own hyphens may
        be said."""
        # Orca's own words, in its language, for a row of a character.
        dashes = re.escape(messages.repeatedCharCount(getCharacterName("-"), 7))
        row = re.compile(dashes.replace("7", r"\d+"))
        for text in sorted(set(t for t in self.ear.said(since)
                               if t.count("-") > word.count("-") or row.search(t))):
            self.expect(False, f'hidden letters were said as hyphens: "{text}"')

    def choose(self, menu, item):
        """A menu's item chosen from the menu bar with keys, each step heard: the menu's
        item before Return is pressed, and the mark then."""
        t = self.tr
        menus = [t.caption(s) for s in ("Game", "Settings", "Help")]
        items = {"Game": ["New", "Reset", "Exit"],
                 "Settings": ["Show letters used", "Show first letter", "Accents/umlauts"],
                 "Help": ["Help", "About"]}[menu]
        menu, items = t.caption(menu), [t.caption(s) for s in items]
        item = t.caption(item)
        name = self.focus(self.press("alt"), menus, "the menu bar")
        for _ in range(len(menus)):
            if name == menu:
                break
            name = self.focus(self.press("Right"), menus, "a menu")
        if name != menu:
            raise Deaf(f"the menu bar has no {menu}")
        name = self.focus(self.press("Down"), items, f"an item of {menu}")
        for _ in range(len(items)):
            if name == item:
                break
            name = self.focus(self.press("Down"), items, f"an item of {menu}")
        if name != item:
            raise Deaf(f"{menu} has no {item}")
        return self.press("Return")

    def lines_said(self, since, what):
        """The lines of text said since a mark, once Orca is done."""
        self.ear.wait(since, lambda text: text, 10, what)
        self.ear.settle(1.0)
        return [line.strip().rstrip(".") for text in self.ear.said(since)
                for line in text.split("\\n") if line.strip()]

    def new_game_with_first_letter(self):
        """Settings > Show first letter on, then Game > New, and Tab to Start."""
        self.choose("Settings", "Show first letter")
        self.first_letter = True
        self.ear.settle(1.0)
        *_, start, stops = self.options()
        name = self.focus(self.choose("Game", "New"), stops, "the focus in the new game")
        for _ in range(len(stops)):
            if name == start:
                return
            name = self.focus(self.press("Tab"), stops, "a Tab stop")
        raise Deaf(f"Tab did not reach {start}")

    def help(self):
        heading = help_heading(self.tr)
        text, _ = self.ear.wait(self.choose("Help", "Help"), lambda t: heading in t and t, 15,
                                f'the help text, "{heading}"')
        self.ear.settle(1.0)
        lines = [line.strip().rstrip(".") for line in text.split("\\n") if line.strip()]
        # Close has the focus; the scroll keys read the help again as it comes into view.
        said = self.lines_said(self.press("Next"), "the lines Page Down brought")
        self.expect(said and said[0] != lines[0] and all(line in lines for line in said),
                    f"Page Down said {said}, not lines of the help further on")
        said = self.lines_said(self.press("End"), "the lines End brought")
        self.expect(said and said[-1] == lines[-1],
                    f'End said {said}, not the last line of the help, "{lines[-1]}"')
        title = self.tr.caption('Quorble "Guess the word"')
        self.ear.wait(self.press("Escape"), lambda text: title in text, 10,
                      "the main window, once Escape closed Help")
        self.ear.settle(1.0)


def help_heading(texts):
    """The help text's title line, in the window's language."""
    english = "= Quorble - Guess the Word ="
    if texts.english:
        return english
    for (context, source), forms in texts.table.items():
        if context == "Quorble" and english in source:
            return forms[0].split("\n")[1]
    raise Deaf("no translation of the help text")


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
    failures = []
    try:
        player = Player(ear, texts, words, failures)
        player.choose_language(texts.caption(language[os.path.basename(args.words)[0]]))
        player.play(first=True)
        player.new_game_with_first_letter()
        player.play(first=False)
        player.help()
    except Deaf as e:
        failures.append(str(e))
        ear.note("FAIL: " + str(e))
    except Exception:  # the transcript so far says what led to it
        traceback.print_exc()
        failures.append("the player broke down")
    ear.settle(0.5, timeout=5)
    print("\n".join(ear.transcript))
    if failures:
        print(f"--- {len(failures)} failed:")
        for failure in failures:
            print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
