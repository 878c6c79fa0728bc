"""Writes the date and boss scripts from the tables of cast.py, pairs.py and world.py.

Every choice among variants depends only on the heroes and the floor, so the same
tables always give the same files."""

import re

from cast import CALL, LINES, MANNER, NAMES
from pairs import PAIRS
from world import FLOORS, PLACES
from script import SPECS

HEADER = "// Written by tools/stories/stories.py generate. Change the tool's tables, not this file."

DATE_DEAD = [
    "{player}は{target}との約束の帰り道で、力尽きてしまった。",
    "楽しい一日の終わりに、{player}はそのまま倒れこんでしまった。",
]


# A full-width space after ！ and ？ inside a line, none at its end or before a bracket
# closes: the rule every text of the game keeps.
MARKS = re.compile(r"([！？]+)[　 ]*(?=(.?))")


def spaced(text):
    return MARKS.sub(lambda m: m.group(1) + ("" if m.group(2) in "」』）)" else "　"), text)


def hero_line(speaker, other, spec, foe=""):
    """A character line from "EMO>text": the balloon, the text and the emoticon."""
    emo, text = spec.split(">", 1)
    balloon = "<"
    if emo.startswith("("):
        balloon, emo = "(", emo[1:]
    text = spaced(text.replace("{call}", CALL[speaker][other]).replace("{foe}", foe))
    return f"{speaker} {balloon} {text} {emo}".rstrip()


def pair_line(target, player, spec):
    if spec.startswith("n>"):
        return spaced(spec[2:])
    who, rest = spec.split(":", 1)
    speaker, other = (target, player) if who == "t" else (player, target)
    return hero_line(speaker, other, rest)


def finish(lines):
    """The script's text: narration and messages spaced as the character lines are."""
    out = [line if line[:1].isdigit() else spaced(line) for line in lines]
    return "\n".join(out) + "\n"


def pick(options, *keys):
    return options[sum((i + 1) * k for i, k in enumerate(keys)) % len(options)]


def cheer(target, player, spec_index, floor):
    """The partner's word after a won fight: the ability just shown, then the floor."""
    emo, text = LINES[target]["boss_cheer"][spec_index].split(">", 1)
    return hero_line(target, player, f"{emo}>{text}{LINES[target]['boss_praise'][floor - 1]}")


def victory(player, target, spec_line, floor):
    """The player's word on winning a fight, then what this floor's win means to them."""
    after = LINES[player]["boss_won"][floor - 1]
    if "{call}" in spec_line:  # the partner is named once
        after = after.removeprefix("{call}、")
    return hero_line(player, target, spec_line + after)


def date_script(target, player):
    pair = PAIRS[(target, player)]
    place = PLACES[pair["place"]]
    t, p, m, n = LINES[target], LINES[player], MANNER[target], MANNER[player]
    out = [HEADER, f"meta {NAMES[target]}と{place['title']} {place.get('bg', pair['place'])} date",
           pick(place["open"], target, player)]
    out += [pair_line(target, player, line) for line in pair["intro"]]
    out += [place["lead"] + m["mood"], "ifDead " + pick(DATE_DEAD, player, target)]
    for i, spec in enumerate(SPECS):
        gift = place["gift"][(target + i) % 4] + m["gift"][(player + i) % 2]
        out += ["", f"check {spec}", "success", place["win"][i] + n["date_win"][i],
                hero_line(player, target, p["date_win"][i]),
                hero_line(target, player, t["date_cheer"][i]),
                f"gauge heart energy {spec}", gift,
                hero_line(target, player, t["date_gift"][(player + i) % 4]), "chest"]
        if (target + player + i) % 2 == 0:
            # Outdoors the picture turns to evening behind the curtain.
            outdoors = pair["place"] in ("park", "beach", "street")
            dusk = [f"bg {pair['place']}_dusk"] if outdoors else []
            out += ["fadeOut", *dusk, pick(place["dusk"], target, i), "fadeIn"]
        own = i == 0  # the pair's own closing words, or one of the partner's usual ones
        bye = (player + i) % 3
        out += [pair_line(target, player, pair["win"]) if own else
                hero_line(target, player, t["date_bye"][bye]),
                "fail", place["lose"][i] + n["date_lose"][i],
                hero_line(player, target, p["date_lose"][i]),
                hero_line(target, player, t["date_sulk"][i]),
                f"gauge heart energy {spec}",
                pair_line(target, player, pair["lose"]) if own else
                hero_line(target, player, t["date_bye_sad"][bye])]
    return finish(out)


def boss_script(target, floor, player):
    f = FLOORS[floor]
    t, p, m, n = LINES[target], LINES[player], MANNER[target], MANNER[player]
    out = [HEADER, f"meta {f['title']} {f['bg']} {f['music']} curtainOn",
           pick(f["open"], target, player, floor), "fadeIn",
           f["appear"] + n["face"][(floor + target) % 2]]
    if "taunt" in f:
        out.append(f["taunt"])
    if floor == 3:  # the player speaks first, before the partner sizes up the foe
        out.append(pair_line(target, player, PAIRS[(target, player)]["tower"]))
    out.append(hero_line(target, player, t["boss_floor_target"][floor - 1]))
    if floor in (2, 4):  # the player's thought, then the player's answer
        out.append(hero_line(player, target, p["boss_think"][floor // 2 - 1]))
    out.append(hero_line(player, target, p["boss_floor_player"][floor - 1]))
    if floor == 1:
        out.append(pair_line(target, player, PAIRS[(target, player)]["boss"]))
    stance = PAIRS[(target, player)]["stance"]  # how the two square up to the foe
    out += [pick(f["ready"], target, player) + stance, "ifDead " + f["dead"], "save"]
    for i, spec in enumerate(SPECS):
        wins = p["boss_win"] if floor % 2 else p["boss_win_again"]
        won = f["win"] if (target + player + i) % 2 else f["win_other"]
        # The narration ends on the player's manner, in one of two variants by floor and partner.
        out += ["", f"check {spec}", "success", won[i] + n["fight_win"][i][(floor + target) % 2],
                victory(player, target, wins[i], floor)]
        if floor < 4:
            out += [f"gauge heart energy {spec}", cheer(target, player, i, floor),
                    pick(f["spoils"], target, player, i) + m["spoils"][(floor + player + i) % 2],
                    "chest",
                    pick(f["beyond"], player, target, i) + n["onward"][(floor + target + i) % 2]]
        else:
            dawn = PAIRS[(target, player)]["dawn"]
            given = f["yield"][i] + f["hail"][player] + f["dawn_given"]
            out += ["music ending", f["fall"][i] + m["fall"][(player + i) % 2], given,
                    cheer(target, player, i, floor),
                    "fadeOut", pick(f["dawn"], target, player, i) + m["dawn"][(player + i) % 2],
                    "fadeIn",
                    pair_line(target, player, dawn[0]), pair_line(target, player, dawn[1]),
                    "goal " + f["goal"]]
        out += ["fail", f["lose"][i] + n["fight_lose"][i][(floor + target + 1) % 2],
                "gauge heart energy",
                hero_line(player, target, p["boss_retry"][i], f["foe"]),
                hero_line(target, player, t["boss_encourage"][i], f["foe"]),
                "load"]
    return finish(out)


def all_scripts():
    """Story ID → script text of every generated story."""
    scripts = {}
    for target in NAMES:
        for player in NAMES:
            if target == player:
                continue
            scripts[f"{target}/date/{player}"] = date_script(target, player)
            for floor in FLOORS:
                scripts[f"{target}/{floor}/{player}"] = boss_script(target, floor, player)
    return scripts
