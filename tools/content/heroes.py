"""The six heroes: name, card line, theme colour, profile, hall lines, and four skills
each (skill index k unlocks at hero level k + 1). A skill is one or more SkillMaster
records; its description is a line of flavour plus what the records do."""
from words import SPEC, LIFE, signed, money

HEROES = [
    {
        "name": "ハル", "theme": "#E0603A",
        "desc": "思い立ったら即行動。大きな目を呼び込む、勢いまかせの少年。",
        "profile": (
            "俺はハル！　考えるより先に体が動くタイプなんだ。塔のてっぺんに何があるのか、"
            "気になったら眠れなくなってさ。サイコロは思いっきり振るのが一番だろ？　"
            "6が出る気しかしないんだよな。失敗したって、次でもっとでかく当てればいい。"
            "よーし、百日なんてあっという間だ。一緒に行こうぜ！"
        ),
        "tweets": [
            "よーし、今日も6を出すぞ！",
            "なあなあ、塔のてっぺんって何があるんだろうな？",
            "腹へった……ゴウ、なんか持ってない？",
            "失敗？　次でひっくり返せばいいだけだって！",
            "ミオの言うこと、半分くらいしかわかんねえ。",
            "サイコロは振る前が一番わくわくするよな！",
        ],
        "skills": [
            ("当たって砕けろ", "迷わず振れば、大きな目がついてくる。", [("RollUp", {"Roll": 5})]),
            ("お年玉貯金", "こつこつ貯めた、いざというときの軍資金。", [("StartMoney", {"Money": 15})]),
            ("もう一回！", "倒れても、笑って立ち上がる。", [("Revival", {"Life": "heart"})]),
            ("大当たり", "6が6を呼ぶ。ここ一番の爆発力。",
             [("RelicTake", {"Relic": [66]})]),
        ],
    },
    {
        "name": "ミオ", "theme": "#3A78E0",
        "desc": "本が大好きな物静かな少女。学ぶほどに強くなる、努力の人。",
        "profile": (
            "はじめまして、ミオです。本を読むのが好きで、気がつくと図書室で一日が終わっています。"
            "塔の記録を読んでいるうちに、自分の目で確かめたくなりました。"
            "わたしは力も運も人並みですが、毎日の積み重ねなら誰にも負けません。"
            "一歩ずつ、きちんと覚えて、きちんと強くなります。よろしくお願いします。"
        ),
        "tweets": [
            "今日は何を読みましょうか。",
            "サイコロの出目にも、きっと法則があるはずです。",
            "ハルくん、また走って転んでいました……。",
            "フミさんの図書室、わたしの第二の家です。",
            "予習は大事です。塔の地図も三回読みました。",
            "ちょっとだけ、冒険が楽しみになってきました。",
        ],
        "skills": [
            ("予習", "前の晩に読んでおけば、何でも覚えが早い。",
             [("ExpUp", {"Spec": s, "Exp": 2}) for s in ["visual", "body", "intel", "luck"]]),
            ("図書館通い", "いつもの一粒を、いつも手元に。", [("ForceCandy", {"Candy": 13})]),
            ("ひらめき", "本で読んだことが、ある日ぱっとつながる。", [("ExpUp", {"Spec": "intel", "Exp": 5})]),
            ("夜ふかしの勉強", "眠い目をこすって読んだぶんだけ、身につく。", [("RelicTake", {"Relic": [6]})]),
        ],
    },
    {
        "name": "ゴウ", "theme": "#4AA84A",
        "desc": "食べて鍛えて、よく眠る。疲れ知らずの頼れる力持ち。",
        "profile": (
            "オレはゴウ！　好きなものは、うまい飯と筋トレと昼寝だ。おう、それだけで十分だろ？　"
            "難しいことはよくわからねえが、重い荷物ならいくらでも持ってやる。"
            "ちょっとやそっとじゃへばらねえのが自慢だ。腹が減ったら遠慮なく言え、"
            "オレの握り飯を分けてやる！"
        ),
        "tweets": [
            "おう！　今日も腕立て三百回だ！",
            "腹が減っては冒険はできねえ。",
            "昼寝はな、立派な修行なんだぞ。",
            "ツバキの素振り、あれはすげえ。",
            "重いもんがあったらオレに任せろ！",
            "酒場の唐揚げ、もう一皿いけるな。",
        ],
        "skills": [
            ("昼寝の達人", "どこでも寝られるから、宿代が浮いて懐もあたたかい。",
             [("Rest", {"Rest": 2}), ("StartMoney", {"Money": 10})]),
            ("鉄の胃袋", "よく食べる者は、よく動ける。そのぶん食費もかさむ。",
             [("Fatigue", {"Fatigue": -1}), ("LivingDown", {"Living": -4})]),
            ("不死身", "へとへとでも、もうひと踏ん張り。", [("Revival", {"Life": "energy"})]),
            ("筋肉は裏切らない", "鍛えた体は、いつでも応えてくれる。",
             [("ExpUp", {"Spec": "body", "Exp": 2})]),
        ],
    },
    {
        "name": "リリ", "theme": "#E0B83A",
        "desc": "四つ葉のピンがお気に入り。運だけで生きてきた小さな勝負師。",
        "profile": (
            "リリだよっ！　くじ引きで外れたこと、ほとんどないんだよっ。"
            "この四つ葉のピンはね、道で拾ったその日に福引きで一等が当たったお守りなの。"
            "塔の上にはすっごいお宝があるって聞いたから、リリが一番に見つけちゃうんだよっ。"
            "細かいことはいいの、運がよければなんとかなるよっ！"
        ),
        "tweets": [
            "今日のリリは大吉なんだよっ！",
            "福引き、また当たっちゃった〜。",
            "四つ葉のピン、さわったら運が移るかもよっ？",
            "シオンってば、すぐ「ふん」って言うんだよっ。",
            "サイコロはね、目をつぶって振るのがコツなんだよっ。",
            "お宝のにおいがする……気がするよっ！",
        ],
        "skills": [
            ("ビギナーズラック", "はじめてでも、なんとかなる。", [("GoalUp", {"Spec": "luck", "Goal": -3})]),
            ("くじ運", "いいものは、向こうからやってくる。",
             [("DropRateUp", {"Rare": 3, "GainRate": 2}), ("DropRateUp", {"Rare": 4, "GainRate": 1})]),
            ("強運", "なんとなく、だいたいうまくいく。",
             [("GoalUp", {"Spec": s, "Goal": -1}) for s in ["visual", "body", "intel", "luck"]]),
            ("大吉", "とびきりのお宝も、すっからかんのピンチも、運で乗りきる。",
             [("DropRateUp", {"Rare": 5, "GainRate": 1}), ("Revival", {"Life": "money"})]),
        ],
    },
    {
        "name": "シオン", "theme": "#9A5AD0",
        "desc": "名家の生まれの青年。商いと倹約に長け、お金に困らない。",
        "profile": (
            "僕はシオン。名の知れた家の者だが、家の名で塔を登るつもりはない。ふん、当然だろう。"
            "金の使いどころを知っている者は、どこへ行っても困らないものだ。"
            "値切りも、節約も、稼ぎ方も、すべて教養のうちさ。"
            "……まあ、君がどうしてもと言うなら、同行してやってもいい。"
        ),
        "tweets": [
            "ふん、安物買いの銭失いというやつだ。",
            "この酒場の紅茶は、まあ悪くない。",
            "リリ、人の財布をのぞくんじゃない。",
            "稼ぐより、使わないほうが難しいのさ。",
            "僕に値切れない店はない。",
            "……別に、冒険が楽しみなわけではないぞ。",
        ],
        "skills": [
            ("優雅な接客", "品のある笑顔は、よく稼ぐ。",
             [("WorkMoney", {"Money": 3}), ("StartMoney", {"Money": 10})]),
            ("値切り上手", "言い値で買うのは、素人のすることだ。", [("Discount", {"Discount": 4})]),
            ("倹約家", "無駄を削れば、暮らしは楽になる。", [("LivingDown", {"Living": 4})]),
            ("名門の威光", "行きつけの店は、上客のために特別な品を取り置く。",
             [("RelicTake", {"Relic": [29]}), ("ForceShop", {"Relic": 1})]),
        ],
    },
    {
        "name": "ツバキ", "theme": "#E06A9A",
        "desc": "木刀を携えた凛々しい剣士。鍛錬を重ね、どんな判定にも動じない。",
        "profile": (
            "私（わたくし）はツバキと申す。剣の道を志し、日々鍛錬を重ねておる。"
            "塔の頂に立つことは、我が修行の総仕上げである。"
            "この木刀は師より賜ったもの、命の次に大切にしておる。"
            "道中の露払いは私に任されよ。いざ、参る。"
        ),
        "tweets": [
            "朝の素振りは千本と決めておる。",
            "心を静めれば、出目もまた静まるのである。",
            "ゴウ殿の食べっぷりは見事である。",
            "甘味は……嫌いではない。",
            "ハル殿、廊下を走ってはならぬ。",
            "いざ、参る。",
        ],
        "skills": [
            ("心頭滅却", "心を鍛えれば、体の試練も軽くなる。", [("GoalUp", {"Spec": "body", "Goal": -2})]),
            ("愛用の木刀", "師より賜りし一振り、常に腰に。", [("RelicTake", {"Relic": [44]})]),
            ("凛とした佇まい", "鍛えた姿勢は、それだけで美しい。",
             [("ExpUp", {"Spec": "visual", "Exp": 1})]),
            ("不屈", "折れぬ心と、揺るがぬ構え。",
             [("Revival", {"Life": "heart"})]),
        ],
    },
]


