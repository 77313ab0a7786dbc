"""The slider of the options, sale and developer screens."""

from kit.art import *

WIDTH, HEIGHT = 480, 28


def build():
    gauge_frame(WIDTH, HEIGHT).save("extensions/sliderTrack.png")
    gauge_bar(WIDTH - 10, HEIGHT - 10, BLUE).save("extensions/sliderProgress.png")
    emblem("gem", 56, BLUE).save("extensions/sliderThumb.png")
