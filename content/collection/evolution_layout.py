"""The fusion of an evolution. Its root class, members and timeline are what the game binds."""

from kit.layout import *

# Where the base, the result and the plate stand, from the window's centre, by orientation.
PLACES = {"": {"base": (0, 90), "result": (0, 90), "plate": (0, -250)},
          "_LS": {"base": (-190, 10), "result": (-190, 10), "plate": (260, -40)}}
MELT, BLOOM = 1.0, 1.3


def build_fusion():
    for suffix, place in PLACES.items():
        bx, by = place["base"]
        rx, ry = place["result"]
        px, py = place["plate"]
        nodes = [
            # Opaque at its peak: the screen behind the fusion does not show through.
            shade("#0a0820", opacity=255, play={"Start": fade(0, time=0.3, peak=255)}),
            light("view/Gacha/RaysWhite.png", at=centre(rx, ry), opacity=0,
                  play={"Start": {"opacity": [(0, 0), (BLOOM, 0), (BLOOM + 0.3, 150)], "rotation": [(0, 0), (BLOOM + 2, 60)]}}),
            sprite("view/Gacha/Silhouette.png", at=centre(bx, by), member="before_grimoire",
                   play={"Start": {"opacity": [(0, 255), (MELT, 255), (BLOOM, 0)], "scale": [(0, 1), (BLOOM, 0.6, "in")]}}),
            light("view/Gacha/Silhouette.png", at=centre(bx, by), member="before_grimoire_flash", opacity=0,
                  play={"Start": {"opacity": [(0, 0), (0.3, 0), (MELT, 255), (BLOOM, 0)], "scale": [(0, 1), (BLOOM, 0.6, "in")]}}),
            light("view/Gacha/Glow.png", at=centre(rx, ry), scale=1.4, opacity=0,
                  play={"Start": {"opacity": [(0, 0), (BLOOM - 0.1, 255), (BLOOM + 0.5, 0)],
                                  "scale": [(0, 0.2), (BLOOM, 1.6, "out")]}}),
            sprite("view/Gacha/Silhouette.png", at=centre(rx, ry), member="after_grimoire",
                   play={"Start": {"visible": [(0, False), (BLOOM, True)],
                                   "scale": [(0, 0.3), (BLOOM, 0.3), (BLOOM + 0.35, 1, "backOut")]}}),
            light("view/Gacha/Silhouette.png", at=centre(rx, ry), member="after_grimoire_flash", opacity=0,
                  play={"Start": {"opacity": [(0, 0), (BLOOM, 255), (BLOOM + 0.6, 0)],
                                  "scale": [(0, 1), (BLOOM, 1), (BLOOM + 0.6, 1.15, "out")]}}),
            sprite("en/Gacha/RaretyNormal.png", at=centre(px, py), member="RaretySuperRare",
                   play={"Start": {"visible": [(0, False), (BLOOM + 0.3, True)]} | stamp(BLOOM + 0.3, 0.25)}),
            light("en/Gacha/RaretyNormal.png", at=centre(px, py), member="RaretySuperRare_Add", opacity=0,
                  play={"Start": {"opacity": [(0, 0), (BLOOM + 0.55, 255), (BLOOM + 1.1, 0)]}}),
            light("en/Gacha/RaretyNormal.png", at=centre(px, py), member="RaretySuperRare_Diffusion", opacity=0,
                  play={"Start": {"opacity": [(0, 0), (BLOOM + 0.55, 200), (BLOOM + 1.2, 0)],
                                  "scale": [(0, 1), (BLOOM + 0.55, 1), (BLOOM + 1.2, 1.6, "out")]}}),
            shade("#ffffff", opacity=0, play={"Start": {"opacity": [(0, 0), (BLOOM - 0.05, 0), (BLOOM, 220), (BLOOM + 0.35, 0)]}}),
        ]
        layout(f"view/Gacha/Fusion{suffix}.ccbi", layer(*nodes, kind="Fusion"), timeline("Start", 3.0), autoplay=False)
