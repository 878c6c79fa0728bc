#!/usr/bin/env python3
"""The story content tool: writes the date and boss scripts into data/Story/ja, and
checks every script there (generated or hand-written) the way the game will play it.

    python3 tools/stories/stories.py generate      # (re)write the generated scripts
    python3 tools/stories/stories.py check         # parse, play and lint every script
    python3 tools/stories/stories.py trace ID [--checks s,f,...] [--order luck,visual,...]
                                             [--floor N]
"""

import argparse
import itertools
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from build import all_scripts  # noqa: E402
from cast import NAMES  # noqa: E402
from script import EMOTICONS, SPECS, ScriptError, Story, play  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STORY_DIR = os.path.join(ROOT, "data", "Story", "ja")
PLAN = os.path.join(ROOT, "docs", "content-plan.md")

CARD_STORIES = {
    "card_visual": "visual", "card_body": "body", "card_intel": "intel", "card_luck": "luck",
    "work_visual": "visual", "work_body": "body", "work_intel": "intel", "work_luck": "luck",
    "shop": None, "chest": "luck", "card_rest": None,
}
FLOORS = (1, 2, 3, 4)


def story_ids():
    ids = ["prologue", *CARD_STORIES]
    for target in NAMES:
        for player in NAMES:
            if target != player:
                ids.append(f"{target}/date/{player}")
                ids += [f"{target}/{floor}/{player}" for floor in FLOORS]
    return ids


def planned_names():
    """The background and music names fixed by the content plan."""
    with open(PLAN, encoding="utf-8") as f:
        plan = f.read()

    def section(title):
        body = plan.split(title, 1)[1].split("\n## ", 1)[0]
        names = body.strip().split("\n\n")[1]  # the paragraph that lists them
        return set(re.findall(r"^([a-z_]+)\b", names.replace(", ", "\n"), re.M))

    return section("## Story backgrounds"), section("## Music")


def story_path(story_id):
    return os.path.join(STORY_DIR, *story_id.split("/")) + ".txt"


def read(story_id):
    with open(story_path(story_id), encoding="utf-8") as f:
        return f.read()


def heroes_of(story_id):
    """The heroes a story may show: (target, player), or none for shared stories."""
    parts = story_id.split("/")
    return (int(parts[0]), int(parts[2])) if len(parts) == 3 else ()


def lint(story_id, story, backgrounds, music):
    """Faults the parser lets through but the game would show wrongly."""
    where, faults = story.where, []

    def fault(line_no, message):
        faults.append(f"{where}:{line_no}: {message}")

    if story.metas != 1:
        fault(1, f"needs exactly one meta line, has {story.metas}")
    if story.background not in backgrounds:
        fault(1, f"background '{story.background}' is not in the content plan")
    if story.music is not None and story.music not in music:
        fault(1, f"music '{story.music}' is not in the content plan")
    if not story.shown:
        fault(story.lines[0].line_no, "the first line is never played: make it a text line")
    allowed = heroes_of(story_id)
    for line in story.lines:
        if line.kind == "music" and line.name != "off" and line.name not in music:
            fault(line.line_no, f"music '{line.name}' is not in the content plan")
        if line.kind == "bg" and line.name not in backgrounds:
            fault(line.line_no, f"background '{line.name}' is not in the content plan")
        if line.kind == "gauge" and (line.extra or not (line.lifes or line.specs)):
            fault(line.line_no, "gauge line with nothing or an unknown name")
        if line.kind != "text" or not hasattr(line, "hero"):
            continue
        if line.hero >= 0:
            if line.part and story_id == "prologue":
                fault(line.line_no, f"the prologue has no hero to speak a {line.part} line")
            elif not line.part and line.hero not in allowed:
                fault(line.line_no, f"hero {line.hero} cannot speak in this story")
            if line.extra:
                fault(line.line_no, "spoken text contains a space")
            if line.emoticon not in EMOTICONS + ("",):
                fault(line.line_no, f"unknown emoticon '{line.emoticon}'")
            if line.balloon not in ("<", "("):
                fault(line.line_no, f"balloon '{line.balloon}' is neither '<' nor '('")
        if story_id == "prologue" and "{" in line.text:
            fault(line.line_no, "the prologue has no hero names or floor to fill in")
    return faults


