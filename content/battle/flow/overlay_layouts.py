"""The opening banner, the boss's warning and the skill cut-ins."""

from kit.layout import *

# The tags by which the game finds the parts of a cut-in.
PICTURES, MESSAGE, MESSAGE_BOARD, NAME, TEXT = 1000, 3000, 3100, 3200, 3300


def _unfold(end):
    """A strip opens like an eye, and closes again."""
    return {"scale": [(0, (1, 0)), (0.15, (1, 1), "out"), (end - 0.15, (1, 1)), (end, (1, 0), "in")]}


def _sweep(start, end, source, rest, destination):
    """Rushes in, lingers, and rushes on."""
    return {"position": [(start, source), (start + 0.25, rest, "out"), (end - 0.25, rest), (end, destination, "in")]}


def build_stage_start():
    """Around its own origin. The band opens once the first word is on it and closes before the words rush off, so
    that it never stands empty."""
    folder, end = "view/StageStart/", 1.7
    band = {"scale": [(0, (1, 0)), (0.1, (1, 0)), (0.25, (1, 1), "out"), (end - 0.3, (1, 1)), (end - 0.15, (1, 0), "in")]}
    layout(folder + "StageStart.ccbi",
           layer(light(folder + "Circle.png", play=spin(end, 70) | zoom(0, 0.5, 0.5, 1) | fade(0, end, 0.3, 190)),
                 sprite(folder + "Band.png", play=band),
                 sprite(folder + "Battle.png", play=_sweep(0, end, (-850, 42), (-70, 42), (850, 42))),
                 sprite(folder + "Start.png", play=_sweep(0.15, end, (850, -40), (60, -40), (-850, -40))),
                 light(folder + "Gleam.png", rotation=90, play=fade(0.5, 0.9, 0.08) | {"scale": [(0.5, (2, 0.2)), (0.9, (0.2, 1.4), "out")]}),
                 kind="StageStart", size=(0, 0)),
           timeline(duration=end))


def build_boss():
    """The ground changes behind a white flash."""
    folder, flash, end = "view/Boss/", 1.7, 3.3

    def tape(y, direction):
        return sprite(folder + "Tape.png", play=slide(0, end, centre(-140 * direction, y), centre(140 * direction, y), "linear") | fade(0, end))

    alarm = {"opacity": [(0, 0), (0.25, 130), (0.55, 50), (0.85, 130), (1.15, 50), (1.45, 130), (flash, 60), (end, 0)]}
    warning = group(sprite(folder + "Skull.png", at=(0, 70)), sprite(folder + "Warning.png", at=(0, -70)), at=CENTRE,
                    play=stamp(0.15, 0.25, flash))
    layout("view/Boss.ccbi",
           layer(shade(play=fade(0, end, 0.3, 120)), shade("#a00018", play=alarm),
                 light(folder + "Circle.png", at=CENTRE, play=spin(end, -120) | zoom(0, flash, 0.7, 1.1) | fade(0.1, flash + 0.1)),
                 node(kind="CCParticleSystemQuadForCCB", at=centre(0, -120), properties={"path": folder + "Embers.plist"},
                      play={"visible": [(0, True), (end - 1.1, False)]}),
                 tape(250, 1), tape(-250, -1), warning,
                 sprite(folder + "BossBattle.png", at=centre(0, 20), play=stamp(flash + 0.1, 0.25, end)),
                 shade("#ffffff", play={"opacity": [(flash - 0.2, 0), (flash - 0.04, 255), (flash + 0.06, 255), (flash + 0.5, 0)]}),
                 kind="BossAnimationCCBLayer"),
           timeline(duration=end, callbacks=[(flash, "ChangeToBossMap")]), autoplay=True)


def _stage(band, y, direction, end):
    """The dimmed battle and the slanted strip that a creature rushes along."""
    rush = slide(0, end, (220 * direction, 0), (-220 * direction, 0), "linear")
    return (shade(play=fade(0, end, 0.15, 150)),
            node(sprite(band, play=rush), at=centre(0, y), rotation=-7 * direction, play=_unfold(end)))


def _creature(y, direction, end):
    """The game gives each of these sprites the creature's picture: two after-images, itself, and a flash."""
    def copy(**keys):
        return node(kind="Sprite", **keys)

    echoes = [copy(blend="add", play=slide(0.2, 0.7, (0, 0), (-step * direction, 0)) | fade(0.2, 0.8, 0.1, 110)) for step in (70, 140)]
    return node(*echoes, copy(), copy(blend="add", play=fade(0.3, 0.7, 0.1)), tag=PICTURES,
                play=_sweep(0.05, end, centre(-850 * direction, y - 100), centre(0, y), centre(850 * direction, y + 100))
                | zoom(0.3, end, 1.1, 1.25, "linear"))


def build_member_cut_in():
    end = 1.3
    layout("view/CutIn.ccbi",
           layer(*_stage("view/CutIn/Band.jpg", 0, 1, end),
                 light("view/CutIn/Circle.png", at=CENTRE, play=spin(end, 120) | pop(0.15) | fade(0.15, end)),
                 _creature(10, 1, end),
                 sprite("view/CutIn/Skill.png", at=centre(160, -170), rotation=-7, play=stamp(0.3, 0.2, end)),
                 kind="SkillCutInCCBLayer"),
           timeline(duration=end), autoplay=True)


def _message(y, width, end):
    """Everything hangs from the top of the box. Without a width the lines do not wrap, and the game widens the board."""
    top, wrap = (0.5, 1), {"box": (width - 60, 0)} if width else {}
    return group(nine_slice("view/CutIn/Message.png", (width or 600, 112), anchor=top, tag=MESSAGE_BOARD),
                 text(size=32, at=(0, -14), anchor=top, color="#ffe08f", tag=NAME, **wrap),
                 text(size=24, at=(0, -60), anchor=top, tag=TEXT, **wrap),
                 at=centre(0, y), tag=MESSAGE, play=fade(0.2, end, 0.15))


def build_enemy_cut_ins():
    end = 2
    for letter, y, message_y, width in (("P", 110, -150, 590), ("L", 70, -185, 0)):
        layout(f"view/CutInEnemy_{letter}.ccbi",
               layer(*_stage("view/CutIn/BandEnemy.jpg", y, -1, end), _creature(y + 10, -1, end), _message(message_y, width, end),
                     kind="SkillCutInCCBLayer"),
               timeline(duration=end), autoplay=True)
