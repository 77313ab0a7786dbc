"""The sound effects. The tuned ones keep to the pentatonic scale of C, so that they agree with each other."""

from kit.sound import (bell, cymbal, harp, hertz, hiss, horn, lute, mixdown, reverberated, run, save_sound, shaped,
                       strings, thump, timpani, trimmed, wave, wood)

SCALE = "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6".split()
QUIET, NORMAL, LOUD = 0.2, 0.36, 0.5
# The n-th block broken after a shot plays the effect numbered n + 4; the numbers missing here have other uses.
CUT_NUMBERS = (5, 6, 7, 8, 9, 12, 13, 15)


def together(*sounds):
    return mixdown(*((0, sound) for sound in sounds))


def swish(pitch, to, length):
    return shaped(hiss(pitch, length, to), length * 0.35, 1.5 / length, length * 0.5)


def impact(pitch=150, length=0.3):
    return together(thump(pitch, length), shaped(hiss(pitch * 12, length, pitch * 3, 1.2), 0.001, 5 / length))


def glide(pitch, to, length, **timbre):
    return shaped(wave(pitch, length, to, **timbre), 0.01, 1 / length, length * 0.4)


def glitter(notes="C7 G6 E7 A6 G7", step=0.045):
    return run(bell, notes, step) * 0.3


def cut(note):
    return mixdown((0, swish(5000, 1800, 0.09)), (0.02, bell(hertz(note))), (0.02, impact(240, 0.09) * 0.5))


def slow_time():
    """Lasts while the player cuts: a held breath with a clock ticking in it."""
    ticks = [(0.5 * i, wood(hertz("A5" if i % 2 else "E6")) * 0.35) for i in range(1, 12)]
    return mixdown((0, swish(2400, 300, 0.6)), (0, run(strings, "A3 E4 B4", 0, 6) * 0.12), *ticks)


def interface():
    return {
        "TapSE1": (QUIET, mixdown((0, wood(hertz("G5"))), (0.035, wood(hertz("D6")) * 0.7))),
        "ChangeManaSE": (QUIET, run(bell, "G6 E6 C7", 0.05)),
        "LevelUpSE": (NORMAL, mixdown((0, run(harp, "C5 E5 G5 C6 E6")), (0.3, run(bell, "G6 C7", 0.02)))),
        "PowerUpSE2": (NORMAL, mixdown((0, glide(260, 1050, 0.4, partials=(1, 0.3))), (0.32, run(bell, "C6 E6 G6", 0.03)))),
        "DropGrimoireSE": (NORMAL, mixdown((0, thump(300, 0.1)), (0.02, run(wood, "E5 A5", 0.07)))),
        "DropRareGrimoireSE": (NORMAL, mixdown((0, thump(300, 0.1)), (0.02, run(bell, "E5 A5 D6 E6 A6")), (0.3, glitter()))),
        "Summoned": (LOUD, mixdown((0, swish(400, 5000, 0.5)), (0.35, run(horn, "C4 G4 C5 E5", 0, 0.9) * 0.3),
                                   (0.35, timpani(hertz("C2"))), (0.35, cymbal()), (0.45, glitter(step=0.1)))),
        **{f"ChainSE{n:02}": (QUIET, together(bell(hertz(note)), wood(hertz(note) / 2))) for n, note in enumerate(SCALE, 1)},
    }