def plays(story_id):
    """The check orders and answers to play a story with, and what each must show."""
    parts = story_id.split("/")
    if len(parts) == 1:
        return [((), answers) for answers in ([True], [False])]
    orders = list(itertools.permutations(SPECS))
    if parts[1] == "date":
        return [(order, [answer]) for order in orders for answer in (True, False)]
    return [(order, answers) for order in orders
            for answers in ([True], [False, True], [False] * 3 + [True], [False] * 8)]


def check_play(story_id, text, where, order, answers, faults):
    """Plays one story once and reports where it breaks the shape its card needs."""
    played, story, ended = play(text, where, answers, order)
    kinds = [line.kind for line in played]
    checks = [line.spec for line in played if line.kind == "check"]
    parts = story_id.split("/")
    label = f"{where}: order {','.join(order) or '-'} answers {answers}"

    def expect(ok, message):
        if not ok:
            faults.append(f"{label}: {message}")

    if order:
        expect(checks == [order[i % 4] for i in range(len(checks))],
               f"checks played {checks} do not follow the order")
    if len(parts) == 1:
        spec = CARD_STORIES.get(story_id)
        expect(checks == ([spec] if spec else []), f"checks played {checks}, wanted {spec}")
        expect("goal" not in kinds, "a card story must not end the run")
        if story_id == "card_rest":
            expect("living" in kinds and "gauge" in kinds, "rest must charge living and rest")
        if story_id in ("shop", "chest"):
            expect(story_id in kinds, f"no {story_id} line played")
        elif story_id != "prologue":
            expect("gauge" in kinds, "no gauge line played")
        return
    expect(story.dead_message != "" or answers[-1], "no ifDead message before a lost check")
    if parts[1] == "date":
        expect(len(checks) == 1 and "gauge" in kinds, "a date plays one check and a gauge")
        expect(("chest" in kinds) == answers[0], "a won date, and only a won one, gives a chest")
        return
    floor = int(parts[1])
    won = ended and len(checks) == len(answers) and answers[-1]
    expect(ended == won and len(checks) >= len(answers), "a boss must retry until it is won")
    expect(len(checks) == len(answers) + (not ended),
           f"{len(checks)} checks for {len(answers)} answers")
    expect(kinds.count("gauge") == len(answers) - int(floor == 4 and won), "one gauge per fight")
    if won:
        expect(("goal" in kinds) == (floor == 4), "only the last boss ends with a goal")
        expect(("chest" in kinds) == (floor < 4), "a won boss below the top gives a chest")


def game_plays(story_id):
    """A few plays per story for the comparison with the game's own trace."""
    parts = story_id.split("/")
    if len(parts) == 1:
        return [((), [True]), ((), [False])]
    orders = [("visual", "body", "intel", "luck"), ("luck", "intel", "body", "visual"),
              ("body", "luck", "visual", "intel")]
    answers = [[True], [False]] if parts[1] == "date" else [[True], [False, True],
                                                             [False] * 5 + [True]]
    return [(order, a) for order in orders for a in answers]


def compare_with_game(game, story_id, faults):
    """Plays the story with the game's trace command and with this tool's reader: the
    lines played, by script line number, must be the same."""
    path = story_path(story_id)
    for order, answers in game_plays(story_id):
        command = [game, "story", path, "--checks", ",".join("s" if a else "f" for a in answers)]
        if order:
            command += ["--order", ",".join(order)]
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"{path}: the game refuses it: {run.stderr.strip()}")
            return
        theirs = [int(m) for m in re.findall(r"^(\d+): ", run.stdout, re.M)]
        played, _, _ = play(read(story_id), path, answers, order)
        ours = [line.line_no for line in played]
        if theirs != ours:
            faults.append(f"{path}: order {order} answers {answers}: the game plays lines "
                          f"{theirs}, this tool {ours}")
            return


