"""data/Master/README.md: the content at a glance, for the balance work."""
import candies
import heroes
import masters
import missions
import relics
from validate import WEAPON, GAUGE
from words import faces

KIND_JA = {"DiceUp": "DiceUp", "ExpUp": "ExpUp", "ExpUpRepdigit": "ExpUpRepdigit",
           "LifeUp": "LifeUp", "ChoiceUp": "ChoiceUp", "RollLifeUp": "RollLifeUp",
           "RollLifeUpSpecial": "RollLifeUpSpecial", "DropRateUp": "DropRateUp",
           "AllUpSame": "AllUpSame"}


def cell(text):
    return text.replace("\n", " ").replace("|", "\\|")


def mission_rule(kind, f):
    if kind == "AliveDay":
        return f"final day > {f['Day']} (or the goal on day {f['Day']})"
    if kind == "DeadCause":
        return f"died of {f['Cause']}"
    if kind == "Roll":
        return f"per copy of {f['DiceCond']} in one check"
    if kind == "RollRepdigit":
        return f"per check with {f['Repdigit']} equal faces"
    if kind == "Relic":
        return f"holds relics {f['Relic']} at the end"
    if kind == "NGCard":
        return f"never picked {', '.join(f['Card'])}; final day > {f['AliveDay']}"
    if kind == "OneCandy":
        return f"picked only candy {f['Candy']}; final day > {f['AliveDay']}"
    if kind == "RelicEffect":
        return f"per check in which relic {f['RelicID']} acted"
    return f"reached the goal with hero {f['HeroID']}"


