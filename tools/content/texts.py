"""The fixed interface texts: the run (Main), the tavern and title (Tavern), the
results (Result) and the staff's backyard chatter (Backyard)."""

FLAVOR = {
    "visual": [
        "鏡を見るのが、ちょっと照れくさい。",
        "寝ぐせを直すようになった。",
        "笑顔の練習を始めた。",
        "すれちがった人が振り返った。",
        "姿勢がいいね、と言われた。",
        "歩くだけで絵になってきた。",
        "酒場で話題の人になった。",
        "舞台に立てば、拍手が起こる。",
        "その笑顔ひとつで、人が集まる。",
        "歩いた道に花が咲く、と噂されている。",
    ],
    "body": [
        "階段で息が切れる。",
        "朝の散歩が日課になった。",
        "腕立てが十回できた。",
        "荷物運びを頼まれるようになった。",
        "走っても息が乱れない。",
        "丸太を軽々と持ち上げる。",
        "ゴウと腕相撲で張り合える。",
        "岩を素手で割れる、らしい。",
        "疲れという言葉を忘れた。",
        "山をも動かす力がみなぎっている。",
    ],
    "intel": [
        "本を開くと眠くなる。",
        "看板の字が読めるようになった。",
        "計算が少し速くなった。",
        "古い地図が読める。",
        "図書室の常連になった。",
        "難しい本を一晩で読み切った。",
        "フミに相談されるようになった。",
        "塔のなぞを三つ解いた。",
        "賢者と語り合える。",
        "この世の理が、ほとんど見えている。",
    ],
    "luck": [
        "くじはだいたい外れる。",
        "落とし物を拾ってもらえた。",
        "雨がちょうど止んだ。",
        "茶柱が立った。",
        "福引きで三等が当たった。",
        "四つ葉のクローバーを見つけた。",
        "サイコロが思いどおりに転がる。",
        "流れ星に三回お願いできた。",
        "幸運の女神と目が合った。",
        "運命そのものが味方している。",
    ],
}

SPEC_NAMES = {"visual": "魅力", "body": "体力", "intel": "知力", "luck": "運"}


def main_text():
    spec = {key.capitalize(): {"Name": SPEC_NAMES[key], "Flavor": FLAVOR[key]}
            for key in ["visual", "body", "intel", "luck"]}
    return {
        "ScorePrefix": "あと",
        "ScoreSuffix": "日",
        "Spec": spec,
        "DiceCheckTitle": "{0}の判定",
        "DiceCheckGoal": "目標",
        "DiceCheckRoll": "合計",
        "CandyPickTitle": "{0}のキャンディ",
        "CandyPickDesc": "サイコロに加えるキャンディをひとつ選んでください。",
        "RelicPickDesc": "宝箱の中から、ひとつだけ持っていけます。",
        "ShopDesc": "いらっしゃい！　気になる品はあるかい？",
        "ShopCancel": "何も買わない",
        "Card": {
            "Visual": "魅力", "Body": "体力", "Intel": "知力", "Luck": "運",
            "Shop": "ショップ", "Date": "デート", "Chest": "宝箱", "Rest": "休息",
            "Boss": "ボス", "Work": "アルバイト",
        },
        # The place word of each floor, for card stories that speak of where the run is
        # ("{floor}の空気にも慣れてきたね"): short, and a plain noun that takes の, に, で.
        "Floor": ["森", "洞窟", "塔", "城"],
        "StoryLiving": "生活費として{0}Gを払った。",
        "StoryRelic": "{1}が{0}に力を貸した！",
        "StoryRankup": "{0}の{1}が上がった！",
        "StoryDeadHeart": "ハートが尽きてしまった……。",
        "StoryDeadEnergy": "元気が尽きて、もう一歩も動けない……。",
        "StoryDeadMoney": "お金が尽きて、旅を続けられなくなった……。",
        "StoryDeadRevival": "……まだ終われない！　最後の力で踏みとどまった！",
        "MenuSuspend": "中断して酒場へ",
        "MenuResign": "冒険をあきらめる",
        "MenuLog": "成長の記録",
        "MenuVolume": "音量",
        "AppbarLog": "ログ",
        "AppbarSkip": "スキップ",
        "StoryLogTitle": "これまでのお話",
        "DialogResignTitle": "冒険をあきらめますか？",
        "DialogResignDesc": "この冒険はここで終わり、ここまでの結果が記録されます。",
        "DialogResignOK": "あきらめる",
        "DialogResignCancel": "続ける",
    }


