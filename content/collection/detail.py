"""The owned list, the compendium and the detail popup."""

from kit import layout as scene
from kit.art import *
from kit.texts import texts

# By rarity: the backdrop behind the grimoire, and the colour of its light.
SETTINGS = {1: ("meadow", "day", IVORY), 2: ("forest", "dawn", GREEN), 3: ("mountains", "frost", ICE),
            4: ("castle", "dusk", PURPLE), 5: ("arcane", "night", GOLD)}


def build_texts():
    texts(MESSAGE_DESCRIPTION_TAP_HOLD_SWIPE=("タップで詳細、スワイプでページ送り", "Tap for details. Swipe to turn the page.",
                                              "탭하면 상세 정보, 스와이프하면 페이지 이동", "點擊查看詳情，滑動翻頁"),
          MESSAGE_GRIMOIRE_DICT_GUIDE=("出会った魔導書が記録されます", "Every grimoire you meet is recorded here.",
                                       "만난 마도서가 기록됩니다", "遇見過的魔導書都會記錄於此"))


def build_pictures():
    icon("lock", 36).shadowed().save("stateless/Grimoire/IconLocked.png")
    icon("star", 40, SILVER).save("stateless/Grimoire/StarSilver.png")
    icon("star", 52, GOLD, glow=GOLD.light).save("stateless/Grimoire/StarGold.png")
    icon("chevron_right", 72).cropped(12, 0, 48, 72).save("stateless/Button/Arrow.png")
    for name, mark, words in (("AddFAV", "lock", ("ロック", "Lock", "잠금", "鎖定")), ("RemoveFAV", "unlock", ("解除", "Unlock", "해제", "解鎖"))):
        localized(f"Button/{name}.png", words, lambda text: Picture(146, 56).put(icon(mark, 40), 22).put(caption(text, 100, 48), 95))


def build_backdrops():
    for rarity, (place, mood, colour) in SETTINGS.items():
        backdrop(place, 1136, 1136, mood, rarity).save(f"view/MonsterDetail/Backdrop{rarity}.jpg")
        (rays if rarity < 4 else magic_circle)(300, colour).save(f"view/MonsterDetail/Halo{rarity}.png")
        particles(f"view/MonsterDetail/Motes{rarity}.plist", "sparkle", colour, maxParticles=8 * rarity)


def build_layouts():
    # Where the grimoire floats, from the window's centre: above the facts when upright, and beside them when turned.
    for rarity in SETTINGS:
        for orientation, (x, y), scale in (("PL", (0, 70), 1.15), ("LS", (316, -50), 0.85)):
            scene.layout(
                f"view/MonsterDetail/MonsterDetailBG_{rarity}_{orientation}.ccbi",
                scene.node(scene.sprite(f"view/MonsterDetail/Backdrop{rarity}.jpg"),
                           scene.light(f"view/MonsterDetail/Halo{rarity}.png", at=(x, y), scale=1.8 * scale, opacity=130, play=scene.spin(24)),
                           scene.node(scene.node(kind="Sprite", member="m_pMonster"), at=(x, y), scale=scale * (1.3 if rarity < 4 else 1),
                                      play={"position": [(beat * 2, (x, y + 14 * (beat % 2)), "inOut") for beat in range(13)]}),
                           scene.emitter(f"view/MonsterDetail/Motes{rarity}.plist", at=(x, y)),
                           kind="MonsterDetailBG"),
                scene.timeline("Default Timeline", 24, loop=True))