def readme():
    m, d = masters.MASTER_DEFAULT, masters.DECK
    from generate import relic_name, candy_name
    lines = [
        "# Master data",
        "",
        "Written by `tools/content/generate.py` from its tables (with the item texts in",
        "`data/Text/ja/`); edit the tables and run the tool, never these files. The tool",
        "refuses content that breaks the design rules (weapon and gauge relic groups, one",
        "acting record per roll, faces 1 to 12, goals for every week, …).",
        "",
        "## A run",
        "",
        f"- {sum(d['FloorTurn'])} days in floors of {d['FloorTurn']} days (forest, cave, tower,"
        " castle), each ending with its boss day; weeks of"
        f" {d['WeekTurn']} days, the last {d['WeekEndTurn']} a weekend (a rest card, no relic card)."
        f" Floor 1 has no weekend. Hands: {d['CardInHand'] - 1} training cards + the work card;"
        f" one relic card (shop, chest, date from floor {d['CanDateFloor']}) per week.",
        f"- Hearts {m['MaxHeart']} (lost only by a failed date or boss fight, refilled by a"
        f" won boss), energy {m['MaxEnergy']} (a card costs {m['FatigueSuccess']} after a"
        f" successful check, else {m['Fatigue']}; rest +{m['RestEnergy']}), money: start"
        f" {m['StartMoney']}G, work +{m['WorkMoney']}G (+{m['BonusWorkMoney']}G on success),"
        f" living cost {m['Living']}G at each `living` line.",
        f"- Spec points: +{m['BaseExp']} per spec named by a gauge line, +{m['BonusExp']} after a"
        f" successful check. Levels 1 to {len(m['ExpTable']) + 1} over {m['ExpTable']}"
        f" (max {sum(m['ExpTable'])} points); a spec holds one die per level.",
        "- Check goals per week (row f − 1 is floor f on weekdays and floor f + 1 on weekends):",
    ]
    for f, row in enumerate(m["FloorGoal"]):
        lines.append(f"  - row {f}: {row['Week']}")
    lines += [
        f"- Boss goal {m['BossGoalRate']} × floor: "
        + ", ".join(str(m["BossGoalRate"] * (f + 1)) for f in range(len(d["FloorTurn"])))
        + ". A failed boss check costs a heart and is retried.",
        f"- Offers: {m['PickableCandyNum']} candies per pick, {m['PickableRelicNum']} relics per"
        f" chest, shop, date or boss. Relic prices by rarity 1 to 5: {masters.PRICE_TABLE}G.",
        "- Lots (relics of rarity 1 … 5 that enter a drop):",
    ]
    for occasion, lot in masters.LOTS.items():
        lines.append(f"  - {occasion}: {list(lot.values())}")
    lines += [
        f"- Hero levels 1 to {len(masters.HERO_EXP_TABLE) + 1} over {masters.HERO_EXP_TABLE}"
        " experience; a run's score is added to the hero's experience.",
        "",
        "Why these numbers: a trained spec holds two dice at once and three after one good",
        "day, so the forest boss (goal 7) rarely takes all four hearts; goals climb by two a",
        "week while a trained spec gains about a level a week; weekend checks use the previous",
        "floor's row and are the easy days. The castle's weekday goals climb from 18 by two, so",
        "its days are won about half the time while its boss (28) stays the climax. The rest",
        "story charges the living cost, so energy and money pull against each other: five",
        "working days cost 15 to 30 energy, a rest gives 20 back for 14G, a work card earns 6",
        "to 9G; a won boss refills hearts and energy. The lottery candies are at most a face",
        "better than the starting ones on average (sum of faces 24 or less, 金色の飴 aside), and",
        "most are less (23 or less; べっこう飴, ミオ's own, and きなこ飴 keep 24): the greedy",
        "player always takes the largest sum, so these sums set how strong the top level is.",
        "",
        "Measured with the balance report, 2,000 runs, greedy policy, seed 7, each hero in turn",
        "(`hundred-days sim --runs 2000 --seed 7 --hero H --report`, H = 0 … 5):",
        "",
        "| hero | goal % | ended at boss 1 % | floor-4 day checks % | heart / energy / money % |",
        "|---|---|---|---|---|",
        "| ハル | 9.1 | 0.3 | 42.8 | 38.0 / 38.8 / 14.1 |",
        "| ミオ | 12.9 | 0.9 | 44.7 | 36.3 / 37.5 / 13.3 |",
        "| ゴウ | 10.8 | 0.1 | 42.6 | 41.0 / 35.2 / 13.1 |",
        "| リリ | 13.7 | 0.1 | 44.8 | 34.4 / 37.1 / 14.9 |",
        "| シオン | 13.4 | 0.1 | 45.9 | 35.0 / 37.4 / 14.2 |",
        "| ツバキ | 9.4 | 0.3 | 42.3 | 34.9 / 41.1 / 14.6 |",
        "",
        "The median final day is 64 (the tower's boss) for every hero; every shop a run enters",
        "has a relic the hero can afford (the greedy player enters with three living costs in",
        "hand). ゴウ's 昼寝の達人 is a smaller nap with a larger purse (休息で回復する元気+2,",
        "はじめのお金+10G): 30G is above the two living costs the greedy player keeps, so he",
        "trains from the first day instead of working, and the shorter nap has him rest, and",
        "pay for it, more often: money ends 13 % of his runs (13.0 % with seed 8 as well). A",
        "dearer living or a smaller purse had only cost him the forest boss and the castle.",
        "",
        "At the top hero level with the whole collection",
        "(`hundred-days sim --runs 2000 --seed 7 --hero H --hero-exp max --collection full",
        "--report`):",
        "",
        "| hero | goal % | floor-4 day checks % | heart / energy / money % |",
        "|---|---|---|---|",
        "| ハル | 50.0 | 55.3 | 15.6 / 27.4 / 7.0 |",
        "| ミオ | 56.8 | 81.8 | 11.4 / 26.9 / 4.8 |",
        "| ゴウ | 56.4 | 52.3 | 38.6 / 2.4 / 2.5 |",
        "| リリ | 58.1 | 59.7 | 19.9 / 18.1 / 3.8 |",
        "| シオン | 52.5 | 59.0 | 16.1 / 23.4 / 7.9 |",
        "| ツバキ | 57.9 | 58.3 | 13.4 / 21.8 / 7.0 |",
        "",
        "Within the 40 to 60 % meant for it, 8.1 points from the lowest to the highest, every",
        "shop affordable. What it took: ハル's 大当たり is the brooch alone (the doubled 6 on",
        "top of the doubled 5 was worth fifteen points), ツバキ's 不屈 keeps only the second",
        "chance, and ゴウ's lighter cards come with a dearer living (鉄の胃袋: 生活費+4G), so",
        "he works days he would train. The random player (`--policy random`) never reaches the",
        "goal at level 1 and at most 1 % of the time at the top level, mostly running out of",
        "energy.",
        "",
        "## Relics",
        "",
        f"{len(relics.RELICS)} relics. Rarity 1–3 are owned by every new player; 4–5 are won in"
        " the lottery. Group W: a weapon relic (adds to the roll, shown on the dice row);"
        " G: a gauge relic (changes the gauges in checks).",
        "",
        "| ID | name | kind | rarity | price | group | effect |",
        "|---|---|---|---|---|---|---|",
    ]
    for rid, rare, name, _, recs in relics.RELICS:
        kinds = ", ".join(dict.fromkeys(KIND_JA[k] for k, _ in recs))
        group = ("W" if rid in WEAPON else "") + ("G" if rid in GAUGE else "")
        effect = relics.effect_text(recs)
        lines.append(f"| {rid} | {name} | {kinds} | {rare} | {masters.PRICE_TABLE[rare - 1]} |"
                     f" {group} | {cell(effect)} |")
    lines += [
        "",
        "## Candies",
        "",
        "Candies 0–4 are owned from the start; the rest are won in the lottery.",
        "",
        "| ID | name | faces | mean | purpose |",
        "|---|---|---|---|---|",
    ]
    for cid, name, values, purpose in candies.CANDIES:
        mean = sum(values) / 6
        lines.append(f"| {cid} | {name} | {faces(values)} | {mean:.2f} | {cell(purpose)} |")
    lines += ["", "## Heroes and skills", "",
              "Heroes 0 and 1 are owned from the start. Skill k unlocks at hero level k + 1"
              " (skill 0 from the start).", ""]
    for h, hero in enumerate(heroes.HEROES):
        lines += [f"### {h} {hero['name']} ({hero['theme']})", "", cell(hero["desc"]), "",
                  "| level | skill | records | effect |", "|---|---|---|---|"]
        for k, (name, _, recs) in enumerate(hero["skills"]):
            kinds = ", ".join(k2 for k2, _ in recs)
            effect = heroes.skill_effect(recs, relic_name, candy_name)
            lines.append(f"| {k + 1} | {name} | {kinds} | {cell(effect)} |")
        lines.append("")
    lines += ["## Missions", "", "| ID | points | kind | rule | name |", "|---|---|---|---|---|"]
    for mid, points, name, kind, f in missions.MISSIONS:
        lines.append(f"| {mid} | {points} | {kind} | {mission_rule(kind, f)} | {name} |")
    return "\n".join(lines) + "\n"
