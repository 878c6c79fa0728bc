"""The design rules the content must keep. validate() returns the broken ones as
messages; an empty list means the tables are sound."""
import candies
import heroes
import masters
import missions
import relics
import texts

WEAPON = {20, 37, 44} | set(range(65, 75))
GAUGE = set(range(4, 8)) | set(range(16, 29)) | set(range(37, 44)) | set(range(45, 65))
CHECK_KINDS = {"RollLifeUp", "RollLifeUpSpecial", "ExpUp", "ExpUpRepdigit", "AllUpSame"}
SPEC_BOUND = {"ExpUp", "ExpUpRepdigit"}
RELIC_KINDS = {"DiceUp", "ExpUp", "ExpUpRepdigit", "LifeUp", "ChoiceUp", "RollLifeUp",
               "RollLifeUpSpecial", "DropRateUp", "AllUpSame"}
SKILL_KINDS = {"RollUp", "LivingDown", "Fatigue", "RelicTake", "ExpUp", "WorkMoney",
               "Revival", "ForceCandy", "ForceShop", "Rest", "StartMoney", "GoalUp",
               "Discount", "DropRateUp"}
MISSION_KINDS = {"AliveDay", "DeadCause", "Roll", "RollRepdigit", "Relic", "NGCard",
                 "OneCandy", "RelicEffect", "GoalHero"}


def adds_to_roll(kind, r):
    return kind in {"RollLifeUp", "RollLifeUpSpecial", "AllUpSame"} and r["Roll"] != 0


def changes_gauges(kind, r):
    if kind in {"RollLifeUp", "RollLifeUpSpecial", "AllUpSame"}:
        return any(r["Life"].values())
    return kind == "ExpUp" and r["EnergyCost"] != 0


def can_share_a_roll(a, b):
    """Two check-time records of one relic can act on the same roll unless both are
    bound to a spec and the specs differ (a check tests one spec)."""
    (ka, ra), (kb, rb) = a, b
    if ka in SPEC_BOUND and kb in SPEC_BOUND:
        return ra["Spec"] == rb["Spec"]
    return True


def validate_relics(out):
    ids = [rid for rid, *_ in relics.RELICS]
    if ids != list(range(len(ids))) or len(ids) < 75:
        out.append("relic IDs must run 0 … N−1 with N ≥ 75")
    kinds = set()
    weapon, gauge = set(), set()
    names = set()
    for rid, rare, name, flavor, recs in relics.RELICS:
        if not 1 <= rare <= len(masters.PRICE_TABLE):
            out.append(f"relic {rid}: rarity {rare} outside 1 … {len(masters.PRICE_TABLE)}")
        if name in names:
            out.append(f"relic {rid}: the name {name} is used twice")
        names.add(name)
        if not recs:
            out.append(f"relic {rid}: no effect record")
        kinds |= {k for k, _ in recs}
        if any(adds_to_roll(k, r) for k, r in recs):
            weapon.add(rid)
        if any(changes_gauges(k, r) for k, r in recs):
            gauge.add(rid)
        timed = [(k, r) for k, r in recs if k in CHECK_KINDS]
        for i in range(len(timed)):
            for j in range(i + 1, len(timed)):
                if can_share_a_roll(timed[i], timed[j]):
                    out.append(f"relic {rid}: two records can act on one roll")
        for k, r in recs:
            if k in {"RollLifeUp"} and any(not 1 <= v <= 12 for v in r["DiceCond"]):
                out.append(f"relic {rid}: a DiceCond face outside 1 … 12")
            if k == "DropRateUp" and not 1 <= r["Rare"] <= 5:
                out.append(f"relic {rid}: DropRateUp rarity outside 1 … 5")
    if weapon != WEAPON:
        out.append(f"weapon relics differ: extra {sorted(weapon - WEAPON)}, "
                   f"missing {sorted(WEAPON - weapon)}")
    if gauge != GAUGE:
        out.append(f"gauge relics differ: extra {sorted(gauge - GAUGE)}, "
                   f"missing {sorted(GAUGE - gauge)}")
    if kinds != RELIC_KINDS:
        out.append(f"relic record kinds not used: {sorted(RELIC_KINDS - kinds)}")
    zero = relics.RELICS[0][4]
    if any(adds_to_roll(k, r) or changes_gauges(k, r) or k == "DropRateUp" for k, r in zero):
        out.append("relic 0 must stay harmless: it is offered when nothing is left")