def battle():
    hit = impact(170, 0.22)
    return {
        "EDGE_SE01": (QUIET, run(wood, "C5 D5 E5", 0.035)),  # the selector is dragged
        "EDGE_SE02": (QUIET, wood(hertz("A5"))),  # the selector is touched
        "EDGE_SE03": (NORMAL, together(thump(220, 0.14), swish(500, 2600, 0.28))),  # blocks are shot
        "EDGE_SE04": (QUIET, slow_time()),
        **{f"EDGE_SE{n:02}": (NORMAL, cut(note)) for n, note in zip(CUT_NUMBERS, SCALE[2:])},
        "EDGE_SE10": (NORMAL, mixdown((0, swish(1200, 6500, 0.22)), (0.1, glitter("E7 A7", 0.02)))),  # the blade is drawn
        "EDGE_SE11": (NORMAL, together(impact(260, 0.14) * 0.7, glitter("G6 D7 A6 E7", 0.025))),  # a block bursts
        "EDGE_SE13_L": (NORMAL, mixdown((0, lute(hertz("Eb3"), 0.03)), (0.1, lute(hertz("A2"))), (0, thump(160, 0.1)))),  # refused
        "EDGE_SE14": (NORMAL, together(glide(200, 800, 0.55, partials=(1, 0.4, 0.2), vibrato=0.03, vibrato_rate=22), swish(600, 4000, 0.55))),  # charging
        "EDGE_SE16": (QUIET, together(swish(3600, 900, 0.22), glide(1300, 450, 0.18) * 0.3)),  # an attack flies
        "EDGE_SE17": (NORMAL, hit),
        "EDGE_SE17_L": (LOUD, mixdown((0, hit), (0.03, impact(110, 0.4)))),  # an enemy is hit
        "EDGE_SE18": (NORMAL, run(harp, "E5 A5 E6", 0.045)),  # a heart block bursts
        "EDGE_SE19": (NORMAL, mixdown((0, run(harp, "G5 C6 E6 G6", 0.07)), (0.2, glitter()))),  # recovery
        "EDGE_SE20": (NORMAL, together(timpani(hertz("G2")), swish(700, 4500, 0.35), run(horn, "G4 D5", 0, 0.2) * 0.3)),  # attack on all
        "EDGE_SE21": (LOUD, together(impact(105, 0.42), glide(190, 70, 0.2, partials=(1, 0.6, 0.5, 0.3)) * 0.4)),  # the party is hit
        "EDGE_SE22": (QUIET, run(wood, "E6 E6", 0.07)),  # a target is chosen
        "EDGE_SE24": (LOUD, mixdown((0, swish(7000, 1500, 0.16)), (0.06, run(bell, "A5 E6 A6", 0.015) * 0.6), (0.06, hit))),  # a straight cut
        "EDGE_SE25": (LOUD, mixdown((0, swish(500, 6000, 0.3)), (0.22, run(horn, "A3 E4 A4", 0, 0.35) * 0.3), (0.22, cymbal(0.9)), (0.25, glitter()))),  # a cut-in
        "EDGE_SE26": (LOUD, together(impact(80, 1.3), shaped(hiss(140, 1.8), 0.1, 1.5, 0.5))),  # a tower falls
        "EDGE_SE27": (NORMAL, together(run(bell, " ".join(SCALE), 0.04) * 0.4, swish(1500, 7000, 0.5))),  # the rainbow
        "BattleVelqCom": (LOUD, mixdown((0, run(horn, "G4 C5 G5", 0.07, 0.14) * 0.6), (0.14, cymbal(0.7)), (0.14, glitter()))),  # a critical combo
    }


def skills():
    def strike(prelude):
        return mixdown((0, prelude), (0.35, impact(120, 0.55)))

    bubbles = mixdown(*((0.05 * i, glide(pitch, pitch * 2, 0.07)) for i, pitch in enumerate((420, 610, 350, 720, 500, 830, 560))))
    crackle = shaped(hiss(3200, 0.45, width=1.2) * (wave(31, 0.45, 47) > 0), decay=3)
    return {
        "SkillDmgColor1SE": (LOUD, strike(swish(250, 1100, 0.8) * 1.5)),
        "SkillDmgColor2SE": (LOUD, strike(together(bubbles * 0.5, swish(2200, 700, 0.7)))),
        "SkillDmgColor3SE": (LOUD, strike(together(swish(700, 3200, 0.4), run(lute, "A4 D5 E5 A5") * 0.4))),
        "SkillDmgColor4SE": (LOUD, strike(together(crackle, glitter()))),
        "SkillDmgColor5SE": (LOUD, strike(glide(330, 55, 0.9, partials=(1, 0.5, 0.4), vibrato=0.06, vibrato_rate=13) * 0.6)),
        "SkillHpHealingSE": (NORMAL, together(run(harp, "C5 E5 G5 A5 C6 E6 G6", 0.08), run(strings, "C5 G5", 0, 0.8) * 0.25)),
        "SkillParalyzeSE": (NORMAL, together(crackle, glide(110, 130, 0.45, partials=(0.3,) * 8) * 0.3)),
        "SkillAttackUpSE": (NORMAL, together(run(horn, "D4 A4 D5 A5", 0.08, 0.16), swish(500, 3500, 0.45))),
        "SkillDefenceUpSE": (NORMAL, mixdown((0, glide(200, 400, 0.2)), (0.15, run(bell, "G4 D5 G5", 0.01, 0.5)))),
        "ReverseByMonsterSE": (NORMAL, together(glide(620, 170, 0.55, partials=(1, 0, 0.3), vibrato=0.12, vibrato_rate=11), bubbles * 0.25)),
    }


def _save(effects, folder="sounds"):
    for name, (peak, sound) in effects.items():
        save_sound(f"{folder}/{name}.ogg", trimmed(reverberated(sound, 0.6, 0.16)), peak)


def build_interface():
    _save(interface() | skills())


def build_battle():
    effects = battle()
    _save(effects)
    # The title's layout has its own copies of two of them.
    _save({name: effects[name] for name in ("EDGE_SE10", "EDGE_SE16")}, "view/sounds")
