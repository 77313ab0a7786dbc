"""The icons of status effects. Boons are round and ailments square; a corner mark says what happens to the thing shown."""

from kit.art import *

SIZE = 44
UP, DOWN = ("arrow_up", YELLOW), ("arrow_down", ICE)
BARRED = ("forbidden", RED)

# The game multiplies these by the colour that they concern, so they are drawn without one.
TINTED = {
    "atk_up_icon": ("sword", "arrow_up"),
    "defence_up_icon": ("shield", "arrow_up"),
    "hp_up_icon": ("heart", "arrow_up"),
    "recovery_up_icon": ("potion", "arrow_up"),
    "helper_status_up_icon": ("person", "arrow_up"),
    "counter_icon": ("swords", "undo"),
    # By ability bit: hits everyone, heals, one-way, two cuts, three cuts, gives time.
    **{f"battleAbility{bit}": (name, "plus")
       for bit, name in enumerate(("target", "heart", "arrow_right", "slash", "swords", "clock"), 1)},
}

BOONS = {
    "time_extension_icon": ("clock", BLUE, UP),
    "ignore_time_icon": ("hourglass", BLUE, ("snow", ICE)),
    "ccGage_factor_up_icon": ("bolt", PURPLE, UP),
    "over_limit_icon": ("fire", PURPLE, ("clock", IVORY)),
    "ignore_oneWay": ("refresh", TEAL, ("check", GREEN)),
    "ignore_plural": ("hammer", TEAL, ("check", GREEN)),
    "addSelect_blockCnt": ("block", TEAL, ("plus", GREEN)),
    "change_free_icon": ("block", TEAL, ("refresh", YELLOW)),
    "change_rainbow_icon": ("rainbow", NIGHT, None),
    **{f"heal_attack_{colour:02}_icon": ("slash", ELEMENTS[colour] if colour else NIGHT, ("heart", PINK)) for colour in range(6)},
}

AILMENTS = {
    "bind_skill_icon": ("book", PURPLE, ("lock", GOLD)),
    "bind_atk_icon": ("sleep", NIGHT, None),
    "paralyze_icon": ("bolt", NIGHT, None),
    "virus": ("skull", PURPLE, None),
    "poison_icon": ("poison", NIGHT, None),
    "defence_down_icon": ("shield", RED, DOWN),
    "monster_delay_icon": ("hourglass", NIGHT, None),
    "time_savings_icon": ("clock", RED, DOWN),
    "block_color_invisibility_icon": ("question", GREY, None),
    "block_dimmed_icon": ("block", GREY, ("lock", GOLD)),
    "screen_interference_icon": ("eye", NIGHT, BARRED),
}


def _save(name, picture, mark):
    if mark:
        picture.put(icon(mark[0], SIZE // 2, mark[1]), SIZE * 0.75, SIZE * 0.75)
    picture.save(f"battle/texture/{name}.png")


def build():
    for name, (symbol, mark) in TINTED.items():
        _save(name, emblem(symbol, SIZE, GREY, SILVER, IVORY), (mark, IVORY))
    for name, (symbol, colour, mark) in BOONS.items():
        _save(name, emblem(symbol, SIZE, colour), mark)
    for name, (symbol, colour, mark) in AILMENTS.items():
        _save(name, emblem(symbol, SIZE, colour, IRON, square=True), mark)


def build_font():
    """For the statuses' counters, the attack bonus and the captions of thumbnails."""
    bitmap_font("font/Fnt_alphabet.fnt", 36)
