"""The ends of a battle: the stage clear, the continue offer, the game over, the pause menu and the result screen."""

from kit.art import *
from kit.texts import texts

RESULT = "stateless/BattleResult/"

# Set in Fnt_BattleResultLabel.
RESULT_WORDS = {
    "MESSAGE_RESULT_GET_USER_EXP": ("獲得経験値", "Experience", "획득 경험치", "獲得經驗值"),
    "MESSAGE_RESULT_GET_MANA": ("獲得マナ", "Mana", "획득 마나", "獲得魔力"),
    "MESSAGE_RESULT_GET_GRIMOIRE": ("獲得アイテム", "Spoils", "획득 아이템", "獲得物品"),
    "MESSAGE_RESULT_GET_NO_GRIMOIRE": ("ドロップはありませんでした", "Nothing was dropped.", "드롭된 것이 없습니다", "沒有掉落物品"),
    "WORD_MAX_STAMINA": ("最大スタミナ", "Max stamina", "최대 스태미나", "最大體力"),
    "WORD_TOTAL_COST": ("最大コスト", "Max cost", "최대 코스트", "最大消耗"),
}

# Set in Fnt_ContinueLabel.
CONTINUE_WORDS = {
    "MESSAGE_CONTINUE_ASK1": ("クリスタル%d個で", "For %d crystals", "크리스탈 %d개로", "使用%d個水晶"),
    "MESSAGE_CONTINUE_ASK2": ("全回復して続けますか？", "revive and go on?", "전부 회복하고 계속할까요?", "完全恢復並繼續嗎？"),
    "MESSAGE_CONTINUE_TIMECAPTION": ("残り時間", "Time left", "남은 시간", "剩餘時間"),
    "MESSAGE_CONTINUE_ON_HAND": ("所持数", "You have", "보유 수", "持有數"),
    "MESSAGE_CONTINUE_QUANTITY": ("個", "crystals", "개", "個"),
}


def _characters(words, extra=""):
    return ASCII + extra + "".join(text for translations in words.values() for text in translations)


def build_texts():
    texts(RESULT_WORDS | CONTINUE_WORDS,
          MESSAGE_NEXT_NEW_DUNGEON=("新しいダンジョン「%s」の「%s」へ進めるようになりました。",
                                    "A new road opens: %s, %s.",
                                    "새 던전 「%s」의 「%s」에 갈 수 있게 되었습니다.",
                                    "可以前往新的地下城「%s」的「%s」了。"),
          MESSAGE_NEXT_DUNGEON=("次のダンジョンへ進みましょう。", "On to the next floor.", "다음 던전으로 나아갑시다.", "前往下一個地下城吧。"),
          MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_GRIMOIRE=("初回クリア報酬として\n「%s」を手に入れました！",
                                                               "First clear reward:\n%s!",
                                                               "첫 클리어 보상으로\n「%s」 획득!",
                                                               "首次通關獎勵\n獲得了「%s」！"),
          MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_GRIMOIRES=("初回クリア報酬として\n「%s」を%d冊手に入れました！",
                                                                "First clear reward:\n%s x %d!",
                                                                "첫 클리어 보상으로\n「%s」 %d권 획득!",
                                                                "首次通關獎勵\n獲得了%s %d本！"),
          MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_CHOCO=("初回クリア報酬として\nクリスタルを%d個手に入れました！",
                                                            "First clear reward:\n%d crystals!",
                                                            "첫 클리어 보상으로\n크리스탈 %d개를 얻었습니다!",
                                                            "首次通關獎勵\n獲得了%d個水晶！"),
          MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_MANA=("初回クリア報酬として\n%dマナを手に入れました！",
                                                           "First clear reward:\n%d mana!",
                                                           "첫 클리어 보상으로\n%d 마나를 얻었습니다!",
                                                           "首次通關獎勵\n獲得了%d魔力！"),
          MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_FRIENDPT=("初回クリア報酬として\nフレンドポイントを%d手に入れました！",
                                                               "First clear reward:\n%d friend points!",
                                                               "첫 클리어 보상으로\n친구 포인트를 %d 얻었습니다!",
                                                               "首次通關獎勵\n獲得了%d好友點數！"),
          MESSAGE_DROP_RARE_POSTNAME=("★%d「%s」", "%d-star %s", "★%d 「%s」", "★%d「%s」"),
          MESSAGE_DROP_RARE_POSTMSG=("%sがダンジョンでレアな魔導書を見つけました！", "%s found a rare grimoire in the depths!",
                                     "%s님이 던전에서 희귀한 마도서를 발견했습니다!", "%s在地下城發現了稀有的魔導書！"),
          MESSAGE_RESULT_FRIEND_TITLE=("フレンド申請", "Friend request", "친구 신청", "好友申請"),
          WORD_PLAYER_RANK=("ランク %d", "Rank %d", "랭크 %d", "等級 %d"),
          MESSAGE_FRIEND_MERIT=("この冒険者にフレンド申請しますか？\nフレンドになると、助っ人のリーダースキルが\nいつでも使えます。",
                                "Send this adventurer a friend request?\nA friend's leader skill helps you\nin every battle.",
                                "이 모험가에게 친구 신청할까요?\n친구가 되면 도우미의 리더 스킬을\n언제든 쓸 수 있습니다.",
                                "要向這位冒險者發送好友申請嗎？\n成為好友後，隨時都能\n使用助手的隊長技能。"),
          MESSAGE_END_APP_FRIEND=("フレンド申請を送りました。", "Your friend request is on its way.", "친구 신청을 보냈습니다.", "已發送好友申請。"),
          MESSAGE_CONTINUE_BUY_CHOCO=("クリスタルが足りません。\nショップで購入しますか？", "You do not have enough crystals.\nBuy some in the shop?",
                                      "크리스탈이 부족합니다.\n상점에서 구입할까요?", "水晶不足。\n要在商店購買嗎？"),
          MESSAGE_CONFIRM_GAMEOVER=("冒険をあきらめますか？\n獲得したアイテムは失われます。", "Give up this adventure?\nThe spoils will be lost.",
                                    "모험을 포기할까요?\n획득한 아이템은 사라집니다.", "要放棄冒險嗎？\n獲得的物品將會失去。"),
          MESSAGE_BATTLE_TOTAL_BATTLE=("バトル", "Battle", "배틀", "戰鬥"))


