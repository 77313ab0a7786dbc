"""The pillars beside the design area, and the texts that the game hands to the platform."""
from kit.art import *
from kit.texts import texts

PILLAR_WIDTH, PILLAR_HEIGHT = 320, 1136
SHAFT = 64


def pillar():
    """A fluted column at the right edge, where the game begins, with the library's wall behind it."""
    wall = wallpaper(PILLAR_WIDTH, PILLAR_HEIGHT, NIGHT).tinted("#000000", 0.35)
    left, middle = PILLAR_WIDTH - SHAFT, PILLAR_WIDTH - SHAFT / 2
    wall.solid(rect(left + 4, -20, SHAFT - 8, PILLAR_HEIGHT + 40), NIGHT)
    for flute in range(4):
        wall.fill(rect(left + 12 + flute * 11, 0, 6, PILLAR_HEIGHT), rgba(NIGHT.ink, 0.6))
    for y in (30, PILLAR_HEIGHT / 2, PILLAR_HEIGHT - 30):
        for side in (-1, 1):
            wall.solid(rect(left, y + side * 34 - 6, SHAFT, 12, 4), GOLD)
        wall.put(emblem("star", 48, BLUE), middle, y)
    return wall


def build_pillars():
    left = pillar()
    left.save("stateless/Base/PillarLeftForIPad.jpg")
    left.flipped().save("stateless/Base/PillarRightForIPad.jpg")


def build_texts():
    texts(
        WORD_APP_NAME=("ザーケンフォール", "Zarkenfall", "자켄폴", "札肯瀑境"),
        MESSAGE_POST_WALL_DESCRIPTION=(
            "%sの友だちと一緒に、ブロックを斬って魔導書を集めよう！",
            "Slice blocks and collect grimoires with your %s friends!",
            "%s 친구와 함께 블록을 베고 마도서를 모으자!",
            "和%s好友一起斬開方塊，收集魔導書吧！"),
        MESSAGE_PURCHASE_COMPLETE=("購入が完了しました。", "Your purchase is complete.", "구매가 완료되었습니다.", "購買完成。"),
        MESSAGE_PURCHASE_CANCEL=("購入をキャンセルしました。", "The purchase was cancelled.", "구매를 취소했습니다.", "已取消購買。"),
        MESSAGE_PURCHASE_RESTORE=(
            "未完了の購入を復元しました。", "An unfinished purchase was restored.",
            "완료되지 않은 구매를 복원했습니다.", "已恢復未完成的購買。"),
        MESSAGE_FAIL_CONECTION=("通信に失敗しました。", "The connection failed.", "통신에 실패했습니다.", "連線失敗。"),
    )
