"""The flash of a break, and the headlines that cuts earn."""

from kit.layout import *

EFFECTS = "view/BattleEffect/"


def build():
    layout("view/BlockBreak.ccbi",
           layer(shade("#ffffff", 0, size=(90, 90), at=(-45, -45), rotation=45, member="m_pColorLayer",
                       play=fade_out(0, 0.1, 150) | zoom(0, 0.1, 0.3, 1)),
                 light(EFFECTS + "Flare_red.png", member="m_pFlareSprite", play=zoom(0, 0.35, 0.3, 1) | fade_out(0.05, 0.3, 220) | spin(0.5, 40)),
                 light(EFFECTS + "BreakRing.png", play=zoom(0, 0.3, 0.2, 1.2) | fade_out(0, 0.3, 180)),
                 kind="BlockBreakLayer", size=(0, 0)),
           timeline(duration=0.5), autoplay=True)

    for name in [f"ColorChain_{colour}" for colour in range(1, 9)] + ["RainbowSlash", "StraightSlash"]:
        picture = f"BattleTitles/{name}.png"
        words = sprite("en/" + picture, kind="CCLocalizedSprite", properties={"path": picture},
                       play=slide(0, 0.2, (540, 0), (100, 0), "backOut") | fade(0, 1.4, 0.15))
        layout(f"{EFFECTS}Titles/{name}.ccbi", node(words), timeline(duration=1.4), autoplay=True)
