"""The pictures of the board's abandoned designs: the card grid, the selector of marks and the old cutting lesson."""

from kit.art import *
from kit.layout import item, layer, layout, menu, node, timeline

BATTLE, EFFECTS, LESSON = "stateless/Battle/", "stateless/BattleEffect/", "view/BattleTutorial/"


def build_cards():
    sheet(BATTLE + "BattleCard.plist",
          {f"BattleCard{colour}.png": emblem(ELEMENT_ICONS[colour], 100, ELEMENTS[colour], square=True) for colour in range(1, 6)})
    rings = {"Red": RED, "Blue": BLUE, "Green": GREEN, "Yellow": YELLOW, "Purple": PURPLE, "Hart": PINK, "Skill": IVORY}
    sheet(BATTLE + "BlockVanishEffect.plist", {f"VanishEffect{word}.png": shockwave(100, colour) for word, colour in rings.items()})
    for name, colour in (("CardchangeGirl", GOLD), ("CardchangeEnemy", PURPLE)):
        sheet(f"{BATTLE}{name}.plist", {f"{name}{frame}.png": burst(128, colour, frame / 5) for frame in range(1, 5)})
    icon("refresh", 80).save(BATTLE + "TargetReverse.png")
    icon("target", 80).save(BATTLE + "TargetReplace.png")


def build_card_particles():
    for colour, word in enumerate(("Red", "Blue", "Green", "White", "Black"), 1):
        particles(f"{EFFECTS}{word}Sparkle.plist", "burst", ELEMENTS[colour], maxParticles=16)
        particles(f"{EFFECTS}{word}Ball.plist", "trail", ELEMENTS[colour])


def build_mark():
    Picture(72).solid(circle(36, 36, 32), IVORY).save("battle/texture/SelectorIcon.png")


def build_lesson():
    """The timeline waits for Continue, and ends the lesson by itself if the player then does nothing."""
    glow(160, GOLD).put(icon("hand", 84)).save(LESSON + "asset/holdPoint.png")
    round_button("cross", colour=RED).save(LESSON + "asset/Close.png")
    round_button("play", colour=GREEN).save(LESSON + "asset/Continue.png")
    buttons = menu(item(LESSON + "asset/Close.png", "OnTapClose:", at=("100%-60", "100%-60")),
                   item(LESSON + "asset/Continue.png", "OnTapContinue:", at=("100%-60", 60)))
    caption = node(kind="MultiLangLabel", at=("50%", "80%"), fontSize=30,
                   properties={"TextRef": "TUTORIAL_BATTLE_SLASH_BLOCKS"})
    layout(LESSON + "TutorialBlock.ccbi", layer(buttons, caption, kind="TutorialLayer"),
           timeline(duration=7, callbacks=[(0.5, "PauseAnimation:"), (6.5, "CloseScene:")]), autoplay=True)
