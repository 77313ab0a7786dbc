"""The profile and options screens, and the status font and name box that other screens share with them."""
from kit.art import *
from kit.texts import texts

PROFILE_TITLES = dict(
    MESSAGE_PROF_TITLE_PLAYERNAME=("プレイヤー名", "Player name", "플레이어 이름", "玩家名稱"),
    MESSAGE_PROF_TITLE_EXP=("経験値", "Experience", "경험치", "經驗值"),
    MESSAGE_PROF_TITLE_FRIENDPT=("フレンドポイント", "Friend points", "친구 포인트", "好友點數"),
    MESSAGE_PROF_TITLE_GROUP=("グループ", "Group", "그룹", "組別"),
)

# The words that the collection's screens set in the status font.
STATUS_WORDS = ("パーティ リーダー スキル コスト レベル ターン 攻撃力 回復力 合計 最大",
                "파티 리더 스킬 코스트 레벨 턴 공격력 회복력 합계 최대",
                "隊伍 隊長 技能 消耗 成本 等級 回合 攻擊力 恢復力 總計 ：／")


def build_status_font():
    words = [*STATUS_WORDS, *(text for entry in PROFILE_TITLES.values() for text in entry)]
    bitmap_font("font/Fnt_StatusLabel.fnt", 32, ASCII + "".join(words))


def build_pictures():
    box = Picture(96, 54)
    box.fill(box.area(1, 10), linear(PARCHMENT.mid, (0.25, PARCHMENT.light), WHITE)).stroke(box.area(1.5, 10), GOLD.dark, 3)
    box.save("Background_NameBox.png")
    localized("Button/CacheClear.png", ("キャッシュクリア", "Clear Cache", "캐시 삭제", "清除快取"), caption, 290)


def build_texts():
    texts(
        PROFILE_TITLES,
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
