"""The layouts of skills. Each plays once around its origin, which the game puts on the target."""

from kit.layout import *

STRIKES = "view/SkillEffect/"
HEAL = "stateless/BattleEffect/Skill/"


def _impact(colour, at, start):
    """A pillar of light strikes and the colour's element bursts out of it, all within 0.6 seconds."""
    end = start + 0.6
    return group(
        light(f"#StrikeBeam{colour}.png", at=(0, 60), play=zoom(start, end, (1.8, 0.6), (0.2, 1.6)) | fade(start, end - 0.15, 0.06)),
        light(f"#StrikeRing{colour}.png", play=zoom(start, end, 0.2, 1.5) | fade(start, end, 0.15)),
        light(f"#StrikeBurst{colour}.png", play=zoom(start, end, 0.4, 1.4) | fade(start, end - 0.1, 0.08)),
        sprite(f"#StrikeElement{colour}.png", play=zoom(start, end, 0.4, 1.5) | fade(start + 0.05, end, 0.15)),
        at=at)


def build_strikes():
    for colour in range(1, 6):
        sheets = [f"{STRIKES}Strike{colour}.plist"]
        layout(f"{STRIKES}single{colour}.ccbi", node(_impact(colour, (0, 0), 0)), timeline(duration=0.6), sheets=sheets)

        seal = light(f"#StrikeSeal{colour}.png", play=zoom(0, 1, 1, 2.2) | spin(1, 90) | fade(0, 1, 0.25))
        places = (-220, 20), (220, 20), (-110, -30), (110, -30), (0, 30)
        impacts = [_impact(colour, at, 0.08 * i) for i, at in enumerate(places)]
        layout(f"{STRIKES}wide{colour}.ccbi", node(seal, *impacts), timeline(duration=1), sheets=sheets)


def build_heal():
    """A cure plays it once for each member, all at once, so the band is faint."""
    crosses = []
    for i, turn in enumerate((0, 3, 1, 4, 2, 0, 3, 1, 4)):
        x, start = 68 * (i - 4), 0.07 * turn
        crosses.append(sprite(HEAL + "HealCross.png", play=slide(start, start + 0.6, (x, 0), (x, 90)) | fade(start, start + 0.6, 0.15)))
    band = sprite(HEAL + "HealBand.png", play=fade(0, 0.9, 0.3, peak=110))
    layout(HEAL + "Heal.ccbi", node(band, *crosses), timeline(duration=0.9))
