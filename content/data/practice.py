"""The cutting game of the download screen."""

from kit.art import *
from kit.texts import texts

ADVICE = ("ブロックを縦に\nまっすぐ斬ってね！", "Slice each block\nfrom end to end!", "블록을 끝에서 끝까지\n길게 베어 봐!", "沿著方塊的長邊\n一刀切到底！")


def build():
    texts(MESSAGE_DOWNLOAD_PRACTICE=ADVICE)
    bitmap_font("font/fnt_DownloadGame.fnt", 44, ASCII + "".join(ADVICE))
    balloon(330, 128, tail=0.6).save("stateless/Downloading/Balloon.png")