def validate_candies(out):
    ids = [cid for cid, *_ in candies.CANDIES]
    if ids != list(range(len(ids))) or len(ids) < 24:
        out.append("candy IDs must run 0 … N−1 with N ≥ 24")
    if candies.CANDIES[0][2] != [1, 2, 3, 4, 5, 6]:
        out.append("candy 0 must be the plain die")
    for cid, name, values, _ in candies.CANDIES:
        if len(values) != 6 or any(not 1 <= v <= 12 for v in values):
            out.append(f"candy {cid}: six faces from 1 to 12 are needed")


def validate_heroes(out):
    if len(heroes.HEROES) != 6:
        out.append("there must be six heroes")
    kinds = set()
    for h, hero in enumerate(heroes.HEROES):
        if len(hero["skills"]) != len(masters.HERO_EXP_TABLE) + 1:
            out.append(f"hero {h}: one skill per hero level is needed")
        if len(hero["tweets"]) < 3:
            out.append(f"hero {h}: several hall lines are needed")
        for _, _, recs in hero["skills"]:
            for k, r in recs:
                kinds.add(k)
                ids = r.get("Relic", [])
                for rid in ids if isinstance(ids, list) else [ids]:
                    if not 0 <= rid < len(relics.RELICS):
                        out.append(f"hero {h}: skill names relic {rid}, which does not exist")
                if k == "ForceCandy" and not 0 <= r["Candy"] < len(candies.CANDIES):
                    out.append(f"hero {h}: skill names candy {r['Candy']}, which does not exist")
    if kinds != SKILL_KINDS:
        out.append(f"skill record kinds not used: {sorted(SKILL_KINDS - kinds)}")


def validate_missions(out):
    ids = [mid for mid, *_ in missions.MISSIONS]
    if ids != list(range(len(ids))) or len(ids) < 30:
        out.append("mission IDs must run 0 … N−1 with N ≥ 30")
    kinds = {k for *_, k, _ in missions.MISSIONS}
    if kinds != MISSION_KINDS:
        out.append(f"mission kinds not used: {sorted(MISSION_KINDS - kinds)}")
    for mid, _, _, kind, f in missions.MISSIONS:
        if kind == "Roll" and not f["DiceCond"]:
            out.append(f"mission {mid}: a Roll mission needs a pattern")
        if kind == "RelicEffect" and f["RelicID"] not in WEAPON | GAUGE:
            out.append(f"mission {mid}: relic {f['RelicID']} never shows an effect")
        if kind == "GoalHero" and not 0 <= f["HeroID"] < len(heroes.HEROES):
            out.append(f"mission {mid}: no hero {f['HeroID']}")


def weeks(days):
    return (days + 6) // 7 if days > 0 else 0


def validate_calendar(out):
    d, m = masters.DECK, masters.MASTER_DEFAULT
    floors = d["FloorTurn"]
    if sum(floors) != 100:
        out.append("the floors must add up to 100 days")
    weekdays = d["WeekTurn"] - d["WeekEndTurn"]
    if floors[0] - 1 > weekdays:
        out.append("floor 1 must end before its first weekend day")
    goals = m["FloorGoal"]
    if len(goals) < len(floors):
        out.append("FloorGoal needs a row per floor")
    for f, days in enumerate(floors):
        ordinary = days - 1
        n = (ordinary + d["WeekTurn"] - 1) // d["WeekTurn"]
        if len(goals[f]["Week"]) < n:
            out.append(f"FloorGoal[{f}] needs {n} weeks")
        if f > 0 and len(goals[f - 1]["Week"]) < n:
            out.append(f"FloorGoal[{f - 1}] needs {n} weeks for the weekends of floor {f + 1}")
    if not 1 <= d["CardInHand"] <= len(d["TrainingCards"]):
        out.append("CardInHand must fit the training cards")
    if d["CanDateFloor"] > 1 and all(c == "date" for c in d["RelicCards"]):
        out.append("floor 1 needs a relic card other than date")
    n = len(m["ExpTable"]) + 1
    for spec, lines in texts.FLAVOR.items():
        if len(lines) != n:
            out.append(f"{spec} needs {n} flavour lines, one per spec level")


def validate():
    out = []
    validate_relics(out)
    validate_candies(out)
    validate_heroes(out)
    validate_missions(out)
    validate_calendar(out)
    return out
