"""The gacha tab: its words, its backdrop, the frames and plates of its cells, and the daily prompt."""

from kit.art import *
from kit.lettering import Words
from kit.texts import texts

# The frame colours of the portraits in a line-up, by the sheet's names.
ATTRIBUTE_FRAMES = {"aqua": BLUE, "fire": RED, "green": GREEN, "light": YELLOW, "dark": PURPLE}
RARITY_CODES = {1: "N", 2: "NP", 3: "R", 4: "RP", 5: "SR"}
RARITY_WORDS = {1: "N", 2: "N+", 3: "R", 4: "R+", 5: "SR"}
DRAW_COUNT_DIGITS = "0123456789回"
# The game writes a draw count as "%d回" in every language; each language's font draws the counter in its own words.
# By the font's folder: the counter, and the language whose letter forms set it.
DRAW_COUNTERS = {"ja": ("回", "ja"), "en": ("×", "en"), "ko": ("회", "ko"), "zh-Hant": ("次", "zh")}


def build_texts():
    texts(
        MESSAGE_GACHA_PREMIUM_CRYSTAL_CONFIRMATION=(
            "クリスタル%d個で%d回召喚しますか？\n（所持：%d個）", "Spend %d crystals to summon x%d?\nYou have %d.",
            "크리스탈 %d개로 %d회 소환하시겠습니까?\n(보유: %d개)", "要用%d顆水晶召喚%d次嗎？\n（持有：%d顆）"),
        MESSAGE_GACHA_PREMIUM_FRIEND_POINT_CONFIRMATION=(
            "フレンドポイント%dで%d回召喚しますか？\n（所持：%d）", "Spend %d friend points to summon x%d?\nYou have %d.",
            "친구 포인트 %d로 %d회 소환하시겠습니까?\n(보유: %d)", "要用%d好友點數召喚%d次嗎？\n（持有：%d）"),
        MESSAGE_GACHA_FREE_CONFIRMATION=(
            "無料で%d回召喚しますか？", "Summon %d for free?", "무료로 %d회 소환하시겠습니까?", "要免費召喚%d次嗎？"),
        MESSAGE_GACHA_FRIEND_CONFIRMATION=(
            "1回%dポイントで召喚します。\n何回召喚しますか？\n（所持：%d）", "A summon takes %d friend points.\nHow many?\nYou have %d.",
            "1회 %d포인트로 소환합니다.\n몇 회 소환하시겠습니까?\n(보유: %d)", "每次召喚需要%d點。\n要召喚幾次？\n（持有：%d）"),
        MESSAGE_GACHA_FRIEND_ZERO_CONFIRMATION=(
            # Short lines: the first of each ran from one side of the board to the other.
            "1回の召喚に\n%dポイント必要です。\n（所持：%d）", "A summon takes %d friend points.\nYou have %d.",
            "1회 소환에\n%d포인트가 필요합니다.\n(보유: %d)", "召喚一次需要%d點。\n（持有：%d）"),
        MESSAGE_GACHA_ENDTIME=("開催期間 %sまで", "Until %s", "%s까지", "期間至%s"),
        MESSAGE_GACHA_REPATRIATE_MONSTER=(
            "本棚がいっぱいのため、\n一部の魔導書はプレゼントボックスに送られました。",
            "Your bookshelf was full,\nso some grimoires went to your gift box.",
            "책장이 가득 차서\n일부 마도서는 선물함으로 보내졌습니다.", "書架已滿，\n部分魔導書已送往禮物箱。"),
        MESSAGE_ERROR_SHORTFALL_FRIEND_POINT=(
            "フレンドポイントが足りません。", "You do not have enough friend points.", "친구 포인트가 부족합니다.", "好友點數不足。"),
        MESSAGE_GACHA_LUNCH_TIME1=(
            # Two lines fit above the banner.
            "ランチタイム召喚の時間です！\n無料で1回召喚しますか？",
            "It is lunchtime!\nSummon once for free now?",
            "점심시간 소환 시간입니다!\n무료로 1회 소환할까요?",
            "午餐時間召喚開始了！\n要免費召喚一次嗎？"),
        MESSAGE_GACHA_GOOD_LUCK=("%sを手に入れた！", "You got %s!", "%s 획득!", "獲得了%s！"),
        WORD_MAX_HP=("最大HP", "Max HP", "최대 HP", "最大HP"),
        WORD_MAX_ATTACK=("最大攻撃", "Max ATK", "최대 공격", "最大攻擊"),
        WORD_MAX_RECOVERY=("最大回復", "Max Heal", "최대 회복", "最大回復"),
        WORD_SKILL=("スキル", "Skill", "스킬", "技能"),
        WORD_PARTY_SKILL=("パーティスキル", "Party Skill", "파티 스킬", "隊伍技能"),
    )


