"""The relics: rarity, name, a line of flavour and the effect records of each.

The description a player reads is the flavour line followed by one sentence per
record, written from the record itself (describe()).
"""
from words import SPEC, LIFE, OCCASION, signed, money, pattern, roll_and_life, life_delta

Z = {"Heart": 0, "Energy": 0, "Money": 0}


def life(heart=0, energy=0, money=0):
    return {"Heart": heart, "Energy": energy, "Money": money}


def dice_up(spec):
    return ("DiceUp", {"Spec": spec})


def exp_up(spec, value, cost=0, cond=0):
    return ("ExpUp", {"Spec": spec, "Value": value, "EnergyCost": cost, "DiceCond": cond})


def exp_pair(spec, value):
    return ("ExpUpRepdigit", {"Spec": spec, "Value": value})


def life_up(kind, value):
    return ("LifeUp", {"Type": kind, "Value": value})


def choice_up(dice=0, spec="visual", chest=0, shop=0):
    return ("ChoiceUp", {"Dice": dice, "DiceType": spec, "Chest": chest, "Shop": shop})


def roll_life(cond, roll=0, gain=Z):
    return ("RollLifeUp", {"DiceCond": list(cond), "Roll": roll, "Life": dict(gain)})


def special(cond, value=0, roll=0, gain=Z):
    return ("RollLifeUpSpecial",
            {"CondType": cond, "CondValue": value, "Roll": roll, "Life": dict(gain)})


def drop_up(occasion, rare, gain):
    return ("DropRateUp", {"Type": occasion, "Rare": rare, "GainRate": gain})


def all_same(exp=0, roll=0, gain=Z):
    return ("AllUpSame", {"Exp": exp, "Roll": roll, "Life": dict(gain)})


ALL_SPECS = ["visual", "body", "intel", "luck"]

