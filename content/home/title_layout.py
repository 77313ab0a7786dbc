"""The title's logo: two strokes of a blade, and the halves that they cut close into the name."""
from kit.layout import *

INTRO, IDLE = "slash_animation", "idle"
FIRST_CUT, SECOND_CUT, JOINED, IDLE_SECONDS = 0.3, 0.7, 1.15, 24
LOGO, WHITE_LOGO = "ja/Base/Tile_Logo.png", "ja/Base/Tile_Logo_w.png"


def stroke(start, angle):
    tracks = {"scale": [(start, (0.1, 1.4)), (start + 0.35, (1.3, 0.2), "out")]} | fade(start, start + 0.4, 0.08)
    return light("view/Title/Slash.png", at=CENTRE, rotation=angle, opacity=0, play={INTRO: tracks})


def ghost(member, start, dx, dy):
    """A faint logo that drifts into place."""
    tracks = slide(start, JOINED, centre(dx, dy), CENTRE) | fade(start, JOINED + 0.2, 0.15, peak=170)
    return sprite(LOGO, member=member, at=CENTRE, opacity=0, play={INTRO: tracks})


def flash(member, tracks):
    return light(WHITE_LOGO, member=member, at=CENTRE, opacity=0, play=tracks)


def build():
    gleams = {"opacity": [key for start in range(3, IDLE_SECONDS, 6) for key in ((start, 0), (start + 0.5, 70), (start + 1.2, 0))]}
    layout("view/TitleAnimation.ccbi",
           layer(light("view/Title/Circle.png", at=CENTRE, opacity=60,
                       play={INTRO: fade(JOINED, time=0.6, peak=60) | zoom(JOINED, 1.9, 0.6, 1), IDLE: spin(IDLE_SECONDS)}),
                 ghost("Title_Logo", FIRST_CUT, -70, -16),
                 ghost("Title_Logo_2", SECOND_CUT, 70, -16),
                 sprite(LOGO, member="Title_Logo_e", at=CENTRE, play={INTRO: fade(JOINED - 0.1, time=0.1)}),
                 flash("Title_Logo_w", {INTRO: fade(JOINED - 0.1, JOINED + 0.3, 0.1), IDLE: gleams}),
                 flash("Title_Logo_w2", {INTRO: fade(JOINED, JOINED + 0.45, 0.1, peak=150) | zoom(JOINED, JOINED + 0.45, 1, 1.35)}),
                 sprite("ja/Base/kana.png", member="kana", at=centre(0, -122), play={INTRO: fade(JOINED + 0.2, time=0.5)}),
                 stroke(FIRST_CUT, -14), stroke(SECOND_CUT, 12),
                 emitter("view/Title/Sparkle.plist", at=CENTRE),
                 kind="title_animation", size=(620, 300)),
           timeline(INTRO, 2, then=IDLE, callbacks=[(FIRST_CUT, "titleSE1"), (SECOND_CUT, "titleSE2")]),
           timeline(IDLE, IDLE_SECONDS, loop=True))
