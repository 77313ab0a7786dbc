"""The hints around the block queue, and the rainbow cut-in. Each is laid out around its own origin."""

from kit.layout import *

EFFECTS = "view/BattleEffect/"


def build_arrow():
    """Chevrons that rise from the queue: a tap throws the blocks up. They keep low, under the enemies of a landscape."""
    def chevron(x):
        rise = slide(0, 1.2, (x, -24), (x, -12)) | fade(0, 1.2, 0.35)
        return sprite(EFFECTS + "SlashChance/Chevron.png", at=(x, 0), opacity=0, play={"LOOP": rise})

    layout(EFFECTS + "SlashChance/SlashChance.ccbi", group(*map(chevron, (-70, 0, 70))),
           timeline("IN", 0.3, then="LOOP"), timeline("LOOP", 1.4, loop=True), timeline("OUT", 0.1))


def build_critical_banner():
    folder = EFFECTS + "SlashBall/"
    opening = {"scale": [(0, (1, 0)), (0.25, (1, 1), "backOut")]}
    closing = {"scale": [(0, (1, 1)), (0.2, (1, 0), "in")]}
    glint = light(folder + "Glint.png", rotation=20, opacity=0, play={"LOOP": slide(0, 0.8, (-280, 0), (280, 0), "inOut") | fade(0, 0.8)})
    layout(folder + "SlashBall.ccbi", group(sprite(folder + "Banner.png", play={"IN": opening, "OUT": closing}), glint),
           timeline("IN", 0.25, then="LOOP"), timeline("LOOP", 1.2, loop=True), timeline("OUT", 0.2))


def build_rainbow():
    """The bow and the second word arrive with the cut-in's sounds."""
    folder, end = EFFECTS + "Cutin/LuckyRainbow/", 1.6
    layout(folder + "LuckyRainbow.ccbi",
           node(shade(at=(-600, -600), size=(1200, 1200), play=fade(0, end, peak=150)),
                light(folder + "Rays.png", scale=2.4, play=spin(end, 50) | fade(0.1, end, peak=120)),
                sprite(folder + "Bow.png", at=(0, -70), anchor=(0.5, 0), play=pop(0.07) | fade(0.07, end)),
                emitter(folder + "Glitter.plist"),
                sprite(folder + "Lucky.png", at=(0, 50), play=pop(0.13) | fade(0.13, end)),
                sprite(folder + "Rainbow.png", at=(0, -60), play=stamp(0.47, 0.2, end))),
           timeline(duration=end), autoplay=True)