def result_text(missions):
    return {
        "Message": "{0}日目で冒険を終えた",
        "HeartCuase": "ハートが尽きて、冒険はここで終わった。",
        "EnergyCuase": "元気が尽きて、冒険はここで終わった。",
        "MoneyCuase": "お金が尽きて、冒険はここで終わった。",
        "DropCuase": "冒険を途中で切り上げた。",
        "Next": "次へ",
        "Ticket": "チケット {0}枚",
        "Mission": [name for _, _, name, _, _ in missions],
    }


def tavern_text(tweets):
    return {
        "AppTitle": "百日ダイス",
        "MenuReport": "不具合を報告する",
        "MenuCredit": "クレジット",
        "MenuVolume": "音量",
        "MenuHistory": "戦績",
        "PressStart": "タップして始める",
        "NewGame": "新しい冒険",
        "Continue": "冒険のつづき",
        "NewGameDialogTitle": "新しい冒険を始めますか？",
        "NewGameDialogDesc": "中断している冒険はここで終わり、ここまでの結果が記録されます。",
        "NewGameDialogOK": "始める",
        "NewGameDialogCancel": "やめる",
        "NewGameDialogHeroSwitch":
            "ヒーローを替えると、中断している冒険はここで終わり、ここまでの結果が記録されます。",
        "PickTarget": "いっしょに塔へ向かう相手を選んでください",
        "SkillUnlock": "Lv.{0}で解放",
        "SwitchHero": "このヒーローで冒険する",
        "LibName": "司書フミ（収集率{0}%）",
        "LibMessage": [
            "いらっしゃい。ここは酒場の小さな図書室よ。",
            "あなたが出会ったヒーロー、集めたレリックやキャンディ、果たしたミッション。ぜんぶここに記録していくわ。",
            "まだ白いページばかりね。これから埋まっていくのが楽しみだわ。",
        ],
        "LibMessageSecond": [
            "あら、いらっしゃい。記録帳、ずいぶん厚くなってきたわね。",
            "見たことのない品を見つけたら、いつでも見せに来てちょうだい。",
        ],
        "LibMessageThird": [
            "まあ、もう半分をとうに越えたのね。",
            "ここまで集めた人は、そうはいないわ。残りのページも、あなたなら埋められる。",
        ],
        "LibMessageFinal": [
            "……信じられない。記録帳が、最後のページまで埋まったわ。",
            "塔のことで、もうあなたの知らないことはないわね。ゆっくりしていって。",
        ],
        "LibMessageReview": [
            "ところで、ひとつお願いがあるの。",
            "この酒場のこと、よかったら感想を書いてもらえないかしら。ほかの旅人の道しるべになるから。",
        ],
        "LibReviewLeft": "また今度",
        "LibReviewRight": "感想を書く",
        "LibTitleHero": "ヒーロー {0}/{1}",
        "LibTitleRelic": "レリック {0}/{1}",
        "LibTitleCandy": "キャンディ {0}/{1}",
        "LibTitleMission": "ミッション {0}/{1}",
        "SisterName": "シスター・マリア",
        "SisterRestMessage": [
            "今日のお祈りはもう済ませましたよ。",
            "また少し時間をおいてから、いらしてくださいね。",
        ],
        "SisterConfirmMessage": [
            "ようこそ、旅の方。",
            "短い映像をご覧いただけたら、そのお礼に福引き券を一枚お渡ししています。ご覧になりますか？",
        ],
        "SisterConfirmLeft": "やめておく",
        "SisterConfirmRight": "見る",
        "SisterSuccessMessage": [
            "ありがとうございました。こちら、福引き券です。",
            "次のお祈りの準備ができたら、お知らせしましょうか？",
        ],
        "SisterFailMessage": [
            "あら……うまくいかなかったようですね。",
            "お気になさらず。また時間をおいて、いらしてください。",
        ],
        "SisterSuccessLeft": "いいえ",
        "SisterSuccessRight": "お知らせして",
        "SisterNotificationMessage": "次のお祈りの準備ができました。福引き券をお渡しできますよ。",
        "SisterCandoSnackbarMesssage": "シスターが福引き券を用意しています",
        "SisterCandoSnackbarAction": "話す",
        "LotteryCandoSnackbarMesssage": "福引き券が使えます",
        "LotteryCandoSnackbarAction": "福引きへ",
        "LotteryName": "巫女カグラ",
        "LotteryMessage": [
            "ようこそおいでくださいました。こちらは福引き所でございます。",
            "福引き券を一枚いただければ、まだお持ちでない品をひとつお授けいたします。",
        ],
        "LotteryRate": "当たる確率 {0}%",
        "LotteryCommit": "福引きを引く",
        "LotteryStopMessage": "タップで止める",
        "DialogHeroUnlockTitle": "新しい仲間",
        "DialogHeroUnlockDesc": "{0}が酒場にやってきた！",
        "DialogHeroUnlockOK": "OK",
        "HeroTweet": [{"Tweet": t} for t in tweets],
    }


