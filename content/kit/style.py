"""The style sheet: a library at midnight. Indigo panels, warm gold trim, parchment, and jewel colours on top."""

from collections import namedtuple


def rgba(colour, alpha=1.0):
    """Floats from "#rgb", "#rrggbb", "#rrggbbaa", a tuple of floats or a Tone (its middle colour)."""
    if isinstance(colour, Tone):
        colour = colour.mid
    if isinstance(colour, str):
        digits = colour.lstrip("#")
        if len(digits) <= 4:
            digits = "".join(digit * 2 for digit in digits)
        colour = [byte / 255 for byte in bytes.fromhex(digits)]
    return (*colour[:3], (colour[3] if len(colour) > 3 else 1.0) * alpha)


def mix(first, second, share=0.5):
    return tuple(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


class Tone(namedtuple("Tone", "light mid dark ink")):
    """A material: its highlight, body colour, shadow and outline."""

    def mixed(self, other, share=0.5):
        return Tone(*(mix(mine, theirs, share) for mine, theirs in zip(self, other)))


def tone(colour):
    """A material from one colour, with warm light and cool shadow."""
    if isinstance(colour, Tone):
        return colour
    return Tone(mix(colour, "#fffbe8", 0.55), colour, mix(colour, "#231545", 0.42), mix(colour, "#120a20", 0.8))


INK = "#150e26"
WHITE = "#ffffff"
BLACK = "#000000"
CLEAR = "#00000000"

GOLD = Tone("#fff3b8", "#f2bf4b", "#ad6d1c", "#3a1f0a")
SILVER = Tone("#ffffff", "#cdd6e6", "#7683a3", "#1d2238")
BRONZE = Tone("#ffd0a0", "#cd8548", "#7f4420", "#2e150a")
IRON = Tone("#9aa3bd", "#5c6482", "#343952", "#12141f")
WOOD = Tone("#cf9a62", "#96602f", "#5c3519", "#26130a")
STONE = Tone("#d8d3cb", "#9d978f", "#625d63", "#242029")
PARCHMENT = Tone("#fff8e3", "#f1dfb4", "#cfae74", "#4a2e14")
IVORY = Tone("#ffffff", "#fff6e4", "#d9c4ae", "#2b1a2e")
NIGHT = Tone("#4b478f", "#27245a", "#141233", "#090716")
GREY = Tone("#b3b3bd", "#7c7c8a", "#4b4b58", "#1b1b22")
SKIN = Tone("#fff0e0", "#ffd9b8", "#e8a583", "#52281f")

RED = Tone("#ffab7d", "#ee4b38", "#9e1c2e", "#3a0a14")
BLUE = Tone("#a5e6ff", "#3595f0", "#1c47a8", "#0b1745")
GREEN = Tone("#cdf58a", "#55bd4b", "#1f733f", "#0b2c1c")
YELLOW = Tone("#fffbc4", "#ffd63d", "#d98a16", "#4a2a06")
PURPLE = Tone("#e2b4ff", "#9b55e0", "#53279a", "#1e0c3d")
PINK = Tone("#ffd9e8", "#ff7fb0", "#c43575", "#480d2c")
ORANGE = Tone("#ffe08f", "#ff9a2e", "#c4501a", "#451706")
TEAL = Tone("#b5fff0", "#2fc4b8", "#14707f", "#072a35")
ICE = Tone("#ffffff", "#a8e8ff", "#4f9fe0", "#12305e")

# By the game's colour attribute.
ELEMENTS = {0: GREY, 1: RED, 2: BLUE, 3: GREEN, 4: YELLOW, 5: PURPLE, 6: PINK, 7: STONE, 8: IVORY}
ELEMENT_ICONS = {1: "fire", 2: "water", 3: "leaf", 4: "sun", 5: "moon", 6: "heart", 8: "rainbow"}
RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)

# Pango font descriptions; {} stands for the regional variant of the CJK face.
DISPLAY = "Vollkorn,Noto Serif CJK {} Ultra-Bold"
LABEL = "Vollkorn,Noto Sans CJK {} Bold"
PLAIN = "Noto Sans CJK {} Bold"