def check(args):
    backgrounds, music = planned_names()
    faults, used_bg, used_music, generated = [], set(), set(), all_scripts()
    for story_id in story_ids():
        path = story_path(story_id)
        if not os.path.exists(path):
            faults.append(f"{path}: missing")
            continue
        text = read(story_id)
        if story_id in generated and text != generated[story_id]:
            faults.append(f"{path}: differs from what the tool writes (run generate)")
        try:
            story = Story(text, path)
            faults += lint(story_id, story, backgrounds, music)
            used_bg.add(story.background)
            used_bg.update(line.name for line in story.lines if line.kind == "bg")
            used_music.add(story.music)
            used_music.update(line.name for line in story.lines if line.kind == "music")
            for order, answers in plays(story_id):
                check_play(story_id, text, path, order, answers, faults)
            if args.game:
                compare_with_game(args.game, story_id, faults)
        except ScriptError as error:
            faults.append(str(error))
    with open(os.path.join(STORY_DIR, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    for name in sorted((used_bg | used_music) - {None, "off"}):
        if f"`{name}`" not in readme:
            faults.append(f"{STORY_DIR}/README.md: does not list '{name}'")
    for fault in faults:
        print(fault)
    count = len(story_ids())
    print(f"{count} scripts checked, {len(faults)} faults" if faults else f"{count} scripts ok")
    return 1 if faults else 0


def generate(_args):
    for story_id, text in all_scripts().items():
        path = story_path(story_id)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(all_scripts())} scripts under {STORY_DIR}")
    return 0


def floor_word(floor):
    """The place word of a floor (1 to 4) as the game's texts name it."""
    with open(os.path.join(ROOT, "data", "Text", "ja", "Main.json"), encoding="utf-8") as f:
        return json.load(f)["Floor"][floor - 1]


def trace(args):
    answers = [a.strip().lower().startswith("s") for a in args.checks.split(",") if a.strip()]
    order = [s for s in args.order.split(",") if s] if args.order else []

    floor = floor_word(args.floor) if args.floor else "{floor}"

    def fill(text):
        return text.replace("{player}", args.player).replace("{target}", args.target) \
            .replace("{floor}", floor)

    text = read(args.id) if not os.path.exists(args.id) else open(args.id, encoding="utf-8").read()
    try:
        played, story, ended = play(text, args.id, answers, order)
    except ScriptError as error:
        print(error)
        return 1
    print(f"[{story.title}] bg={story.background} music={story.music} curtain={story.curtain}")
    for line in played:
        if line.kind == "text":
            who = NAMES.get(line.hero, "") if line.hero >= 0 else ""
            print(f"  {who + (' ' + line.emoticon if line.emoticon else ''):10} {fill(line.text)}")
        else:
            extra = getattr(line, "spec", "") or getattr(line, "name", "") or \
                fill(getattr(line, "message", "")) or " ".join(sorted(getattr(line, "lifes", set()) |
                                                               getattr(line, "specs", set())))
            print(f"  <{line.kind}> {extra}")
    print("  (ends)" if ended else "  (waits at a check with no answer left)")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    sub.add_parser("generate").set_defaults(run=generate)
    c = sub.add_parser("check")
    c.add_argument("--game", help="the hundred-days program, to compare with its story trace")
    c.set_defaults(run=check)
    t = sub.add_parser("trace")
    t.add_argument("id", help="a story ID (e.g. 3/date/1) or a script file")
    t.add_argument("--checks", default="s", help="answers: s(uccess) or f(ail), comma-separated")
    t.add_argument("--order", default="", help="check order, e.g. luck,visual,body,intel")
    t.add_argument("--player", default="{player}")
    t.add_argument("--target", default="{target}")
    t.add_argument("--floor", type=int, choices=FLOORS, help="the floor whose word fills {floor}")
    t.set_defaults(run=trace)
    args = parser.parse_args()
    return args.run(args)


if __name__ == "__main__":
    sys.exit(main())
