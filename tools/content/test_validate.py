"""The design rules catch the faults that would break the game's screens and rules."""
import copy
import unittest

import candies
import heroes
import masters
import relics
import validate
from relics import roll_life, exp_up, life


class ValidateTest(unittest.TestCase):
    def setUp(self):
        self.saved = (copy.deepcopy(relics.RELICS), copy.deepcopy(candies.CANDIES),
                      copy.deepcopy(masters.DECK), copy.deepcopy(heroes.HEROES))

    def tearDown(self):
        relics.RELICS[:], candies.CANDIES[:], heroes.HEROES[:] = (
            self.saved[0], self.saved[1], self.saved[3])
        masters.DECK.clear()
        masters.DECK.update(self.saved[2])

    def set_relic(self, rid, records):
        rid_, rare, name, flavor, _ = relics.RELICS[rid]
        relics.RELICS[rid] = (rid_, rare, name, flavor, records)

    def assertFault(self, words):
        problems = validate.validate()
        self.assertTrue(any(words in p for p in problems), problems)

    def test_the_content_is_sound(self):
        self.assertEqual(validate.validate(), [])

    def test_relic_groups_follow_the_records(self):
        cases = [
            # a roll bonus outside the weapon group
            (3, [roll_life([6], roll=1)], "weapon relics differ"),
            # a weapon relic that no longer adds to the roll
            (44, [roll_life([], gain=life(money=1))], "weapon relics differ"),
            # an energy cost on a relic outside the gauge group
            (33, [exp_up("intel", 3, 1)], "gauge relics differ"),
            # a gauge relic whose records leave the gauges alone
            (21, [exp_up("body", 3)], "gauge relics differ"),
        ]
        for rid, records, words in cases:
            with self.subTest(relic=rid):
                self.set_relic(rid, records)
                self.assertFault(words)
                self.tearDown()

    def test_one_record_per_roll(self):
        self.set_relic(65, [roll_life([1], roll=2), roll_life([2], roll=1)])
        self.assertFault("two records can act on one roll")

    def test_spec_bound_records_of_different_specs_may_share_a_relic(self):
        self.set_relic(57, [exp_up("visual", 8, 2), exp_up("body", 8, 2)])
        self.assertEqual(validate.validate(), [])
        self.set_relic(57, [exp_up("visual", 8, 2), exp_up("visual", 1, 1, 6)])
        self.assertFault("two records can act on one roll")

    def test_faces_stay_on_the_dice_sheet(self):
        candies.CANDIES[7] = (7, "きなこ飴", [4, 4, 4, 4, 4, 13], "")
        self.assertFault("candy 7")

    def test_floor_one_has_no_weekend(self):
        masters.DECK["FloorTurn"] = [7, 28, 29, 36]
        self.assertFault("floor 1 must end before its first weekend day")

    def test_skills_name_existing_items(self):
        heroes.HEROES[0]["skills"][3][2].append(("RelicTake", {"Relic": [99]}))
        self.assertFault("relic 99")


if __name__ == "__main__":
    unittest.main()
