"""Japanese wording shared by the item descriptions and the README.

Every number a player reads about an item comes from its records through these
helpers, so a description can never drift from what the item does.
"""

SPEC = {"visual": "魅力", "body": "体力", "intel": "知力", "luck": "運"}
LIFE = {"heart": "ハート", "energy": "元気", "money": "お金"}
OCCASION = {"shop": "ショップ", "chest": "宝箱", "date": "デート", "boss": "ボス戦"}
SPEC_ORDER = ["visual", "body", "intel", "luck"]


def signed(n):
    return f"+{n}" if n >= 0 else f"−{-n}"


def money(n):
    return f"{signed(n)}G"


def life_delta(life):
    """'ハート+1、元気+2、+5G' for a Life record; empty parts are left out."""
    parts = []
    if life.get("Heart", 0):
        parts.append(f"ハート{signed(life['Heart'])}")
    if life.get("Energy", 0):
        parts.append(f"元気{signed(life['Energy'])}")
    if life.get("Money", 0):
        parts.append(money(life["Money"]))
    return "、".join(parts)


def faces(values):
    return "・".join(str(v) for v in values)


def pattern(cond):
    """When a DiceCond multiset counts: [6] '判定で6の目が出るごとに'."""
    if len(cond) == 1:
        return f"判定で{cond[0]}の目が出るごとに"
    return f"判定の出目に{faces(sorted(cond))}がそろうごとに"


def roll_and_life(roll, life, per_die=False):
    parts = []
    if roll:
        parts.append(f"合計{signed(roll)}")
    gain = life_delta(life)
    if gain:
        parts.append(gain)
    text = "、".join(parts)
    return f"サイコロ1個につき{text}" if per_die else text