# (id, rarity, name, flavour, records)
RELICS = [
    (0, 1, "迷子の銅貨", "道ばたで光っていた一枚。ほかに何の力もない。", [life_up("money", 5)]),
    (1, 4, "四つ葉のしおり", "押し花にした四つ葉。胸の奥がふっと軽くなる。", [life_up("heart", 1)]),
    (2, 2, "はちみつの小瓶", "ひとなめで疲れが遠のく、とろりと甘い瓶。", [life_up("energy", 8)]),
    (3, 2, "鉄アレイ", "持ち歩くだけで鍛えられる……気がする。", [dice_up("body")]),
    (4, 1, "舞台のメモ帳", "演技の反省がびっしり。読み返すと少し疲れる。", [exp_up("visual", 6, 2)]),
    (5, 1, "特訓ノート", "腕立て百回、と太字で書いてある。", [exp_up("body", 6, 2)]),
    (6, 1, "徹夜の参考書", "付箋だらけ。開くとまぶたが重くなる。", [exp_up("intel", 6, 2)]),
    (7, 1, "願かけの絵馬", "大きな字で「大吉」。願うのも体力がいる。", [exp_up("luck", 6, 2)]),
    (8, 2, "手鏡", "笑顔の練習にちょうどいい大きさ。", [dice_up("visual")]),
    (9, 2, "分厚い辞書", "調べものにも、重しにも。", [dice_up("intel")]),
    (10, 2, "招き猫", "右手を上げた小さな猫。よく見ると目が笑っている。", [dice_up("luck")]),
    (11, 1, "いちご飴の袋", "赤い飴がたくさん。見た目を磨く日のおやつ。", [choice_up(1, "visual")]),
    (12, 1, "ハッカ飴の袋", "すっとする飴。汗をかいたあとに。", [choice_up(1, "body")]),
    (13, 1, "ミルク飴の袋", "勉強のおともに、やさしい甘さ。", [choice_up(1, "intel")]),
    (14, 1, "ドロップ缶", "振るとからから鳴る。何味が出るかはお楽しみ。", [choice_up(1, "luck")]),
    (15, 3, "宝の地図", "バツ印がいくつも描かれた、古い地図。", [choice_up(chest=1)]),
    (16, 1, "朝日のお守り", "大きな目が出ると、なんだか元気がわいてくる。",
     [roll_life([6], gain=life(energy=1))]),
    (17, 1, "六文銭", "六の目に応えて、ちゃりんと鳴る。", [roll_life([6], gain=life(money=2))]),
    (18, 1, "なぐさめの飴玉", "はずれた日にこそ、甘いものを。", [roll_life([1], gain=life(energy=1))]),
    (19, 2, "失敗ノート", "しくじりを書き留めると、なぜか小銭が増える。",
     [roll_life([1], gain=life(money=2))]),
    (20, 2, "捨て身のハチマキ", "小さな目でも、気合いで押し切る。ただし疲れる。",
     [roll_life([1], roll=2, gain=life(energy=-1))]),
    (21, 3, "湯たんぽ", "ふところに入れておくと、ずっとぽかぽか。",
     [roll_life([], gain=life(energy=1))]),
    (22, 2, "貯金箱", "ことあるごとに一枚ずつ。", [roll_life([], gain=life(money=1))]),
    (23, 2, "双子の財布", "五の目がそろうと、お札が二枚に増えている。",
     [roll_life([5, 5], gain=life(money=5))]),
    (24, 2, "三毛猫の鈴", "三の目がふたつ並ぶと、ちりんと鳴って疲れが取れる。",
     [roll_life([3, 3], gain=life(energy=3))]),
    (25, 4, "三つ星の指輪", "三つそろった光が、心を満たしてくれる。",
     [special("repdigit", 3, gain=life(heart=1))]),
    (26, 2, "奇数の砂時計", "落ちる砂粒は、いつも奇数。", [special("oddAll", gain=life(money=2))]),
    (27, 2, "偶数の羽根", "二枚ひと組でふわりと舞う羽根。", [special("evenAll", gain=life(energy=1))]),
    (28, 3, "貧乏神の小槌", "ひどい目ばかりの日に、そっと小判を振り出す。",
     [special("lessEqAll", 2, gain=life(money=3))]),
    (29, 3, "常連カード", "「いつもありがとうございます」と奥から一品。", [choice_up(shop=1)]),
    (30, 3, "古びた羅針盤", "針が指すのは北ではなく、お宝のありか。", [drop_up("chest", 4, 1)]),
    (31, 3, "行商人の帳簿", "珍しい品の仕入れ先が、こっそり書いてある。", [drop_up("shop", 4, 1)]),
    (32, 4, "王家の紋章", "強敵ほど、この紋章に宝を差し出す。", [drop_up("boss", 5, 1)]),
    (33, 3, "日記帳", "毎日ひとこと。書くたびに自分が見えてくる。",
     [exp_up(s, 3) for s in ALL_SPECS]),
    (34, 2, "ペアのイヤリング", "左右そろえば、ぐっと垢抜ける。",
     [exp_pair("visual", 4), exp_pair("luck", 4)]),
    (35, 2, "お揃いの手ぬぐい", "ふたりで巻けば、稽古も勉強もはかどる。",
     [exp_pair("body", 4), exp_pair("intel", 4)]),
    (36, 3, "揃い石", "表も裏も同じ模様の、ふしぎな小石。", [all_same(exp=6)]),
    (37, 3, "賭け師のコイン", "振るたびに一枚ずつ消えるが、流れは確かに変わる。",
     [roll_life([], roll=2, gain=life(money=-2))]),
    (38, 3, "ねこじゃらし", "目がそろうと、猫みたいにごろんと休める。",
     [all_same(gain=life(energy=2))]),
    (39, 1, "泣き虫のハンカチ", "はずれた日の涙も、いつか魅力になる。",
     [exp_up("visual", 3, -1, 1)]),
    (40, 1, "すり傷の絆創膏", "転んだぶんだけ、体は強くなる。", [exp_up("body", 3, -1, 1)]),
    (41, 1, "書き損じの原稿", "まちがいから学ぶのが、いちばんの近道。", [exp_up("intel", 3, -1, 1)]),
    (42, 1, "はずれくじの束", "はずれを集めると、運の流れが見えてくる。", [exp_up("luck", 3, -1, 1)]),
    (43, 3, "偶数の積み木", "二・四・六と積めば、ご褒美が落ちてくる。",
     [roll_life([2, 4, 6], gain=life(money=6))]),
    (44, 4, "鍛えの木刀", "振り込まれて黒光りする木刀。どんな判定にも芯が通る。",
     [roll_life([], roll=1)]),
    (45, 3, "奇数の風鈴", "一・三・五と鳴れば、涼しい風が吹く。",
     [roll_life([1, 3, 5], gain=life(energy=3))]),
    (46, 5, "太陽のかけら", "六が三つ並ぶとき、まぶしい力が胸に宿る。",
     [roll_life([6, 6, 6], gain=life(heart=1))]),
    (47, 4, "月のしずく", "一が三つ並ぶ夜、静かに心を癒やす。",
     [roll_life([1, 1, 1], gain=life(heart=1))]),
    (48, 5, "竜のうろこ", "四つそろった目に、竜がこたえる。",
     [special("repdigit", 4, gain=life(heart=1, money=10))]),
    (49, 1, "四角い金貨", "四の目が出ると、ころんと一枚。", [roll_life([4], gain=life(money=1))]),
    (50, 1, "三日月の枕", "三の目が出ると、ちょっとひと休み。", [roll_life([3], gain=life(energy=1))]),
    (51, 1, "ふたつ折りの紙幣", "二の目が出ると、ポケットから一枚。", [roll_life([2], gain=life(money=1))]),
    (52, 1, "五目ずし弁当", "五の目が出たら、ひと口どうぞ。", [roll_life([5], gain=life(energy=1))]),
    (53, 2, "スポットライト", "いちばんいい目に光が当たる。まぶしくて少し疲れる。",
     [exp_up("visual", 4, 1, 6)]),
    (54, 2, "砂袋", "会心の一撃のたびに重くなる、鍛錬の袋。", [exp_up("body", 4, 1, 6)]),
    (55, 2, "赤ペン", "満点の答案に花丸を。", [exp_up("intel", 4, 1, 6)]),
    (56, 2, "サイコロ柄のお守り", "六の目に、運が積もっていく。", [exp_up("luck", 4, 1, 6)]),
    (57, 3, "鬼コーチの笛", "ぴっ、と鳴るたびにもう一本。どの判定でも容赦なし。",
     [exp_up(s, 8, 2) for s in ALL_SPECS]),
    (58, 3, "夜ふかしのランプ", "奇数の夜は、なぜか目がさえる。", [special("oddAll", gain=life(energy=1))]),
    (59, 3, "そろばん", "偶数ならぱちぱちと、勘定がよく合う。", [special("evenAll", gain=life(money=2))]),
    (60, 4, "十二刻の時計", "十二を指したとき、胸の中で鐘が鳴る。", [roll_life([12], gain=life(heart=1))]),
    (61, 2, "日雇いの手帳", "判定のあいまにも小さな仕事。お金になるが疲れる。",
     [roll_life([], gain=life(energy=-1, money=3))]),
    (62, 2, "栄養ドリンク", "一本ぐいっと。お財布には痛い。",
     [roll_life([], gain=life(energy=2, money=-2))]),
    (63, 4, "金の招き猫", "目がそろえば、両手を上げて福を呼ぶ。",
     [all_same(exp=5, gain=life(money=5))]),
    (64, 5, "ひとつ星の冠", "すべてが一のとき、いちばん小さな星が輝く。",
     [special("lessEqAll", 1, gain=life(heart=1))]),
    (65, 2, "起き上がりこぼし", "倒れても起き上がる。一の目を押し上げる。", [roll_life([1], roll=2)]),
    (66, 3, "双子星のブローチ", "六がふたつ並ぶと、星がもうひとつ灯る。", [roll_life([6, 6], roll=3)]),
    (67, 3, "はじめの一歩の靴", "一、二、三と踏み出せば、遠くまで行ける。", [roll_life([1, 2, 3], roll=4)]),
    (68, 4, "鏡写しの盾", "同じ目どうしが映し合い、力を重ねる。", [special("repdigit", 2, roll=1)]),
    (69, 3, "奇数の弓", "奇数だけの矢筒。そろえば一本ずつ重くなる。", [special("oddAll", roll=1)]),
    (70, 3, "偶数の槍", "偶数だけで組めば、穂先が冴える。", [special("evenAll", roll=1)]),
    (71, 4, "弱者の杖", "小さな目ばかりの日にこそ、杖は強く光る。", [special("lessEqAll", 3, roll=2)]),
    (72, 5, "ゾロ目の大剣", "目がひとつにそろったとき、大剣は真価を見せる。", [all_same(roll=4)]),
    (73, 1, "木の棒", "道で拾ったまっすぐな棒。二の目をちょっと強くする。", [roll_life([2], roll=1)]),
    (74, 2, "石つぶて", "四の目がふたつ並んだら、思いきり投げる。", [roll_life([4, 4], roll=3)]),
]


