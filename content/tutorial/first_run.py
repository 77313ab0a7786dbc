"""The screens of the first run before the first battle: the name form, the network step, the starter choice and the
first contact."""

from kit.art import *
from kit.texts import texts


def build_pictures():
    localized("Button/ButtonNext.png", ("次へ", "Next", "다음", "下一步"), caption, 170)
    localized("Text/Title/TtlGrimoireChoice.png", ("最初の仲間を選ぼう", "Choose Your First Partner", "첫 동료를 고르자",
                                                   "選擇第一個夥伴"), title, 46, box=(600, 80), rim=NIGHT)


def build_frames():
    """The tutorial's header and footer, drawn large because the game shows them at 0.42."""
    for suffix, width in (("", 1524), ("LS", 2705)):
        top = Picture(width, 230).put(band(width, 190), width / 2, 95).put(divider(width - 200).resized(width - 200, 24), width / 2, 200)
        top.save(f"stateless/Tutorial/TutorialHeader{suffix}.png")
        top.rotated(180).save(f"stateless/Tutorial/TutorialFooter{suffix}.png")


def build_texts():
    texts(
        MESSAGE_TUTORIAL_INPUT_NAME=("あなたの名前", "Your name", "당신의 이름", "你的名字"),
        MESSAGE_TUTORIAL_INPUT_NAME_INFO=(
            "名前はフレンドにも表示されます。あとから変えられます。",
            "Your friends will see this name. You can change it later.",
            "이름은 친구에게도 표시됩니다. 나중에 바꿀 수 있습니다.",
            "好友也會看到這個名字，之後可以更改。"),
        MESSAGE_TUTORIAL_INPUT_INVITATION=("招待ID（なくても大丈夫）", "Invitation ID (if you have one)",
                                          "초대 ID (없어도 괜찮아요)", "邀請ID（沒有也沒關係）"),
        MESSAGE_TUTORIAL_INPUT_INVITATION_INFO_GOOGLE=(
            "友達に誘われたら、その人のIDを入れてください。",
            "If a friend invited you, enter the ID they sent you.",
            "친구의 초대를 받았다면 그 친구의 ID를 입력하세요.",
            "如果是朋友邀請你，請輸入他給你的ID。"),
        MESSAGE_TUTORIAL_INPUT_INVITATION_INFO_APPLE=(
            "友達に誘われたら、その人のIDを入れてください。",
            "If a friend invited you, enter the ID they sent you.",
            "친구의 초대를 받았다면 그 친구의 ID를 입력하세요.",
            "如果是朋友邀請你，請輸入他給你的ID。"),
        WORD_HN_MAX_LENGTH_INVITATION_ID=("英数字のみ", "Letters and digits only", "영문과 숫자만", "僅限英文與數字"),
        MESSAGE_PLEASE_SNS_LOGIN=("アカウントを連携しますか？", "Link your account?", "계정을 연동할까요?",
                                  "要連結帳號嗎？"),
        TUTORIAL_GOSANKE_001_DESCRIPTION=(
            "火の魔導書。攻撃が得意で、森の敵に強い。",
            "A fire grimoire. It hits hard, and burns through leaf enemies.",
            "불의 마도서. 공격이 특기이며 숲의 적에게 강하다.",
            "火之魔導書。擅長攻擊，剋制森林系敵人。"),
        TUTORIAL_GOSANKE_005_DESCRIPTION=(
            "水の魔導書。回復が得意で、炎の敵に強い。",
            "A water grimoire. It heals well, and quenches fire enemies.",
            "물의 마도서. 회복이 특기이며 불의 적에게 강하다.",
            "水之魔導書。擅長回復，剋制火焰系敵人。"),
        TUTORIAL_GOSANKE_009_DESCRIPTION=(
            "森の魔導書。体力が多く、水の敵に強い。",
            "A leaf grimoire. It is tough, and soaks up water enemies.",
            "숲의 마도서. 체력이 많으며 물의 적에게 강하다.",
            "森林之魔導書。體力充沛，剋制水系敵人。"),
        MESSAGE_TUTORIAL_SELECT_GRIMOIRE_DIALOG=(
            "この魔導書を仲間にしますか？", "Make it your first partner?",
            "이 마도서를 첫 동료로 삼을까요?", "要讓這本魔導書成為第一個夥伴嗎？"),
        WORD_TUTORIAL=("チュートリアル", "Tutorial", "튜토리얼", "教學"),
        WORD_TUTORIAL_DUNGEON=("はじめの一歩", "First Steps", "첫걸음", "最初的一步"),
    )


def build_map_backdrop():
    """The map behind the first lessons, tinted by the game and shown at twice its size."""
    backdrop("library", 320, 568, "night", seed=4).save("stateless/Tutorial/TutorialMap_Portrait.png")
    backdrop("library", 568, 320, "night", seed=4).save("stateless/Tutorial/TutorialMap_LandScape.png")
