"""The layouts of the first battle's lessons. A lesson layout's root is a "TutorialLayer", which closes when its timeline
ends; "AttachNode"s move onto the battle's controls by name, and "MultiLangLabel"s show the lessons' words."""

from kit.layout import *

FOLDER = "view/BattleTutorial/"
ASSETS = FOLDER + "asset/"
SHOW = 2.6


def _finger(dx=0, dy=0):
    """A finger that taps, again and again, on the point it stands on."""
    return sprite(ASSETS + "Finger.png", at=(dx + 40, dy + 44), anchor=(0.2, 0.9),
                  play={"position": [(0, (dx + 40, dy + 44)), (0.3, (dx + 30, dy + 14), "in"), (0.6, (dx + 40, dy + 44), "out"),
                                     (0.9, (dx + 30, dy + 14), "in"), (1.2, (dx + 40, dy + 44), "out"),
                                     (1.5, (dx + 30, dy + 14), "in"), (1.8, (dx + 40, dy + 44), "out")]} | fade(0, SHOW))


def _ring():
    return light(ASSETS + "Ring.png", play=zoom(0, 0.4, 0.3, 1) | fade(0, SHOW))


def _caption(reference=None, at=("50%", "30%")):
    children = [sprite(ASSETS + "Caption.png", play=fade(0, SHOW))]
    if reference:
        children.append(node(kind="MultiLangLabel", fontSize=30, properties={"TextRef": reference}, play=fade(0, SHOW)))
    return group(*children, at=at)


def _pointing(target, *extra, dx=0, dy=0):
    return node(_ring(), _finger(dx, dy), *extra, kind="AttachNode", properties={"AttachTarget": target})


def _lesson(file, *children, duration=SHOW, landscape_file=None):
    for path in (file, landscape_file) if landscape_file else (file,):
        layout(FOLDER + path, layer(*children, kind="TutorialLayer"), timeline(duration=duration), autoplay=True)


def build_pointers():
    _lesson("Tutorial_Intro.ccbi", _pointing("Button_Go"), _caption())
    _lesson("Tutorial_TimeBar.ccbi", _pointing("TimerPoint", dy=-30), _caption("TUTORIAL_BATTLE_SLASH_TIMER", ("50%", "70%")))
    _lesson("Tutorial_Slash04_PT.ccbi", _caption("TUTORIAL_BATTLE_SLASH_BLOCKS", ("50%", "72%")),
            landscape_file="Tutorial_Slash04_LS.ccbi")
    _lesson("Tutorial_BlockSelect.ccbi",
            node(sprite(ASSETS + "Swipe.png", play={"position": [(0, (-80, 0)), (1.3, (80, 0)), (2.6, (-80, 0))]} | fade(0, SHOW)),
                 kind="AttachNode", properties={"AttachTarget": "Button_Go"}), _caption())
    _lesson("Tutorial_Element.ccbi",
            group(*(sprite(ASSETS + f"Element{number}.png", at=(x, 0), play=pop(0.3 * i) | fade(0, SHOW))
                    for i, (number, x) in enumerate(((1, -120), (3, 0), (2, 120)))), at=("50%", "72%")),
            duration=3)
    _lesson("Tutorial_PointerPlayer.ccbi", _pointing("PlayerIcon0", dy=-120))
    _lesson("Tutorial_PointerSkillDialogOK.ccbi", _pointing("SkillDialogOK"))
    _lesson("Tutorial_PointerCC_PT.ccbi", _pointing("TargetCCCounter"), landscape_file="Tutorial_PointerCC_LS.ccbi")
    _lesson("Tutorial_BlockFrameSelect.ccbi",
            node(sprite(ASSETS + "Heart.png", play=pop() | sway("scale", 1.3, 1, 1.2)), _ring(),
                 kind="AttachNode", properties={"AttachTarget": "Button_Go"}), _caption())
    _lesson("Tutorial_PointerTapCC_PT.ccbi", _pointing("TargetCCCounter"), landscape_file="Tutorial_PointerTapCC_LS.ccbi")
    _lesson("Tutorial_PointerTarget.ccbi",
            node(light(ASSETS + "Target.png", play=pop() | spin(SHOW, 180)), kind="AttachNode",
                 properties={"AttachTarget": "TargetPoint0"}))


def build_block_lessons():
    for file, reference in (("Tutorial_CrossBlock.ccbi", "TUTORIAL_BATTLE_CROSS"), ("Tutorial_Oneway.ccbi", "TUTORIAL_BATTLE_ONEWAY"),
                            ("Tutorial_ColorChain.ccbi", None), ("Tutorial_Straight.ccbi", None),
                            ("Tutorial_Rainbow.ccbi", "TUTORIAL_BATTLE_RAINBOW"), ("Tutorial_TimeBlock.ccbi", "TUTORIAL_BATTLE_TIME_WARP"),
                            ("Tutorial_FreeBlock.ccbi", "TUTORIAL_BATTLE_FREE"), ("Tutorial_MultiSlash.ccbi", "TUTORIAL_BATTLE_MULTISLASH")):
        _lesson(file, node(_caption(reference, ("0", "0")), kind="AttachNode", properties={"AttachTarget": "TTScreenCenter"}))


def build_hold_markers():
    words = sprite("en/Text/Tutorial/Hold.png", kind="CCLocalizedSprite", properties={"path": "Text/Tutorial/Hold.png"},
                   at=(0, -80))
    line = sprite(ASSETS + "HoldLine.png", at=(0, -150),
                  play={"ACTIVE": {"color": [(0, "#ffffff")]}, "DISABLE": {"color": [(0, "#808080")]},
                        "HOLD": {"color": [(0, "#ffe080")]}})
    frame = sprite(ASSETS + "HoldFrame.png",
                   play={"IN": fade(0, None, 0.3), "ACTIVE": {"opacity": [(0, 255)]}, "DISABLE": {"opacity": [(0, 110)]},
                         "HOLD": {"opacity": [(0, 255)], "scale": [(0, 1), (0.3, 1.04, "out")]},
                         "END": fade_out(0, 0.4)})
    layout(FOLDER + "Tutorial_HoldFrame.ccbi", node(frame, line, size=(0, 0)),
           timeline("IN", 0.3), timeline("ACTIVE", 0.2), timeline("DISABLE", 0.2), timeline("HOLD", 0.3), timeline("END", 0.4))

    target = sprite(ASSETS + "TouchTarget.png",
                    play={"IN": pop(), "HOLD": sway("scale", 0.8, 1, 0.85), "RELEASE": pop(0, 0.2), "END": fade_out(0, 0.3)})
    layout(FOLDER + "Tutorial_TouchTarget.ccbi", node(target, words, size=(0, 0)),
           timeline("IN", 0.35), timeline("HOLD", 0.8, loop=True), timeline("RELEASE", 0.2), timeline("END", 0.3))

    timer = node(sprite(ASSETS + "TimerBoard.png"), text("3:00", 46, member="m_pTimerText", color="#ffe9a8"),
                 kind="CCBITimer", size=(0, 0))
    layout(FOLDER + "Tutorial_Timer.ccbi", timer)


def build_swipe_hint():
    hint = sprite(ASSETS + "Swipe.png", play={"position": [(0, (-70, 0)), (0.9, (70, 0), "inOut")]} | fade(0, 0.9, 0.15))
    layout(FOLDER + "Tutorial_Swipe.ccbi", node(hint, size=(0, 0)), timeline(duration=1.1, loop=True), autoplay=True)
