"""The layouts of the reveal. Their root classes, members and timeline names are what the game binds."""

from kit.layout import *

from .gacha_reveal import BURST_FRAMES

# Where the grimoire and its plate stand, from the window's centre, by orientation.
PLACES = {"": {"grimoire": (0, 90), "plate": (0, -250), "hint": (0, -420), "vignette": "view/Gacha/Vignette.png"},
          "_LS": {"grimoire": (-190, 10), "plate": (260, -40), "hint": (260, -200), "vignette": "view/Gacha/Vignette_LS.png"}}
BURST = [f"#Burst_{i:02}.png" for i in range(BURST_FRAMES)] + ["#Burst_07.png"]


def _tracks(**by_timeline):
    return {name: tracks for name, tracks in by_timeline.items() if tracks}


def _reveal(first, entry, grand, following=False):
    """The timings of one timeline: when the grimoire bursts out and when its plate lands. A following reveal comes
    straight after another, over a shade that is already dark."""
    return {"circle": first, "flash": entry, "plate": entry + 0.3, "grand": grand, "following": following}


def _timelines(premium):
    yield "Start", 2.0, _reveal(0.0, 0.7, False)
    yield "GetEntry", 1.4, _reveal(0.0, 0.25, False, following=True)
    if premium:
        yield "StartR5", 3.2, _reveal(0.0, 1.5, True)
        yield "GetEntryR5", 2.6, _reveal(0.0, 1.1, True, following=True)


def _build(kind, file, premium):
    for suffix, place in PLACES.items():
        shown = list(_timelines(premium))
        x, y = place["grimoire"]
        px, py = place["plate"]

        def each(make):
            return {name: make(t) for name, _, t in shown if make(t)}

        circle = "view/Gacha/CircleGold.png" if premium else "view/Gacha/Circle.png"
        nodes = [
            # Opaque at its peak: what the reveal stands over does not show through.
            shade("#0a0820", opacity=255, play=each(lambda t: None if t["following"] else fade(0, time=0.3, peak=255))),
            sprite(place["vignette"], at=CENTRE),
            light("view/Gacha/Beam.png", at=centre(x, y), opacity=0, play=each(
                lambda t: {"opacity": [(0, 0), (t["flash"] - 0.5, 200), (t["flash"], 255), (t["flash"] + 0.4, 0)],
                           "scale": [(0, (0.2, 1)), (t["flash"], (1.4, 1), "in")]} if t["grand"] else None)),
            light("view/Gacha/RaysWhite.png" if not premium else "view/Gacha/Rays.png", at=centre(x, y), opacity=150,
                  play=each(lambda t: {"opacity": [(0, 0), (t["flash"], 0), (t["flash"] + 0.3, 150)],
                                       "rotation": [(0, 0), (t["flash"] + 2, 60)]}) | {"Idle": spin(4, 40)}),
            group(light(circle, opacity=200, play=each(
                      lambda t: {"rotation": [(0, 0), (t["flash"] + 1.5, 120 if t["grand"] else 60)]}) | {"Idle": spin(4, 60)}),
                  at=centre(x, y - 40), scale=(1, 0.45), play=each(
                      lambda t: {"scale": [(0, (0, 0)), (t["flash"] * 0.8 + 0.2, (1, 0.45), "backOut")]})),
            emitter("view/Gacha/MotesGold.plist" if premium else "view/Gacha/Motes.plist", at=centre(x, y - 60)),
            # Behind the grimoire, so that at rest no glint stands on its face.
            *([emitter("view/Gacha/Swirl.plist", at=centre(x, y))] if premium else []),
            light("view/Gacha/Glow.png", at=centre(x, y), scale=1.4, opacity=0, play=each(
                lambda t: {"opacity": [(0, 0), (t["flash"] - 0.1, 255), (t["flash"] + 0.5, 0)],
                           "scale": [(0, 0.2), (t["flash"], 1.6, "out")]})),
            sprite("view/Gacha/Silhouette.png", at=centre(x, y), member="m_girl_show", play=each(
                lambda t: {"visible": [(0, False), (t["flash"], True)],
                           "scale": [(0, 0.2), (t["flash"], 0.3), (t["flash"] + 0.35, 1, "backOut")]})),
        ]
        if premium:
            nodes.append(light("view/Gacha/Silhouette.png", at=centre(x, y), member="m_girl_show_flash", opacity=0,
                               play=each(lambda t: {"opacity": [(0, 0), (t["flash"], 255), (t["flash"] + 0.6, 0)],
                                                    "scale": [(0, 1), (t["flash"], 1), (t["flash"] + 0.6, 1.15, "out")]})))
        nodes += [
            light("view/Gacha/Shockwave.png", at=centre(x, y), opacity=0, play=each(
                lambda t: {"opacity": [(0, 0), (t["flash"], 255), (t["flash"] + 0.5, 0)],
                           "scale": [(0, 0.1), (t["flash"], 0.1), (t["flash"] + 0.5, 2.6, "out")]})),
            light(BURST[0], at=centre(x, y), visible=False, play=each(
                lambda t: {"visible": [(0, False), (t["flash"], True), (t["flash"] + len(BURST) / 15, False)]}
                | flipbook(BURST, t["flash"]))),
            light("view/Gacha/Glow.png", at=centre(px, py), scale=(1.4, 0.5), opacity=0, play=each(
                lambda t: {"opacity": [(0, 0), (t["plate"] + 0.2, 220), (t["plate"] + 0.7, 0)]})),
            sprite("en/Gacha/RaretyNormal.png", at=centre(px, py), member="RaretySuperRare", play=each(
                lambda t: {"visible": [(0, False), (t["plate"], True)]} | stamp(t["plate"], 0.25)) | {"Idle": sway("scale", 4, 1, 1.04)}),
            light("en/Gacha/RaretyNormal.png", at=centre(px, py), member="RaretySuperRare_Add", opacity=0, play=each(
                lambda t: {"opacity": [(0, 0), (t["plate"] + 0.25, 255), (t["plate"] + 0.8, 0)]})),
        ]
        if premium:
            nodes.append(light("en/Gacha/RaretyNormal.png", at=centre(px, py), member="RaretySuperRare_Diffusion", opacity=0,
                               play=each(lambda t: {"opacity": [(0, 0), (t["plate"] + 0.25, 200), (t["plate"] + 0.9, 0)],
                                                    "scale": [(0, 1), (t["plate"] + 0.25, 1), (t["plate"] + 0.9, 1.6, "out")]})))
        flash = shade("#ffffff", opacity=0, play=each(
            lambda t: {"opacity": [(0, 0), (t["flash"] - 0.05, 0), (t["flash"], 255 if t["grand"] else 200), (t["flash"] + 0.35, 0)]}))
        nodes.append(flash)
        timelines = [timeline(name, duration, then="Idle") for name, duration, _ in shown]
        timelines.append(timeline("Idle", 4, loop=True))
        layout(file.format(suffix), layer(*nodes, kind=kind), *timelines, sheets=["view/Gacha/Burst.plist"])


def build_friend():
    _build("FriendGacha", "view/Gacha/FriendGacha{}.ccbi", premium=False)


def build_premium():
    _build("PremiumGacha", "view/Gacha/PremiumGacha{}.ccbi", premium=True)