def describe_record(kind, r):
    """One sentence saying exactly what a record does."""
    if kind == "DiceUp":
        return f"{SPEC[r['Spec']]}の判定でサイコロ（1〜6）が1個増える。"
    if kind == "ExpUp":
        s = SPEC[r["Spec"]]
        cost = r["EnergyCost"]
        gain = f"{s}の経験値{signed(r['Value'])}"
        if cost:
            gain += f"、元気{signed(-cost)}"
        if r["DiceCond"]:
            return f"{s}の判定で{r['DiceCond']}の目が出るたび、{gain}。"
        return f"{s}の判定のたびに{gain}。"
    if kind == "ExpUpRepdigit":
        s = SPEC[r["Spec"]]
        return f"{s}の判定で、同じ目2つのペアひと組につき{s}の経験値{signed(r['Value'])}。"
    if kind == "LifeUp":
        v = r["Value"]
        if r["Type"] == "money":
            return f"手に入れたとき{money(v)}。"
        name = LIFE[r["Type"]]
        return f"{name}の最大値{signed(v)}（手に入れたとき{name}も{signed(v)}）。"
    if kind == "ChoiceUp":
        parts = []
        if r["Dice"]:
            parts.append(f"{SPEC[r['DiceType']]}のキャンディ選びの候補{signed(r['Dice'])}")
        if r["Chest"]:
            parts.append(f"宝箱の候補{signed(r['Chest'])}")
        if r["Shop"]:
            parts.append(f"ショップの品数{signed(r['Shop'])}")
        return "、".join(parts) + "。"
    if kind == "RollLifeUp":
        effect = roll_and_life(r["Roll"], r["Life"])
        if not r["DiceCond"]:
            return f"判定のたびに{effect}。"
        return f"{pattern(r['DiceCond'])}{effect}。"
    if kind == "RollLifeUpSpecial":
        c, v = r["CondType"], r["CondValue"]
        if c == "repdigit":
            return f"判定の出目に同じ目が{v}つそろうごとに{roll_and_life(r['Roll'], r['Life'])}。"
        head = {"oddAll": "判定の出目がすべて奇数なら",
                "evenAll": "判定の出目がすべて偶数なら",
                "lessEqAll": f"判定の出目がすべて{v}以下なら" if v > 1 else "判定の出目がすべて1なら"}[c]
        return f"{head}、{roll_and_life(r['Roll'], r['Life'], per_die=True)}。"
    if kind == "DropRateUp":
        return (f"{OCCASION[r['Type']]}で★{r['Rare']}のレリックが出やすくなる"
                f"（抽選枠{signed(r['GainRate'])}）。")
    if kind == "AllUpSame":
        parts = []
        if r["Roll"]:
            parts.append(f"合計{signed(r['Roll'])}")
        if r["Exp"]:
            parts.append(f"判定した能力の経験値{signed(r['Exp'])}")
        gain = life_delta(r["Life"])
        if gain:
            parts.append(gain)
        return f"判定の出目がすべて同じなら（サイコロ1個でも）、{'、'.join(parts)}。"
    raise ValueError(f"unknown relic record kind {kind}")


