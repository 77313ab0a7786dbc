"""The card of a premium gacha's line-up: its transition, and the placeholder frames of the sword gachas."""

from kit import layout as scene
from kit.art import *

FRAME_COLOURS = {"": GOLD, "_blue": BLUE, "_red": RED, "_green": GREEN, "_white": IVORY, "_black": IRON}


def build_pictures():
    glow(300, WHITE).save("view/SummonPage/SwapGlow.png")
    shockwave(320, GOLD.light).save("view/SummonPage/SwapRing.png")
    panel(210, 280, NIGHT.mixed(PURPLE, 0.3), None, radius=14).save("stateless/Gacha/bgi_thum_base.png")
    for suffix, colour in FRAME_COLOURS.items():
        panel(600, 626, NIGHT, colour, radius=18, ornate=True).put(icon("swords", 160, colour).faded(0.5), 300, 330).save(
            f"dummy/premium_frame{suffix}.png")


def build_layout():
    # The card swaps its grimoire at the height of the flash.
    swap = 0.3
    scene.layout(
        "view/SummonPage/Monster_Transition.ccbi",
        scene.node(
            scene.light("view/SummonPage/SwapRing.png", opacity=0, play={"START": {
                "opacity": [(0, 0), (swap - 0.1, 255), (swap + 0.3, 0)], "scale": [(0, 0.2), (swap + 0.3, 1.4, "out")]}}),
            scene.light("view/SummonPage/SwapGlow.png", opacity=0, play={"START": {
                "opacity": [(0, 0), (swap, 255), (swap + 0.3, 0)], "scale": [(0, 0.3), (swap, 1.1, "out"), (swap + 0.3, 0.6)]}}),
            kind="SwapAnimationFrameIn"),
        scene.timeline("START", 0.7, callbacks=[(swap, "SwapTiming")]))
