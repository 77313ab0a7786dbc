"""The layouts of the party: a member's ready skill, the life saving, and the critical gauge."""

from kit.layout import *

GAUGE = "view/BattleEffect/SlashCounter/"
#: The gauge's three files play the same timelines together.
GAUGE_TIMELINES = (timeline("COUNT", 0.25, then="_LOOP"), timeline("EVENT", 0.6, then="_LOOP"), timeline("_LOOP", 1.2, loop=True),
                   timeline("TAP_START", 0.1), timeline("TAP_END", 0.3))


def build_skill_charge():
    folder = "view/BattleEffect/SkillCharge/"
    layout(folder + "SkillCharge.ccbi",
           node(light(folder + "Wave.png", opacity=0, play={"READY": zoom(0, 0.5, 0.3, 1.2) | fade_out(0.1, 0.4)}),
                sprite(folder + "Ready.png", at=(33, 34), play={"READY": pop(0.1), "LOOP": sway("scale", 1, 1, 1.08)}),
                light(folder + "Glint.png", at=(44, 44), scale=0, play={"LOOP": sway("scale", 0.6, 0, 1) | spin(0.6, 90)})),
           timeline("READY", 0.6), timeline("LOOP", 1))


def build_life_saving():
    folder = "stateless/BattleEffect/Skill/"
    layout(folder + "Guts.ccbi",
           node(light(folder + "GutsRays.png", at=(0, 70), play=fade(0.1, 1.2) | spin(1.2, 70)),
                sprite(folder + "GutsShield.png", at=(0, 70), play=stamp(end=1.2))),
           timeline(duration=1.2))


def _counter(name, bar_y, trigger):
    """`trigger` is the size of the tap target. It stays at its parent's origin, where the game expects it."""
    beat = {"COUNT": zoom(0, 0.25, 1.15, 1), "EVENT": zoom(0, 0.5, 1.6, 1, "bounceOut"), "_LOOP": sway("scale", 1.2, 1, 1.05),
            "TAP_START": zoom(0, 0.1, 1, 0.88), "TAP_END": zoom(0, 0.3, 1.25, 1)}
    dial = group(*(sprite(GAUGE + f"Level{level}.png", member=f"m_pBGLv{level}") for level in range(1, 5)),
                 bitmap_text(GAUGE + "Level.fnt", "0", member="m_pCriticalCounter"),
                 bitmap_text(GAUGE + "Level.fnt", "0", member="m_pCriticalCounter_Light", opacity=0,
                             play={"COUNT": zoom(0, 0.25, 1, 1.5) | fade_out(0, 0.25, 160),
                                   "EVENT": zoom(0, 0.5, 1, 2.6) | fade_out(0, 0.5)}),
                 play=beat)
    bar = group(sprite(GAUGE + "Trough.png"), sprite(GAUGE + "Bar.png", member="m_pGauge", anchor=(0, 0.5), at=(-69, 0)),
                sprite(GAUGE + "Marks.png"), at=(0, bar_y))
    halo = light(GAUGE + "Rays.png", opacity=0, play={"EVENT": fade(0, time=0.1) | spin(0.6, 60), "COUNT": fade(0, time=0.01),
                                                     "_LOOP": sway("opacity", 1.2, 255, 150) | spin(1.2, 60)})
    target = node(layer(member="m_pTrigger", size=(trigger, trigger)), at=(-trigger / 2, -trigger / 2))
    layout(GAUGE + name, layer(halo, dial, bar, target, kind="CriticalCountFont", size=(0, 0)), *GAUGE_TIMELINES)


def build_critical_gauge():
    _counter("SlashCounter_PL.ccbi", bar_y=-52, trigger=124)
    _counter("SlashCounter_LS.ccbi", bar_y=-62, trigger=150)
    layout(GAUGE + "Touch.ccbi",
           layer(light(GAUGE + "Wave.png", opacity=0, play={"EVENT": zoom(0, 0.6, 0.4, 1.8) | fade_out(0.1, 0.5),
                                                           "_LOOP": zoom(0, 0.9, 0.6, 1.1) | fade(0, 0.9, 0.2, 200)}),
                 sprite(GAUGE + "Tap.png", at=(44, -12),
                        play={"EVENT": pop(0.2), "_LOOP": sway("position", 1.2, (44, -12), (50, -22)), "TAP_START": zoom(0, 0.1, 1, 0.85)}),
                 kind="CriticalCountFont", size=(0, 0)),
           *GAUGE_TIMELINES)
