"""The banner above the login bonus's board: its title springs in, and light turns behind it."""
from kit.layout import *


def build():
    layout("view/Startdashbonus/Startdashbonus.ccbi",
           layer(light("view/Startdashbonus/Rays.png", at=CENTRE, opacity=120, play={"IN": pop(0, 0.4), "LOOP": spin(12)}),
                 sprite("en/view/Startdashbonus/Title.png", kind="CCLocalizedSprite",
                        properties={"path": "view/Startdashbonus/Title.png"}, at=CENTRE,
                        play={"IN": stamp(0.1, 0.3)}),
                 kind="TotalLogin", size=(560, 160)),
           timeline("IN", 0.5, then="LOOP"), timeline("LOOP", 12, loop=True), autoplay="IN")
