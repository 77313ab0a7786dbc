"""The titles of the level-up windows: each pops in on "start" and fades on "End"."""

from kit.layout import *


def build():
    for folder in ("LevelUp", "SkillLvUp"):
        layout(f"view/{folder}/{folder}.ccbi",
               layer(light("view/LevelUp/Rays.png", at=CENTRE, opacity=0,
                           play={"start": fade(0.1, time=0.3, peak=180) | spin(0.6, 60), "End": fade_out(0, 0.25, peak=180)}),
                     sprite(f"view/{folder}/Title.png", at=centre(0, 40), opacity=0,
                            play={"start": pop(0, 0.4) | fade(0, time=0.2), "End": fade_out(0, 0.25)}),
                     kind="Layer"),
               timeline("start", 0.6), timeline("End", 0.3))