def describe_skill(kind, r, relic_name, candy_name):
    if kind == "RollUp":
        v = r["Roll"]
        return f"どのサイコロも{v}の面が2倍あるかのように、{v}が出やすくなる。"
    if kind == "LivingDown":
        return f"生活費{money(-r['Living'])}。"
    if kind == "Fatigue":
        return f"カードで使う元気{signed(r['Fatigue'])}。"
    if kind == "RelicTake":
        names = "」「".join(relic_name(i) for i in r["Relic"])
        return f"冒険のはじめから「{names}」を持っている。"
    if kind == "ExpUp":
        return f"{SPEC[r['Spec']]}が伸びるとき、経験値がさらに{signed(r['Exp'])}。"
    if kind == "WorkMoney":
        return f"アルバイトの収入{money(r['Money'])}。"
    if kind == "Revival":
        name = LIFE[r["Life"]]
        one = "1G" if r["Life"] == "money" else f"{name}1"
        return f"冒険ごとに1度だけ、{name}が尽きても{one}で踏みとどまる。"
    if kind == "ForceCandy":
        return f"キャンディ選びで、いつも「{candy_name(r['Candy'])}」が最初の候補に出る。"
    if kind == "ForceShop":
        return f"ショップに、いつも「{relic_name(r['Relic'])}」が最初に並ぶ（持っていないとき）。"
    if kind == "Rest":
        return f"休息で回復する元気{signed(r['Rest'])}。"
    if kind == "StartMoney":
        return f"冒険のはじめのお金{money(r['Money'])}。"
    if kind == "GoalUp":
        return f"{SPEC[r['Spec']]}の判定の目標{signed(r['Goal'])}。"
    if kind == "Discount":
        return f"レリックの値段{money(-r['Discount'])}。"
    if kind == "DropRateUp":
        return f"どこでも★{r['Rare']}のレリックが出やすくなる（抽選枠{signed(r['GainRate'])}）。"
    raise ValueError(f"unknown skill record kind {kind}")


