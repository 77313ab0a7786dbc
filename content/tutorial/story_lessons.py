"""The screens of the lessons after the first run: the starter-sword choice."""

from kit.art import *
from kit.texts import texts


def build_pictures():
    localized("Text/Title/TtlArmsSelection.png", ("剣を選ぼう", "Choose Your Sword", "검을 고르자", "選擇你的劍"), title, 46,
              box=(600, 80), rim=NIGHT)


def build_texts():
    texts(
        TUTORIAL_ARMS_SELECTION_CONFIRM_MSG=("この剣にしますか？", "Take this sword?", "이 검으로 할까요?",
                                             "要選這把劍嗎？"),
    )