def build_fonts():
    bitmap_font("font/Fnt_BattleResultLabel.fnt", 34, _characters(RESULT_WORDS, "→"))
    # The offer's lines stand a fixed box height apart at fractions of its board: raised in their line, the question's
    # descenders keep clear of the crystals' box under it.
    bitmap_font("font/Fnt_ContinueLabel.fnt", 34, _characters(CONTINUE_WORDS), baseline=0.65)


def build_result_pictures():
    backdrop("library", 640, 1136, "night", seed=4).put(vignette(640, 1136, NIGHT.ink)).save(RESULT + "BattleResults.jpg")
    backdrop("library", 1136, 640, "night", seed=4).put(vignette(1136, 640, NIGHT.ink)).save(RESULT + "BattleResultsLS.jpg")
    panel(580, 100, ornate=True).save(RESULT + "BattleResultFrame.png")
    panel(600, 300, ornate=True).save(RESULT + "BattleResultBorderGrimoire.png")
    # The covers of the drops are the enemies' drop pictures. The treasure's words stand 130 points below the middle of
    # this picture, so it keeps low.
    localized("Map/Tresure.png", ("宝箱", "Treasure!", "보물 상자", "寶箱"),
              lambda text: Picture(360, 160).put(icon("open_chest", 104, GOLD, glow=YELLOW), 180, 56).put(title(text, 44, rim=RED), 180, 130))


def build_clear():
    rays(620, GOLD).save("view/StageClear/Rays.png")
    title("STAGE", 96, IVORY, rim=BLUE, slant=0.12).save("view/StageClear/Stage.png")
    title("CLEAR!", 118, rim=RED, slant=0.12, glow=YELLOW).save("view/StageClear/Clear.png")
    particles("view/StageClear/Sparkle.plist", "burst", GOLD, maxParticles=60, speed=(420, 140))


def build_game_over():
    # The words stand on a dark haze that hides what lies right under them: turned, the enemy's turn count.
    stops = ((0, 1), (0.6, 1), (0.85, 0.5), (1, 0))
    haze = Picture(620, 260, radial(*((at, rgba(BLACK, alpha)) for at, alpha in stops)))
    words = title("GAME OVER", 104, GREY.light, rim=PURPLE, box=(620, 160))
    haze.put(words, 310, 130).save("view/GameOver/GameOver.png")
    icon("skull", 200, GREY.mid, glow=PURPLE).save("view/GameOver/Skull.png")
    title("RANK UP!", 96, rim=GREEN, glow=YELLOW).save("view/RankUp/RankUp.png")
    rays(420, GREEN).save("view/RankUp/Rays.png")


def build_continue():
    # Opaque, so that the battle behind it does not show through; tall enough that the question at 0.71 of it stands
    # clear of the crystals' box, and low enough that turned, at nine tenths, it leaves a margin above and below.
    panel(580, 690, ornate=True, opacity=1).save("stateless/Battle/BattleLoseFrame.png")
    localized("Battle/BattleLose.png", ("全滅しました…", "Your party has fallen…", "전멸했습니다…", "全軍覆沒…"),
              lambda text: title(text, 50, IVORY, rim=RED, box=(520, 80)))
    digits = {f"GameOver_{n:02}.png": Picture(180).put(icon("hourglass", 170, BLUE.dark).faded(0.5), 90, 90)
              .put(title(str(11 - n), 120, rim=RED), 90, 96) for n in range(1, 11)}
    sheet("texPack/GameOver.plist", digits)


def build_pause_buttons():
    localized("Button/SettingOption.png", ("オプション", "Options", "옵션", "選項"), caption, 300, 60)
    localized("Button/GiveupOption.png", ("あきらめる", "Give up", "포기하기", "放棄"), caption, 300, 60)
    localized("Button/ButtonBack.png", ("バトルに戻る", "Back to battle", "배틀로 돌아가기", "返回戰鬥"), caption, 300, 60)