def skill_effect(records, relic_name, candy_name):
    """The skill's sentences; per-spec records with one value read as one sentence."""
    out = []
    exp = [r for k, r in records if k == "ExpUp"]
    if len(exp) > 1 and len({r["Exp"] for r in exp}) == 1:
        who = "どの能力" if len(exp) == 4 else "と".join(SPEC[r["Spec"]] for r in exp)
        when = "が伸びるときも" if len(exp) == 4 else "が伸びるとき"
        out.append(f"{who}{when}、経験値がさらに{signed(exp[0]['Exp'])}。")
        records = [(k, r) for k, r in records if k != "ExpUp"]
    goal = [r for k, r in records if k == "GoalUp"]
    if len(goal) == 4 and len({r["Goal"] for r in goal}) == 1:
        out.append(f"どの判定も目標{signed(goal[0]['Goal'])}。")
        records = [(k, r) for k, r in records if k != "GoalUp"]
    drops = [r for k, r in records if k == "DropRateUp"]
    if len(drops) > 1:
        lots = "と".join(f"★{r['Rare']}（抽選枠{signed(r['GainRate'])}）" for r in drops)
        out.append(f"どこでも{lots}のレリックが出やすくなる。")
        records = [(k, r) for k, r in records if k != "DropRateUp"]
    out += [describe_skill(k, r, relic_name, candy_name) for k, r in records]
    return "".join(out)
