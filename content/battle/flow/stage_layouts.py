"""The door between a screen and a battle, and the mark of a passed lesson."""

from kit.layout import *

OPEN = 600


def _leaf(side):
    """`side` is -1 for the left leaf and 1 for the right."""
    shut, aside = CENTRE, centre(side * OPEN)
    return sprite("view/Transition/Leaf.jpg", at=shut, anchor=(0 if side > 0 else 1, 0.5), flipX=side > 0,
                  play={"in": slide(0, 0.35, aside, shut, "in"), "out": slide(0.25, 0.65, shut, aside, "in")})


def build_transition():
    seal = light("view/Transition/Seal.png", at=CENTRE,
                 play={"in": fade(0.35) | zoom(0.35, 0.6, 0.4, 1), "out": fade_out(0, 0.3) | zoom(0, 0.3, 1, 1.8)})
    crest = sprite("view/Transition/Crest.png", at=CENTRE,
                   play={"in": stamp(0.25), "out": fade_out(0.05) | zoom(0, 0.25, 1, 1.5)})
    layout("view/Transition/Transition.ccbi", layer(_leaf(-1), _leaf(1), seal, crest),
           timeline("in", 0.65), timeline("out", 0.65))


def build_lesson_mark():
    wave = light("view/BattleTutorial/OKMarkWave.png", at=CENTRE, play=zoom(0.15, 0.7, 0.5, 1.8) | fade(0.15, 0.7))
    mark = sprite("view/BattleTutorial/OKMark.png", at=CENTRE, play=pop() | fade(0, 1.2))
    layout("view/BattleTutorial/Tutorial_OKMark.ccbi", layer(wave, mark), timeline(duration=1.2), autoplay=True)
