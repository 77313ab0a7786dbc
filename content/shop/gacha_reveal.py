"""The reveal of a draw: a summoning circle, a flash, the grimoire and its plate of rarity, to the jingle."""

from kit.art import *

# By rarity: the colour of the light and of the plate's lettering.
RARITY_LIGHT = {1: SILVER, 2: GREEN, 3: BLUE, 4: PURPLE, 5: GOLD}
PLATES = {1: ("RaretyNormal", ("ノーマル", "Normal", "노멀", "普通")),
          2: ("RaretyNormalPlus", ("ノーマル+", "Normal+", "노멀+", "普通+")),
          3: ("RaretyRare", ("レア", "Rare", "레어", "稀有")),
          4: ("RaretyRarePlus", ("レア+", "Rare+", "레어+", "稀有+")),
          5: ("RaretySuperRare", ("スーパーレア", "Super Rare", "슈퍼 레어", "超稀有"))}
BURST_FRAMES = 8


def _plate(text, rarity):
    light = RARITY_LIGHT[rarity]
    lettering = title(text, 64, light, box=(440, 104), rim=INK if rarity < 5 else RED, glow=light.light if rarity > 2 else None,
                      slant=0.15)
    return Picture(460, 120).put(lettering).put(star_row(rarity, 26), 230, 106)


def build_plates():
    for rarity, (name, words) in PLATES.items():
        localized(f"Gacha/{name}.png", words, _plate, rarity)


def build_lights():
    rays(760, GOLD, 20).save("view/Gacha/Rays.png")
    rays(760, WHITE, 12).save("view/Gacha/RaysWhite.png")
    magic_circle(600, BLUE, 8, seed=3).save("view/Gacha/Circle.png")
    magic_circle(600, GOLD, 12, seed=5).save("view/Gacha/CircleGold.png")
    glow(512, WHITE).save("view/Gacha/Glow.png")
    shockwave(512, WHITE).save("view/Gacha/Shockwave.png")
    beam(220, 1400, WHITE).save("view/Gacha/Beam.png")
    vignette(640, 1136, NIGHT, 0.9).save("view/Gacha/Vignette.png")
    vignette(1136, 640, NIGHT, 0.9).save("view/Gacha/Vignette_LS.png")
    icon("book", 260, PARCHMENT).faded(0.35).save("view/Gacha/Silhouette.png")
    sheet("view/Gacha/Burst.plist", {f"Burst_{i:02}.png": burst(420, GOLD, (i + 1) / BURST_FRAMES, seed=7)
                                     for i in range(BURST_FRAMES)})
    particles("view/Gacha/Motes.plist", "rise", BLUE.light, maxParticles=40, x=(0, 280), y=(0, 40))
    particles("view/Gacha/MotesGold.plist", "fall", GOLD.light, maxParticles=70)
    particles("view/Gacha/Swirl.plist", "swirl", ICE, maxParticles=50)
