"""The cutting game of the download screen."""

from kit import layout as scene
from kit.art import *
from kit.texts import texts

ADVICE = ("ブロックを縦に\nまっすぐ斬ってね！", "Slice each block\nfrom end to end!", "블록을 끝에서 끝까지\n길게 베어 봐!", "沿著方塊的長邊\n一刀切到底！")


def build_words():
    texts(MESSAGE_DOWNLOAD_PRACTICE=ADVICE)
    bitmap_font("font/fnt_DownloadGame.fnt", 44, ASCII + "".join(ADVICE))
    balloon(330, 128, tail=0.6).save("stateless/Downloading/Balloon.png")


def build_blade():
    particles("battle/particle/BladeAura_Red1.plist", "trail", RED)
    particles("battle/particle/BladeAura_Red2.plist", "sparkle", ORANGE, x=(0, 16), y=(0, 16), life=(0.5, 0.2))

    folder = "view/BattleEffect/Blade/"
    for name, colour in (("StraightSlash", ICE), ("SlashCritical", GOLD)):
        slash(420, 90, colour).save(f"{folder}{name}Cut.png")
        shockwave(256, colour).save(f"{folder}{name}Ring.png")
        # The cut runs to the right; the game turns it along the block.
        cut = scene.light(f"{folder}{name}Cut.png", play=scene.slide(0, 0.4, (-90, 0), (50, 0)) | scene.fade_out(0.15, 0.25))
        wave = scene.light(f"{folder}{name}Ring.png", play=scene.zoom(0, 0.4, 0.3, 1.3) | scene.fade_out(0, 0.4))
        scene.layout(f"{folder}{name}.ccbi", scene.node(wave, cut), scene.timeline(duration=0.4))
