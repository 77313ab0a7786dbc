"""The tower's effects: the mark of a new floor, the opening of the next, the clear of one and of all."""
from kit.layout import *

FOLDER = "view/DungeonView/Effect"


def build():
    layout(f"{FOLDER}/Tower_New.ccbi",
           node(sprite(f"{FOLDER}/TowerNew.png", at=(0, 0), play={"Default Timeline": sway("scale", 1.2, 1, 1.15)})),
           timeline("Default Timeline", 1.2, loop=True), autoplay="Default Timeline")
    layout(f"{FOLDER}/Tower_NextDungeon.ccbi",
           node(light(f"{FOLDER}/TowerBurst.png", at=(0, 75), opacity=0,
                      play={"Default Timeline": pop(0, 0.3, 1.6) | fade(0, 0.7, 0.15)})),
           timeline("Default Timeline", 0.8), autoplay="Default Timeline")
    layout(f"{FOLDER}/Tower_DungeonClear.ccbi",
           node(light(f"{FOLDER}/TowerBurst.png", at=(0, 0), opacity=0, play={"Default Timeline": pop(0, 0.3) | fade(0, 0.6, 0.1)}),
                sprite(f"{FOLDER}/TowerDefeat.png", at=(0, 0), opacity=0, play={"Default Timeline": stamp(0.6, 0.25)})),
           timeline("Default Timeline", 1.2), autoplay="Default Timeline")
    layout(f"{FOLDER}/Tower_DungeonAllClear.ccbi",
           node(light(f"{FOLDER}/TowerRays.png", at=(0, 0), opacity=0, play={"SHOW": fade(0, time=0.4, peak=200) | spin(8)}),
                sprite(f"{FOLDER}/TowerComplete.png", at=(0, 0), opacity=0, play={"SHOW": stamp(0.3, 0.3)})),
           timeline("SHOW", 8, loop=True))
