"""The pictures and words of the first battle's lessons, and the finger that points out controls everywhere."""

from kit.art import *
from kit.texts import texts

ASSETS = "view/BattleTutorial/asset/"


def _finger(press):
    """A hand with its finger pointing down to the lower left, pressed a little further in later frames."""
    picture = Picture(96, 112)
    picture.put(icon("hand", 84, IVORY).rotated(150 + press * 4), 52, 58 - press * 3)
    return picture.shadowed()


def build_finger():
    for frame, press in zip((1, 2, 3, 4, 5, 7), (0, 1, 2, 3, 2, 1)):
        _finger(press).save(f"stateless/Tutorial/FingerPointer{frame}.png")
    panel(607, 240, ornate=True).save("stateless/Tutorial/TalkBackground2.png")


def build_lesson_pictures():
    _finger(0).save(ASSETS + "Finger.png")
    Picture(64, 64).solid(polygon((8, 10), (60, 32), (8, 54), (20, 32)), RED).save(ASSETS + "arrowHead.png")
    Picture(32, 32, radial(WHITE, (0.6, rgba(WHITE, 0.6)), rgba(WHITE, 0))).save(ASSETS + "arrowTail.png")
    ring = Picture(160, 160).stroke(circle(80, 80, 66), GOLD.light, 8).glowing(GOLD, 8)
    ring.save(ASSETS + "Ring.png")
    band(560, 90).save(ASSETS + "Caption.png")
    frame(560, 300, trim=GOLD, thickness=6).save(ASSETS + "HoldFrame.png")
    Picture(560, 12).fill(rect(0, 2, 560, 8), rgba(GOLD.light, 0.9)).save(ASSETS + "HoldLine.png")
    emblem("hand", 110, BLUE).save(ASSETS + "TouchTarget.png")
    panel(220, 90, ornate=True).save(ASSETS + "TimerBoard.png")
    icon("double_right", 120, IVORY, glow=GOLD).save(ASSETS + "Swipe.png")
    icon("heart", 90, PINK, glow=PINK).save(ASSETS + "Heart.png")
    icon("target", 120, RED, glow=RED).save(ASSETS + "Target.png")
    localized("Text/Tutorial/Hold.png", ("押さえて！", "Hold!", "누르기!", "按住！"), label, 34, IVORY, outline=NIGHT)
    localized("Text/Tutorial/Cut.png", ("斬って！", "Cut!", "베기!", "斬！"), label, 34, IVORY, outline=NIGHT)
    for number in (1, 2, 3):
        emblem(ELEMENT_ICONS[number], 84, ELEMENTS[number]).save(ASSETS + f"Element{number}.png")


def build_texts():
    texts(
        TUTORIAL_REPEAT=("もう一度、最初の練習をしますか？", "Practise the first lessons again?",
                         "처음 연습을 한 번 더 할까요?", "要再練習一次最初的課程嗎？"),
        TUTORIAL_BATTLE_HOLD_BLOCKS=("押さえたまま3秒！", "Hold for 3 seconds!", "3초 동안 누르고 있기!", "按住3秒！"),
        TUTORIAL_BATTLE_SLASH_BLOCKS=("矢印のとおりに斬ろう", "Cut along the arrow", "화살표대로 베자", "沿著箭頭斬開"),
        TUTORIAL_BATTLE_SLASH_TIMER=("時間切れに気をつけて", "Mind the time", "시간 초과에 주의", "注意時間"),
        TUTORIAL_BATTLE_TIME_WARP=("時計を斬ると時間が延びる", "Cut a clock for more time", "시계를 베면 시간이 늘어나",
                                   "斬開時鐘能延長時間"),
        TUTORIAL_BATTLE_RAINBOW=("虹色はどの色にもなる", "Rainbow counts as every colour", "무지개는 모든 색이 돼",
                                 "彩虹可當作任何顏色"),
        TUTORIAL_BATTLE_CROSS=("十字は二回斬ろう", "Cut a cross twice", "십자는 두 번 베자", "十字要斬兩次"),
        TUTORIAL_BATTLE_FREE=("形を変えるブロック", "A block of any shape", "모양이 바뀌는 블록", "會變形的方塊"),
        TUTORIAL_BATTLE_ONEWAY=("矢印の向きにだけ斬れる", "Cuts only the way it points", "화살표 방향으로만 베여",
                                "只能沿箭頭方向斬開"),
        TUTORIAL_BATTLE_MULTISLASH=("何度も斬れるブロック", "A block that takes many cuts", "여러 번 벨 수 있는 블록",
                                    "可以斬很多次的方塊"),
    )
