#!/usr/bin/env python3
"""Kill trials: the real game, headless on a script, killed (SIGKILL) at a random
microsecond of its play, again and again on one save folder.

After each kill the folder is checked and the game opened once more to look:
  every save file parses; the next start finishes a settled run and resumes the saved
  one (the tavern, or the run on continue) exactly as saved; no profile change that a
  completed write held is lost (hero experience, missions, tickets never go back); and a
  settled run is paid once (the profile after the next start is the settled one, nothing
  added).
Prints a table of trials, kills during a write (a temporary file left behind), and
failures by kind; exits 1 on any failure. Seeded: the same seed replays the same trials.

  bench/kill_trials.py --trials 10000 --jobs 6 --binary build/debug/hundred-days
"""
import argparse
import collections
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

FILES = ("UserState.json", "GameState.json", "settings.json")
START = "Tavern/Title/PressStart/Start"
PICKER = "Tavern/Overlay/PickTarget"
RESULT = "Tavern/Overlay/Result"
CARD = "Main/View/Church/View/Content/Deck/Current/Card0"
STORY = "Main/View/Story/Console/Box"
WHATEVER_SHOWS = [
    "try-tap Main/Overlay/DiceCheck",
    "try-tap Main/Overlay/CandyPick/Panel/Box/Offers/Offer0",
    "try-tap Main/Overlay/RelicPick/Panel/Box/Offers/Offer0",
    "try-tap Main/Overlay/Shop/Panel/Box/Offers/Leave",
    "try-tap Main/View/Story",
    "wait 0.3",
]


def load(folder, name):
    """The record of a save file, None when there is none; raises on a damaged file."""
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def state(folder):
    user = load(folder, "UserState.json") or {}
    run = (load(folder, "GameState.json") or {}).get("single_game_state")
    load(folder, "settings.json")
    profile = user.get("user_state")
    settled = run.get("Settled") if run else None
    return {"profile": profile, "run": run if run and not settled else None,
            "effective": settled or profile, "settled": settled is not None}


def play_script(s, rng):
    """What the player does from the state on disk: a first launch, a new game over the
    saved run (its results settle it), a continue, or a new run; then days of play."""
    lines = []
    if s["effective"] is None:
        lines.append("tap-until Prologue/View/Tap Main/View 400")
    elif s["run"] is not None and rng.random() < 0.4:
        lines += [f"tap-until {START} Tavern/Title/PressStart/NewGame",
                  "tap-until Tavern/Title/PressStart/NewGame Tavern/Overlay/NewGameDialog",
                  "wait 0.3",
                  "tap Tavern/Overlay/NewGameDialog/Frame/Buttons/RightBtn",
                  f"tap-until {RESULT}/Root/NextButton {RESULT}/ResultScore/Root/NextButton",
                  f"tap-until {RESULT}/ResultScore/Root/NextButton {RESULT}/ResultHero/Root/NextButton",
                  f"tap-until {RESULT}/ResultHero/Root/NextButton {PICKER}",
                  "wait 1", f"tap-until {PICKER}/Root/Pick Main/View"]
    elif s["run"] is not None:
        lines += [f"tap-until {START} Tavern/Title/PressStart/Continue",
                  "tap-until Tavern/Title/PressStart/Continue Main/View"]
    else:
        lines += [f"tap-until {START} {PICKER}", "wait 1", f"tap-until {PICKER}/Root/Pick Main/View"]
    for _ in range(3):
        lines.append(f"try-tap {CARD}")
        lines += WHATEVER_SHOWS * 20
    lines.append("quit")
    return "\n".join(lines) + "\n"


def look_script(s):
    """The next start only looks: the tavern, and the saved run on continue."""
    if s["effective"] is None:
        return "wait 1\nquit\n"
    lines = [f"until {START} 20"]
    if s["run"] is not None:
        lines += [f"tap-until {START} Tavern/Title/PressStart/Continue",
                  "tap-until Tavern/Title/PressStart/Continue Main/View",
                  f"until {STORY if s['run'].get('PickCardIdx', -1) >= 0 else CARD} 20"]
    lines.append("quit")
    return "\n".join(lines) + "\n"


def spawn(args, folder, script_path, seed):
    env = {k: v for k, v in os.environ.items() if not k.startswith("SDL_")}
    env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    return subprocess.Popen(
        [args.binary, "--data", args.data, "--headless", "--script", script_path,
         "--save-dir", folder, "--seed", str(seed)],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)


def progress(a, b):
    """What of profile a is missing from profile b, or None."""
    if a is None:
        return None
    if b is None:
        return "the profile is gone"
    hero_b = dict((k, v) for k, v in b.get("Hero", []))
    for k, v in a.get("Hero", []):
        if hero_b.get(k, -1) < v:
            return f"hero {k} experience {v} -> {hero_b.get(k)}"
    if not set(a.get("Mission", [])) <= set(b.get("Mission", [])):
        return "a fulfilled mission lost"
    if b.get("Ticket", 0) < a.get("Ticket", 0):
        return f"tickets {a.get('Ticket')} -> {b.get('Ticket')}"
    return None


