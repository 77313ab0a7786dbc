"""Checks that the words which name one screen in two places are the same in every language."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from home.shell import SHEETS  # noqa: E402
from kit.art import BLUE  # noqa: E402
from ui.headlines import HEADLINES  # noqa: E402

# Each button of the Grimoire tab's sheet, and the headline of the screen that it opens.
GRIMOIRE_SHEET = {
    "Party": "HlGrimoireEditParty",
    "Powerup": "HlGrimoirePowerup",
    "Evolution": "HlGrimoireEvolution",
    "Mana": "HlGrimoireReduce",
    "BookShelf": "HlGrimoireList",
    "Dictionary": "HlBookGrimoire",
    "SwordList": "HlWeapons",
    "Material": "HlItems",
}


class NamesTest(unittest.TestCase):
    def test_each_grimoire_sheet_button_carries_the_headline_of_the_screen_it_opens(self):
        self.assertEqual(set(GRIMOIRE_SHEET), set(SHEETS[BLUE]))
        for button, headline in GRIMOIRE_SHEET.items():
            with self.subTest(button=button):
                self.assertEqual(SHEETS[BLUE][button][1], HEADLINES[headline])


if __name__ == "__main__":
    unittest.main()