def effect_text(records):
    """The effect sentences, with same-valued per-spec records folded together."""
    groups = {}
    order = []
    for kind, r in records:
        if kind in ("ExpUp", "ExpUpRepdigit"):
            key = (kind, tuple(sorted((k, str(v)) for k, v in r.items() if k != "Spec")))
            if key not in groups:
                groups[key] = []
                order.append(("group", key))
            groups[key].append(r)
        else:
            order.append(("one", (kind, r)))
    out = []
    for tag, item in order:
        if tag == "one":
            out.append(describe_record(*item))
            continue
        kind, _ = item
        recs = groups[item]
        if len(recs) == 1:
            out.append(describe_record(kind, recs[0]))
            continue
        out.append(describe_group(kind, recs))
    return "".join(out)


def describe_group(kind, recs):
    specs = [r["Spec"] for r in recs]
    r = recs[0]
    who = "" if len(specs) == 4 else "か".join(SPEC[s] for s in specs) + "の"
    what = "判定した能力の経験値" + signed(r["Value"])
    if kind == "ExpUp":
        if r["EnergyCost"]:
            what += f"、元気{signed(-r['EnergyCost'])}"
        if r["DiceCond"]:
            return f"{who}判定で{r['DiceCond']}の目が出るたび、{what}。"
        return f"{who}判定のたびに{what}。"
    return f"{who}判定で、同じ目2つのペアひと組につき{what}。"


def desc(relic):
    _, _, _, flavor, records = relic
    return f"{flavor}\n{effect_text(records)}"
