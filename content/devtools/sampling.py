"""The battle sampler's buttons, which stretch to their size."""

from kit.art import *


def build():
    panel(120, 40, BLUE, radius=8, thickness=2).save("extensions/button.png")