def build_backdrops():
    backdrop("arcane", 640, 1136, "night", 12).put(vignette(640, 1136, NIGHT, 0.6)).save("stateless/Gacha/GrimoireBG_PL.jpg")
    backdrop("arcane", 1136, 640, "night", 12).put(vignette(1136, 640, NIGHT, 0.6)).save("stateless/Gacha/GrimoireBG_LS.jpg")


def build_cell_parts():
    panel(540, 110, NIGHT, SILVER, radius=14, opacity=0.9).save("stateless/Gacha/bgi_description.png")
    frame(310, 150, GOLD, 10, 5, ornate=True).save("stateless/Gacha/bgi_df_frame.png")
    panel(540, 300, NIGHT.mixed(BLUE, 0.2), GOLD, radius=16, ornate=True).save("stateless/Gacha/bgi_monster_info.png")
    localized("Gacha/bgi_friends_point.png", ("所持フレンドpt", "Friend points", "보유 친구pt", "持有好友點數"),
              lambda text: panel(300, 56, NIGHT, SILVER, radius=12).put(label(text, 18, box=(120, 50)), 66, 28))
    localized("Gacha/IncreaseRareCard.png", ("レア確率UP!", "Rare odds up!", "레어 확률 UP!", "稀有機率UP!"),
              lambda text: starburst(text, 130, RED))
    localized("Gacha/LunchtimeGacha.png", ("ランチタイム召喚", "Lunchtime Summon", "점심시간 소환", "午餐時間召喚"),
              lambda text: banner(text, backdrop("town", 420, 150, "day", 4), icon="clock"))
    localized("Button/Challenge_1.png", ("1回", "Once", "1회", "1次"), caption)


def build_sheets():
    sheet("stateless/Gacha/GachaRarityIcons.plist",
          # The stars take the place of the rarity's word on the card, so they are no wider than its badge.
          {**{f"ico_star_{code}@2x.png": star_row(rarity, min(40, 112 / (0.82 * rarity + 0.18))).padded(4)
              for rarity, code in RARITY_CODES.items()},
           **{f"ico_str_{code}@2x.png": badge(RARITY_WORDS[rarity], 120, 60, (SILVER, GREEN, BLUE, PURPLE, GOLD)[rarity - 1])
              for rarity, code in RARITY_CODES.items()}})
    sheet("stateless/Gacha/GachaGrimoireFrame.plist",
          {f"fra_attr_{name}@2x.png": frame(420, 560, colour, 24, 12, ornate=True) for name, colour in ATTRIBUTE_FRAMES.items()})
    particles("stateless/Gacha/particle/RareShine.plist", "sparkle", GOLD.light, maxParticles=16, duration=0.8)


def build_fonts():
    for folder, (counter, language) in DRAW_COUNTERS.items():
        bitmap_font(f"{folder}/Font/FNT_FriendGachaNumber.fnt", 34, DRAW_COUNT_DIGITS, IVORY,
                    drawn_as={"回": Words.of(counter, language)})
    bitmap_font("font/Fnt_NewGatya_Str.fnt", 20, ASCII + "".join(sorted(set(
        "最大HP攻撃回復スキルパーティ최대공격회복스킬파티攻擊隊伍技能"))), GOLD)
    bitmap_font("font/Fnt_NewGatya_Num.fnt", 24, "0123456789, ", IVORY)
