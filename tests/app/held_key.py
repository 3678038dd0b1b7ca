#!/usr/bin/python3
# Debian's own python3: python3-pyatspi is installed for it.
"""Holds Space and Enter with the X server's own auto-repeat on a loaded machine, and
checks through AT-SPI that a button acts on the key's real release only.

Run by held_key_test.sh inside a virtual X server with the accessibility bus, with the
program already started on a word that typing cannot finish. Every core is kept busy
while the keys are held: on a loaded desktop the repeats' releases arrive late, which is
when a repeat used to pass for the real release.

Trials, each with the key held HOLD seconds:
  Space and Enter on the focused Solve: Solve must not act while the key is down, the
  repeats must reach the game (the attempts count climbs), and after the release Solve
  must have acted exactly once (its caption is "Check").
  Enter held in Minimum while Start is clicked: Start draws the word and gives Solve the
  focus, and Solve must never act, neither on a repeat nor on the release.
"""

import argparse
import os
import subprocess
import sys
import time

import pyatspi

from accessible_tree import find_app, role_name, walk


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Game:
    """The program's controls as AT-SPI shows them, read afresh each time."""

    def __init__(self, app):
        self.app = app
        self.typed = 0  # characters the last trial on Solve typed while the key was held

    def nodes(self):
        return list(walk(self.app))

    def button(self, *names):
        for node in self.nodes():
            if role_name(node) == "push button" and node.name in names:
                return node
        return None

    def field(self, name):
        # By name alone: a read-only field may show another role than an editable one.
        for node in self.nodes():
            if node.name == name and role_name(node) != "label":
                return node
        return None

    def solve_caption(self):
        node = self.button("Solve", "Check")
        return node.name if node else None

    def attempts(self):
        node = self.field("Attempts")
        text = node.queryText()
        value = text.getText(0, text.characterCount)
        return int(value) if value.strip() else 0

    def focused(self, node):
        return node is not None and node.getState().contains(pyatspi.STATE_FOCUSED)

    def press(self, *names):
        node = self.button(*names)
        if node is None:
            return False
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press", "click"):
                return action.doAction(i)
        return action.nActions > 0 and action.doAction(0)

    def click(self, node):
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def wait(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


class Load:
    """A busy loop on every core, ended by its process id."""

    def __init__(self, cores):
        self.cores = cores
        self.procs = []

    def __enter__(self):
        for _ in range(self.cores):
            self.procs.append(subprocess.Popen(["/bin/sh", "-c", "while :; do :; done"]))
        return self

    def __exit__(self, *exc):
        for proc in self.procs:
            proc.kill()
            proc.wait()


def solve_ready(game):
    """Solve focused with its caption "Solve", as while a word is guessed."""
    return wait(lambda: game.solve_caption() == "Solve" and game.focused(game.button("Solve")), 10)


def hold_on_solve(game, key, hold):
    """One trial on the focused Solve; returns what went wrong, or None."""
    if not solve_ready(game):
        return "Solve was not focused before the key went down"
    before = game.attempts()
    xdotool("keydown", key)
    early = None
    deadline = time.monotonic() + hold
    while time.monotonic() < deadline:
        if game.solve_caption() != "Solve":
            early = "Solve acted while the key was still down"
            break
        time.sleep(0.1)
    typed = (game.attempts() - before) % 256
    xdotool("keyup", key)
    if early:
        # Leave the trial in the state the next one needs.
        wait(lambda: game.solve_caption() == "Check", 5)
        game.press("Check")
        return early
    if typed < 3:
        return f"only {typed} characters reached the game while the key was held: no repeats"
    if not wait(lambda: game.solve_caption() == "Check", 10):
        return "Solve did not act on the release"
    # Nothing more may follow: a second click would be Check on the answer field.
    time.sleep(0.3)
    if game.solve_caption() != "Check":
        return "Solve acted more than once"
    # A wrong answer (the mask as it stands) brings Solve back with the focus.
    game.press("Check")
    game.typed = typed
    return None


def hold_in_minimum(game, hold):
    """Enter held in Minimum while Start is clicked; Solve must never act."""
    start = game.button("Start")
    minimum = game.field("Minimum word length")
    if start is None or minimum is None:
        return "no Start button or Minimum field (Game > New did not run)"
    game.click(minimum)
    if not wait(lambda: game.focused(game.field("Minimum word length")), 5):
        return "Minimum did not take the focus"
    xdotool("keydown", "Return")
    time.sleep(hold / 4)
    game.click(start)
    drawn = wait(lambda: game.button("Next") is not None, hold / 2)
    wrong = None
    deadline = time.monotonic() + hold / 2
    while time.monotonic() < deadline and not wrong:
        if game.solve_caption() != "Solve":
            wrong = "Solve acted on a repeat of Enter pressed in Minimum"
        time.sleep(0.1)
    typed = game.attempts()  # counted from 0 since the draw: the repeats that reached Solve
    xdotool("keyup", "Return")
    if not drawn:
        return wrong or "Start did not draw a word"
    if not wrong and typed < 3:
        wrong = f"only {typed} repeats reached Solve: no repeats"
    if not wrong:
        time.sleep(1.0)
        if game.solve_caption() != "Solve":
            wrong = "Solve acted on the release of Enter pressed in Minimum"
    game.typed = typed
    return wrong


def new_game(window):
    # Game is the first menu, New its first item.
    xdotool("mousemove", "--window", window, "20", "10", "click", "1")
    time.sleep(0.5)
    xdotool("key", "Down", "Return")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("window", help="the main window's X id")
    parser.add_argument("--times", type=int, default=10)
    parser.add_argument("--hold", type=float, default=2.0)
    parser.add_argument("--minimum-times", type=int, default=5)
    parser.add_argument("--idle", action="store_true", help="leave the cores idle")
    args = parser.parse_args()

    app = find_app("quorble", time.monotonic() + 20)
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    game = Game(app)
    failures = 0

    def report(name, trial, wrong):
        nonlocal failures
        if wrong:
            failures += 1
            print(f"{name} {trial}: FAIL: {wrong}", flush=True)
        else:
            print(f"{name} {trial}: {game.typed} characters typed while held, one click after "
                  "the release", flush=True)

    if not game.press("Start") or not solve_ready(game):
        print("FAIL: Start did not draw a word")
        return 1
    with Load(0 if args.idle else os.cpu_count() or 1):
        for key in ("space", "Return"):
            for trial in range(1, args.times + 1):
                report(key, trial, hold_on_solve(game, key, args.hold))
        for trial in range(1, args.minimum_times + 1):
            new_game(args.window)
            if not wait(lambda: game.button("Start") is not None, 10):
                report("Return in Minimum", trial, "Game > New did not bring Start back")
                continue
            wrong = hold_in_minimum(game, args.hold)
            if not wrong:
                print(f"Return in Minimum {trial}: {game.typed} repeats on Solve, Start clicked "
                      "once, Solve never", flush=True)
            else:
                report("Return in Minimum", trial, wrong)
    trials = 2 * args.times + args.minimum_times
    print(f"{trials - failures} of {trials} trials passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
