"""The scenes that scripts play on, and the layouts of their elements.

Starting a timeline returns whatever it does not animate to its value at rest. Every element is unseen at rest, so each
timeline says all that shows while it plays and afterwards.
"""

from kit.layout import *

from script.assets import SHARED

PARTS = f"{SHARED}/Parts"
PICTURES = f"{SHARED}/Assets/Dialog"
# One frame: for the timelines that only switch something.
AT_ONCE = 0.03
SHOWN = {"opacity": [(0, 255)]}


def steps(**durations):
    """Timelines that end their step of the script."""
    return [timeline(name, duration, callbacks=[(duration, "complete")]) for name, duration in durations.items()]


def sheet(color, play):
    """A colour around the element's position that covers the window even while the scene shakes."""
    return shade(color, 0, size=(1300, 1300), at=(-650, -650), play=play)


def build_background():
    appear, vanish = fade(time=0.6), fade_out(time=0.6)
    first = {"SHOW1": SHOWN, "FADEIN1": appear, "FADEOUT1": vanish, "CROSS1": SHOWN, "CROSS2": SHOWN}
    second = {"SHOW2": SHOWN, "FADEIN2": appear, "FADEOUT2": vanish, "CROSS1": vanish, "CROSS2": appear}
    layout(f"{PARTS}/Background.ccbi",
           node(sheet("#000000", {"BLACK": SHOWN}),
                node(kind="Sprite", member="m_pBG1", opacity=0, play=first),
                node(kind="Sprite", member="m_pBG2", opacity=0, play=second), kind="SPBackground"),
           *steps(SHOW1=AT_ONCE, SHOW2=AT_ONCE, BLACK=AT_ONCE, HIDE=AT_ONCE),
           *steps(**dict.fromkeys(("FADEIN1", "FADEIN2", "FADEOUT1", "FADEOUT2", "CROSS1", "CROSS2"), 0.6)))


def build_character():
    def arrive(x):
        return fade(time=0.25) | slide(0, 0.35, (x, 0), (0, 0), "backOut")

    def depart(x):
        return fade_out(time=0.3) | slide(0, 0.3, (0, 0), (x, 0), "in")

    figure = group(node(kind="Sprite", member="m_pChara", anchor=(0.5, 0)),
                   node(kind="Sprite", member="m_pPattern", at=(165, 440), rotation=12), opacity=0,
                   play={"IN": arrive(120), "IN_LEFT": arrive(-120), "OUT": depart(120), "OUT_LEFT": depart(-120)})
    layout(f"{PARTS}/Character.ccbi", node(figure, kind="SPCharacter"), *steps(IN=0.35, IN_LEFT=0.35, OUT=0.3, OUT_LEFT=0.3))


def build_fader():
    black = {"SHOW": SHOWN, "FADEOUT": fade(time=0.6), "FADEIN": fade_out(time=0.6)}
    white = {"FLASH_ONCE": fade(end=0.3, time=0.08), "FLASH_TWICE": {"opacity": [(0, 0), (0.08, 255), (0.25, 0), (0.33, 255), (0.6, 0)]}}
    durations = dict(SHOW=AT_ONCE, HIDE=AT_ONCE, FADEOUT=0.6, FADEIN=0.6, FLASH_ONCE=0.3, FLASH_TWICE=0.6)
    for pace, time in (("", 0.8), ("_FAST", 0.3), ("_LONG", 2)):
        for name, track in ((f"FADEOUT_WHITE{pace}", fade(time=time)), (f"FADEIN_WHITE{pace}", fade_out(time=time))):
            white[name], durations[name] = track, time
    layout(f"{PARTS}/Fader.ccbi", node(sheet("#000000", black), sheet("#ffffff", white), kind="SPFader"), *steps(**durations))


def build_titles():
    for name, size, colour, scale in (("Title", 48, "#fff3b8", 1), ("SubTitle", 28, "#ffffff", 0.45)):
        words = dict(box=(600, size * 1.6), align="center", verticalAlign="center")
        heading = group(sprite(f"{PICTURES}/title_band.png", scale=scale),
                        text("", size, member="m_pShadowText", color="#090716", at=(2, -3), **words),
                        text("", size, member="m_pMainText", color=colour, **words),
                        opacity=0, play={"PLAY": fade(end=2, time=0.4) | zoom(0, 2, 0.96, 1.04)})
        layout(f"{PARTS}/{name}.ccbi", node(heading, kind="SPTitle"), *steps(PLAY=2))


