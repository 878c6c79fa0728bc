"""Tests of the content tool's script reader and of the faults its check reports."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import stories  # noqa: E402
from build import all_scripts, hero_line, victory  # noqa: E402
from script import ScriptError, Story, play  # noqa: E402

FOUR_BLOCKS = "\n".join(
    f"check {s}\nsuccess\n{s}勝ち\nfail\n{s}負け" for s in ("visual", "body", "intel", "luck"))


class ReaderTest(unittest.TestCase):
    def test_reads_lines_as_the_game_does(self):
        story = Story("\n".join([
            "  // 注釈",
            "/* ここから",
            "meta 読まない x y",
            "*/",
            "meta 題 cafe silent CurtainOn",
            "3 < 言葉 !",
            "1 ( 考え",
            "text",
            "Text は地の文 // のまま",
            "gauge heart money luck luck ほか",
        ]), player="ハル", target="ミオ")
        self.assertEqual((story.title, story.music, story.curtain), ("題", None, False))
        spoken, thought, bare, narration, gauge = story.lines
        self.assertEqual((spoken.hero, spoken.balloon, spoken.text, spoken.emoticon),
                         (3, "<", "言葉", "!"))
        self.assertEqual((thought.text, thought.emoticon), ("(考え)", ""))
        self.assertFalse(hasattr(bare, "hero"))
        self.assertEqual(narration.text, "Text は地の文 // のまま")
        self.assertEqual((gauge.lifes, gauge.specs, gauge.extra),
                         ({"heart", "money"}, {"luck"}, ["ほか"]))
        self.assertEqual(story.actors, [3, 1])

    def test_player_and_target_speak_as_their_heroes(self):
        story = Story("{target} < やあ ^\n{player} ( うん\n{target}が笑った。\n{other} < 地の文",
                      player_id=4, target_id=2)
        self.assertEqual([(line.hero, line.part) for line in story.lines],
                         [(2, "{target}"), (4, "{player}"), (-1, None), (-1, None)])
        self.assertEqual(story.actors, [2, 4])

    def test_fills_names_and_the_floor_where_the_game_does(self):
        text = "{floor}の朝\n{target} < {player}、{floor}だね\nifDead {floor}で倒れた\nbg {floor}"
        story = Story(text, player="ハル", target="ミオ", floor="洞窟")
        self.assertEqual([getattr(line, "text", None) or getattr(line, "message", None)
                          or line.name for line in story.lines],
                         ["洞窟の朝", "ハル、洞窟だね", "洞窟で倒れた", "{floor}"])
        self.assertEqual(Story(text).lines[0].text, "{floor}の朝")  # unnamed: as written

    def test_refuses_what_the_game_refuses(self):
        for text in ("0 <", "meta a b", "check", "check money", "ifDead", "// only\nmeta a b c"):
            with self.subTest(text=text), self.assertRaises(ScriptError):
                Story(text)

    def test_check_order_picks_the_block_and_rotates(self):
        played, story, ended = play("始まり\n" + FOUR_BLOCKS, "x", [True],
                                    ("luck", "visual", "body", "intel"))
        self.assertEqual([line.kind for line in played], ["text", "check", "text"])
        self.assertEqual(played[2].text, "luck勝ち")
        self.assertEqual(story.check_order, ["visual", "body", "intel", "luck"])
        self.assertTrue(ended)

    def test_retry_plays_the_next_spec_until_won(self):
        script = "始まり\nifDead 負けた\nsave\n" + FOUR_BLOCKS.replace("負け", "負け\nload")
        played, story, _ = play(script, "x", [False, False, True], ("body", "intel", "luck",
                                                                      "visual"))
        self.assertEqual([line.spec for line in played if line.kind == "check"],
                         ["body", "intel", "luck"])
        self.assertEqual(played[-1].text, "luck勝ち")
        self.assertEqual(story.dead_message, "負けた")

    def test_stepping_faults_name_the_line(self):
        cases = (("a\ncheck body\nsuccess\nok", (), 3),  # no fail marker
                 ("a\nb\nload", (), 3),  # no save
                 ("a\ncheck body\nsuccess\nok\nfail\nng", ("intel",), 2))  # no intel block
        for script, order, line_no in cases:
            with self.subTest(script=script), self.assertRaises(ScriptError) as caught:
                play(script, "x", [False], order)
            self.assertEqual(caught.exception.line_no, line_no)


class LintTest(unittest.TestCase):
    BG, MUSIC = {"cafe"}, {"date"}

    def faults(self, story_id, text):
        return stories.lint(story_id, Story(text, "x"), self.BG, self.MUSIC)

    def test_a_clean_date_has_no_fault(self):
        self.assertEqual(self.faults("1/date/0", "meta 題 cafe date\n1 < やあ ^\n0 ( うん"), [])
        self.assertEqual(self.faults("card_body", "meta 題 cafe date\n{target} < やあ ^"), [])

    def test_reports_what_the_game_would_show_wrongly(self):
        cases = (
            ("cannot speak", "1/date/0", "meta 題 cafe date\n2 < 誰？"),
            ("cannot speak", "card_body", "meta 題 cafe date\n0 < 俺だけ"),
            ("space", "1/date/0", "meta 題 cafe date\n1 < やあ ! よろしく"),
            ("emoticon", "1/date/0", "meta 題 cafe date\n1 < やあ :)"),
            ("never played", "1/date/0", "meta 題 cafe date\nmusic date\n1 < やあ"),
            ("background", "1/date/0", "meta 題 moon date\n1 < やあ"),
            ("music 'rock'", "1/date/0", "meta 題 cafe date\n1 < やあ\nmusic rock"),
            ("background 'moon'", "1/date/0", "meta 題 cafe date\n1 < やあ\nbg moon"),
            ("exactly one meta", "1/date/0", "meta 題 cafe date\nmeta 題 cafe date\n1 < や"),
            ("unknown name", "1/date/0", "meta 題 cafe date\n1 < や\ngauge hearts"),
            ("to fill", "prologue", "meta 題 cafe date\n{player}は旅立った。"),
            ("to fill", "prologue", "meta 題 cafe date\n{floor}の朝。"),
            ("no hero to speak", "prologue", "meta 題 cafe date\n{target} < 行こう"),
        )
        for expected, story_id, text in cases:
            with self.subTest(expected, story_id=story_id):
                found = self.faults(story_id, text)
                self.assertTrue(any(expected in f for f in found), found)

    def test_reports_stories_of_the_wrong_shape(self):
        blocks = FOUR_BLOCKS.replace("勝ち", "勝ち\nchest").replace("負け", "負け\ngauge heart")
        boss = "始まり\nifDead 負け\nsave\n" + blocks.replace("勝ち\nchest", "勝ち\ngauge heart\nchest")
        cases = (
            ("retry", "0/1/1", boss, [False, True]),  # no load: a lost fight ends the story
            ("goal", "0/4/1", boss.replace("負け\ngauge heart", "負け\ngauge heart\nload"),
             [True]),
            ("chest", "0/date/1", "始まり\nifDead 負け\n" + blocks.replace("負け\n", "負け\nchest\n"),
             [False]),
            ("ifDead", "0/date/1", "始まり\n" + blocks, [False]),
            ("checks played", "card_body", "始まり\ncheck luck\nsuccess\na\ngauge energy\nfail\nb",
             [True]),
        )
        for expected, story_id, text, answers in cases:
            with self.subTest(expected, story_id=story_id):
                faults = []
                stories.check_play(story_id, text, "x", ("visual", "body", "intel", "luck")
                                   if "/" in story_id else (), answers, faults)
                self.assertTrue(any(expected in f for f in faults), faults)

    def test_hero_lines_keep_one_word_and_the_callers_name(self):
        self.assertEqual(hero_line(5, 0, "(!>{call}、参る"), "5 ( ハル殿、参る !")
        self.assertEqual(hero_line(1, 3, "|||>{call}、どうぞ"), "1 < リリちゃん、どうぞ |||")


class SceneTest(unittest.TestCase):
    def test_each_check_of_a_scene_tells_its_own_lines(self):
        # Shared only: a date's sunset (the same day ends the same way) and the last
        # floor's dawn exchange, which every won fight there ends on.
        allowed = {"date": 1, "4": 2}
        for story_id, text in all_scripts().items():
            source, spec, seen = text.split("\n"), None, {}
            for line in Story(text, story_id).lines:
                if line.kind == "check":
                    spec = line.spec
                elif line.kind == "text" and spec:
                    seen.setdefault(source[line.line_no - 1], set()).add(spec)
            shared = [line for line, specs in seen.items() if len(specs) > 1]
            with self.subTest(story_id):
                self.assertLessEqual(len(shared), allowed.get(story_id.split("/")[1], 0), shared)

    def test_a_victory_names_the_partner_once(self):
        cases = (("!>{call}、見たか！", "0 < ミオ、見たか！　次は洞窟だな！ !"),
                 ("!>見たか！", "0 < 見たか！　ミオ、次は洞窟だな！ !"))
        for spec, expected in cases:
            with self.subTest(spec):
                self.assertEqual(victory(0, 1, spec, 1), expected)


if __name__ == "__main__":
    unittest.main()
