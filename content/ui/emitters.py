"""The preset particle systems. Those that the game tints are white."""

from kit.art import *


def build():
    particles("hiper.plist", "trail", picture=spark(64), maxParticles=30, x=(0, 18), y=(0, 18))
    spark(64).save("hiper.png")
    particles("edge_diaBurst.plist", "burst", maxParticles=28)
    glow(64).save("fire.png")
    particles("ExplodingRing.plist", "ring")
    particles("SkillPoisonParticle.plist", "rise", PURPLE, picture=glow(64))
    particles("SkillParalyzeParticle.plist", "sparkle", YELLOW, picture=icon("bolt", 64, IVORY), x=(0, 55), y=(0, 55))