def trial(args, folder, rng, seed, counts):
    """One kill and one look; failures as (kind, detail)."""
    failures = []
    before = state(folder)
    work = folder + ".script"
    with open(work, "w") as f:
        f.write(play_script(before, rng))
    game = spawn(args, folder, work, seed)
    time.sleep(rng.randrange(args.max_us) / 1e6)
    game.send_signal(signal.SIGKILL)
    _, err = game.communicate()
    if game.returncode != -signal.SIGKILL:
        counts["ended before the kill"] += 1
        if game.returncode != 0:
            failures.append(("play script failed", err.decode(errors="replace")[-300:]))
    temporaries = [n for n in os.listdir(folder) if n.startswith(".")]
    if temporaries:
        counts["killed during a write"] += 1
        for n in temporaries:
            os.unlink(os.path.join(folder, n))
    try:
        killed = state(folder)
    except (ValueError, OSError) as e:
        return failures + [("a save file does not parse", str(e))]
    if killed["settled"]:
        counts["killed mid-settlement"] += 1
    if before["effective"] != killed["effective"] and before["effective"] is not None:
        counts["profile changed"] += 1
    lost = progress(before["effective"], killed["effective"])
    if lost:
        failures.append(("a saved profile change lost", lost))

    with open(work, "w") as f:
        f.write(look_script(killed))
    look = spawn(args, folder, work, seed + 1)
    try:
        _, err = look.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        look.kill()
        look.communicate()
        return failures + [("the next start hung", "")]
    if look.returncode != 0:
        failures.append(("the next start did not resume", err.decode(errors="replace")[-300:]))
    try:
        after = state(folder)
    except (ValueError, OSError) as e:
        return failures + [("a save file does not parse after the next start", str(e))]
    if killed["effective"] is not None and after["profile"] != killed["effective"]:
        kind = "a settled run paid twice or not at all" if killed["settled"] else "the profile changed by opening"
        failures.append((kind, f"{killed['effective']} -> {after['profile']}"))
    if killed["settled"] and after["run"] is not None:
        failures.append(("a settled run came back", ""))
    if killed["run"] is not None and after["run"] != killed["run"]:
        failures.append(("the saved run did not resume as saved", ""))
    return failures


def chain(args, index, trials):
    """Trials one after another on one save folder, so each starts where the last left."""
    rng = random.Random(args.seed * 1000003 + index)
    counts = collections.Counter()
    failures = collections.Counter()
    examples = {}
    root = tempfile.mkdtemp(prefix="hd-kill-")
    folder = os.path.join(root, "saves")
    os.makedirs(folder)
    try:
        for t in range(trials):
            if args.minutes and time.monotonic() > args.deadline:
                break
            counts["trials"] += 1
            found = trial(args, folder, rng, args.seed + index * 7919 + t, counts)
            counts["failed trials"] += 1 if found else 0
            for kind, detail in found:
                failures[kind] += 1
                examples.setdefault(kind, f"chain {index} trial {t}: {detail}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return counts, failures, examples


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--trials", type=int, default=10000)
    p.add_argument("--jobs", type=int, default=4, help="save folders played side by side")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--minutes", type=float, default=0, help="start no trial after this long (0: no limit)")
    p.add_argument("--max-us", type=int, default=4500000, help="latest kill, microseconds after the start")
    p.add_argument("--binary", default=os.path.join(here, "..", "build", "debug", "hundred-days"))
    p.add_argument("--data", default=os.path.join(here, "..", "data"))
    args = p.parse_args()
    per = [args.trials // args.jobs + (1 if i < args.trials % args.jobs else 0) for i in range(args.jobs)]
    started = time.monotonic()
    args.deadline = started + args.minutes * 60
    counts, failures, examples = collections.Counter(), collections.Counter(), {}
    with ThreadPoolExecutor(args.jobs) as pool:
        for c, f, e in pool.map(lambda i: chain(args, i, per[i]), range(args.jobs)):
            counts += c
            failures += f
            for k, v in e.items():
                examples.setdefault(k, v)
    columns = ["trials", "killed during a write", "killed mid-settlement", "profile changed",
               "ended before the kill", "failed trials"]
    print("| " + " | ".join(columns) + " | seconds |")
    print("|" + "---|" * (len(columns) + 1))
    print("| " + " | ".join(str(counts[c]) for c in columns) + f" | {time.monotonic() - started:.0f} |")
    for kind, n in sorted(failures.items()):
        print(f"FAIL {kind}: {n} (first: {examples[kind]})")
    fails = counts["failed trials"]
    print(f"kill-trials: {counts['trials'] - fails} passed, {fails} failed")
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main())
