"""The flash of a break, and the headlines that cuts earn."""

from kit.layout import *

EFFECTS = "view/BattleEffect/"


def build():
    layout("view/BlockBreak.ccbi",
           layer(shade("#ffffff", 0, size=(150, 150), at=(-75, -75), rotation=45, member="m_pColorLayer",
                       play=fade_out(0, 0.1, 150) | zoom(0, 0.1, 0.3, 1)),
                 light(EFFECTS + "Flare_red.png", member="m_pFlareSprite", play=zoom(0, 0.4, 0.4, 1.3) | fade_out(0.1, 0.35) | spin(0.5, 40)),
                 light(EFFECTS + "BreakRing.png", play=zoom(0, 0.35, 0.2, 1.4) | fade_out(0.05, 0.3)),
                 kind="BlockBreakLayer", size=(0, 0)),
           timeline(duration=0.5), autoplay=True)

    for name in [f"ColorChain_{colour}" for colour in range(1, 9)] + ["RainbowSlash", "StraightSlash"]:
        picture = f"BattleTitles/{name}.png"
        words = sprite("en/" + picture, kind="CCLocalizedSprite", properties={"path": picture},
                       play=slide(0, 0.2, (540, 0), (100, 0), "backOut") | fade(0, 1.4, 0.15))
        layout(f"{EFFECTS}Titles/{name}.ccbi", node(words), timeline(duration=1.4), autoplay=True)
