"""The profile and options screens, and the name box that other screens share with them."""
from kit.art import *
from kit.texts import texts


def build_pictures():
    box = Picture(96, 54)
    box.fill(box.area(1, 10), linear(PARCHMENT.mid, (0.25, PARCHMENT.light), WHITE)).stroke(box.area(1.5, 10), GOLD.dark, 3)
    box.save("Background_NameBox.png")
    localized("Button/CacheClear.png", ("キャッシュクリア", "Clear Cache", "캐시 삭제", "清除快取"), caption, 290)


def build_texts():
    texts(
        WORD_HN_MAX_LENGTH=("10文字以内", "Up to 10 letters", "10자 이내", "10個字以內"),
        MESSAGE_PROF_NONAME=("名前を入力してください。", "Please enter a name.", "이름을 입력해 주세요.", "請輸入名稱。"),
        MESSAGE_VSNAMESET_EMOJI_NOT_ALLOW=(
            "絵文字や特殊な記号は使えません。", "Emoji and special symbols\ncannot be used.",
            "이모지와 특수 기호는 사용할 수 없습니다.", "無法使用表情符號或特殊符號。"),
        MESSAGE_PROF_FIN=("名前を変更しました。", "Your name has been changed.", "이름을 변경했습니다.", "名稱已變更。"),
        WORD_BGM=("BGM", "Music", "배경음", "背景音樂"),
        WORD_SE=("効果音", "Sound effects", "효과음", "音效"),
        MESSAGE_CACHE_CLEAR_CONFIRM=(
            "キャッシュを消去しますか？\nプレイデータは失われません。", "Clear the cache?\nYour progress will not be lost.",
            "캐시를 삭제하시겠습니까?\n플레이 데이터는 사라지지 않습니다.", "要清除快取嗎？\n遊戲進度不會消失。"),
        MESSAGE_CACHE_CLEAR=(
            "キャッシュを消去しました。\nタイトルに戻ります。", "The cache has been cleared.\nReturning to the title.",
            "캐시를 삭제했습니다.\n타이틀로 돌아갑니다.", "快取已清除。\n即將返回標題畫面。"),
    )
