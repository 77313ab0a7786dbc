"""The layouts of the stage clear, the game over and the rank-up, each around its own origin."""

from kit.layout import *


def build_stage_clear():
    folder, end = "view/StageClear/", 2.2
    layout(folder + "StageClear.ccbi",
           layer(light(folder + "Rays.png", play=spin(end, 60) | pop(0.2, 0.4) | fade(0.2, None, 0.3, 200)),
                 node(kind="CCParticleSystemQuadForCCB", properties={"path": folder + "Sparkle.plist"},
                      play={"visible": [(0, False), (0.5, True)]}),
                 sprite(folder + "Stage.png", at=(0, 70), play=slide(0, 0.35, (-800, 70), (0, 70))),
                 sprite(folder + "Clear.png", at=(0, -50), play=stamp(0.4, 0.25)),
                 size=(0, 0)),
           timeline(duration=end))


def build_game_over():
    folder, end = "view/GameOver/", 3.2
    layout(folder + "GameOver.ccbi",
           # Dark enough that the battle behind the words and the skull recedes.
           layer(shade(play=fade(0, None, 1.2, 210), size=(2400, 2400), at=(-1200, -1200)),
                 sprite(folder + "Skull.png", at=(0, -60), play=fade(0.3, None, 1.2, 200)),
                 # Above the enemy, upright and turned alike; turned, its haze hides the turn count right under it.
                 sprite(folder + "GameOver.png", at=(0, 240),
                        play=fade(0, None, 1.5) | {"scale": [(0, 3), (1.5, 1, "bounceOut")],
                                                    "rotation": [(3.0, 0), (3.2, -20, "elasticOut")]}),
                 kind="game_over", size=(0, 0)),
           timeline(duration=end))


def build_rank_up():
    folder, end = "view/RankUp/", 1.4
    layout(folder + "RankUp.ccbi",
           layer(light(folder + "Rays.png", play=spin(end, 40) | pop(0, 0.4)),
                 sprite(folder + "RankUp.png", play=stamp(0.1, 0.3)),
                 size=(0, 0)),
           timeline(duration=end))