def build_cursor():
    arrow = sprite(f"{PICTURES}/dialog_arrow.png", rotation=180, scale=0.8, play=sway("position", 0.8, (0, 3), (0, -5)))
    layout(f"{PARTS}/Cursor.ccbi", node(arrow), timeline(duration=0.8, loop=True), autoplay=True)


def _window(path, width, height, thumbnail):
    """A talk window that stands on its position."""
    left = -width / 2 + (192 if thumbnail else 32)
    box = (width / 2 - 26 - left, height - 72)
    parts = [nine_slice(f"{PICTURES}/dialog_box.png", (width, height), at=(0, height / 2)),
             text("", 26, member="m_pNameText", color="#f2bf4b", anchor=(0, 0.5), at=(left, height - 34)),
             text("", 27 if thumbnail else 29, member="m_pMainText", color="#fff6e4", anchor=(0, 1), at=(left, height - 56),
                  box=box, align="left", verticalAlign="top")]
    if thumbnail:
        parts.append(node(kind="Sprite", member="m_pThumbnail", at=(-width / 2 + 100, height / 2)))
    shudder = {"position": [(i * 0.05, (x, 0)) for i, x in enumerate((0, -12, 10, -8, 6, -3, 0))]}
    window = group(*parts, opacity=0, play={
        "IN": fade(time=0.2) | slide(0, 0.2, (0, -24), (0, 0)), "OUT": fade_out(time=0.2) | slide(0, 0.2, (0, 0), (0, -24), "in"),
        "WINDOW_IN": fade(time=0.15), "WINDOW_OUT": fade_out(time=0.15), "SHAKE": SHOWN | shudder})
    layout(path, node(window, kind="SPDialog"), *steps(IN=0.2, OUT=0.2, WINDOW_IN=0.15, WINDOW_OUT=0.15, SHAKE=0.3))
    return path


def _scene(path, window_size, window_at, heroine_at, bottom):
    """The game measures heights from the middle of the window, where `bottom` is its lower edge. It moves the talk
    window's root over a band 260 high; `window_at` is the window's place in that band."""
    (width, height), (x, y) = window_size, window_at
    plain, with_thumbnail = (_window(path.replace(".ccbi", f"_{name}.ccbi"), width, height, name == "THUMB") for name in ("DEF", "THUMB"))
    talk = node(embed(plain, member="m_pDialog_DEF", at=window_at),
                embed(with_thumbnail, member="m_pDialog_THUMB", at=window_at, visible=True),
                embed(f"{PARTS}/Cursor.ccbi", member="m_pCursor", at=(x + width / 2 - 36, y + 28), visible=False),
                member="m_pDialogRoot", at=("50%", bottom))
    stage = node(embed(f"{PARTS}/Background.ccbi", member="m_pBG", at=("50%", 0)),
                 embed(f"{PARTS}/Character.ccbi", member="m_pChara", at=heroine_at),
                 embed(f"{PARTS}/Fader.ccbi", member="m_pFader", at=("50%", 0)),
                 embed(f"{PARTS}/Title.ccbi", member="m_pTitle", at=("50%", 60)),
                 embed(f"{PARTS}/SubTitle.ccbi", member="m_pSubTitle", at=("50%", -36)),
                 talk, size=FULL, at=(0, "50%"))
    layout(path, layer(stage, layer(kind="SPTouchReceiver", member="m_pTouch"), kind="SPRootScene"))


def build_shared_scenes():
    """The lessons talk over the tab bar at the foot of the window, or over the header at its top. Upright the window
    covers either bar whole: wider than the window, so that the edges hide its rounded corners, and a little higher than
    the band that the game moves it over, so that it reaches past the foot below and past the top above. Turned, it
    stands between the bar's two columns of tabs, which a 960-point window leaves 746 points apart, and at the top clear
    of the header, which is 45 points high."""
    _scene(f"{SHARED}/DemoScene_PL.ccbi", (660, 264), (0, -3), ("50%", -282), -480)
    _scene(f"{SHARED}/DemoScene_LS.ccbi", (728, 203), (0, 10), ("50%", -220), -320)


def build_prologue_scenes():
    """The window goes to the top, between the download's gauge and the button that skips."""
    _scene("Scenario/Demo_Prologue/Demo_Prologue_PL.ccbi", (624, 220), (0, -30), ("50%", -330), -480)
    _scene("Scenario/Demo_Prologue/Demo_Prologue_LS.ccbi", (620, 220), (-160, -30), ("100%-210", -300), -320)
