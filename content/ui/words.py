"""The toolkit's texts, and the bitmap fonts of its number labels and count badge."""

from kit.art import *
from kit.texts import texts

# The count badge sets these in a bitmap font, which has to hold their characters.
COUNT_TITLES = {
    "MESSAGE_ALL_ITEMS": ("所持数", "Owned", "보유 수", "持有數"),
    "MESSAGE_ALL_FRIENDS": ("フレンド", "Friends", "친구", "好友"),
    "WORD_PARTY": ("パーティ", "Party", "파티", "隊伍"),
    "WORD_TOTAL_COST": ("最大コスト", "Max cost", "최대 코스트", "最大消耗"),
}


def build_texts():
    texts(COUNT_TITLES,
          WORD_SORT_SELECT=("並び順を選んでください", "Choose an order", "정렬 순서를 선택하세요", "請選擇排序方式"),
          MESSAGE_OVERDATE=("日付が変わりました。\nタイトルに戻ります。", "A new day has begun.\nReturning to the title.",
                            "날짜가 바뀌었습니다.\n타이틀로 돌아갑니다.", "日期已變更。\n即將返回標題畫面。"),
          MESSAGE_TIMEOUT=("しばらく操作がなかったため\nタイトルに戻ります。", "You were away for a while.\nReturning to the title.",
                           "한동안 조작이 없어\n타이틀로 돌아갑니다.", "閒置時間過長，\n即將返回標題畫面。"))


def build_fonts():
    bitmap_font("font/Fnt_NumberLabel.fnt", 40, ASCII + "％")
    bitmap_font("font/Fnt_CountLabel.fnt", 24, ASCII + "".join(word for words in COUNT_TITLES.values() for word in words))