def comfort_text():
    return {
        "MenuSettings": "設定",
        "SettingsTitle": "設定",
        "SettingsClose": "とじる",
        "TextSpeed": "文字の速さ",
        "TextSpeedChoices": ["ゆっくり", "ふつう", "はやい", "一瞬"],
        "AutoAdvance": "オートで進む",
        "AutoDelay": "次の行までの間",
        "AutoDelayChoices": ["1秒", "2秒", "4秒"],
        "SkipRead": "読んだ行だけスキップ",
        "UiScale": "画面の大きさ",
        "UiScaleChoices": ["100%", "125%", "150%"],
        "ReducedMotion": "動きをひかえる",
        "HighContrast": "くっきり表示",
        "OffOn": ["オフ", "オン"],
        "HintsReset": "ヒントをもう一度",
        "HintTitle": "ヒント",
        "Hint": {
            "CardPick": "今日の予定をカードから一枚選ぼう。\n選んだカードの物語が始まるよ。",
            "DiceCheck": "サイコロの合計が目標に届けば成功！\nキャンディが多いほど、振れる数も多い。",
            "CandyPick": "選んだキャンディはサイコロになる。\n次の判定にそなえて選ぼう。",
            "Shop": "お金でレリックが買えるよ。\n生活費のぶんは残しておこうね。",
            "Result": "冒険の結果だよ。\n果たしたミッションに応じて、チケットがもらえる。",
        },
        # The letters high contrast puts on the hearts, the energy gauge and the money.
        "Mark": {"Heart": "心", "Energy": "気", "Money": "金"},
    }


def backyard_text():
    return {
        "Sister": [
            "裏庭のお花、今年はよく咲きました。",
            "お祈りのあとの紅茶は格別ですね。",
            "冒険の無事を、いつもお祈りしていますよ。",
            "カグラさんとは、ときどきお菓子を交換するんです。",
        ],
        "Lib": [
            "ここで本を読むと、風が気持ちいいのよ。",
            "記録帳はまだ白いページが多いわね。",
            "読みかけの本、どこに置いたかしら……。",
        ],
        "LibSecond": [
            "記録帳の半分が埋まったわ。あなたのおかげよ。",
            "この調子なら、最後のページもきっと見られるわね。",
            "珍しい品の話、また聞かせてちょうだい。",
        ],
        "Lib100": [
            "すべて記録できたわ。こんな日が来るなんてね。",
            "あなたの冒険は、この酒場の宝物よ。",
        ],
        "Miko": [
            "本日の運勢は……ふふ、ひみつでございます。",
            "裏庭の掃除も、巫女のつとめでございます。",
            "福引きの箱は、毎朝お清めしております。",
            "マリアさまのお菓子は、いつもおいしゅうございます。",
        ],
    }
