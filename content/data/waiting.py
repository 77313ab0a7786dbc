"""What the player looks at while the game waits for the network: the loading overlay and the download screen."""

from kit import layout as scene
from kit.backdrops import backdrop
from kit.effects import magic_circle
from kit.icons import icon
from kit.lettering import label
from kit.picture import Picture
from kit.style import BLUE
from kit.widgets import band, caption, gauge_bar, gauge_frame, panel

ELEMENTS = ("fire", "water", "leaf", "sun", "moon")


def build_overlay():
    Picture(300, 90).put(band(300, 56)).put(label("Loading", 30), 172, 45).save("view/NowLoading/Band.png")
    magic_circle(256).resized(84).save("view/NowLoading/Circle.png")
    icon("open_book", 44).save("view/NowLoading/Book.png")
    root = scene.layer(
        scene.sprite("view/NowLoading/Band.png", at=(150, 55)),
        scene.light("view/NowLoading/Circle.png", at=(64, 55), play=scene.spin(2)),
        scene.sprite("view/NowLoading/Book.png", at=(64, 55), play=scene.sway("scale", 2, 0.9, 1.1)),
        kind="nowloading",
        size=(300, 110),
    )
    scene.layout("view/NowLoading.ccbi", root, scene.timeline(duration=2, loop=True))


def build_download_board():
    panel(49, 60, radius=8, thickness=2, opacity=1).save("stateless/Downloading/BackGround.png")
    # The game sets the bar's corner at (30, 19) from the lower left and the percentage against the right edge.
    Picture(370, 56).put(gauge_frame(200, 28), 125, 28).save("stateless/Downloading/DownloadGauge.png")
    gauge_bar(190, 18, BLUE).save("stateless/Downloading/DownloadBar.png")

    hops = []
    for place, element in enumerate(ELEMENTS):
        image = f"view/DownLoading/{element.title()}.png"
        icon(element, 48).save(image)
        # The game puts the layout 20 points left of the board's middle.
        x, start = 20 + 60 * (place - 2), 0.15 * place
        keys = [(start, (x, -20)), (start + 0.25, (x, 6), "out"), (start + 0.5, (x, -20), "in")]
        hops.append(scene.sprite(image, at=(x, -20), play={"LOOP": {"position": keys}}))
    root = scene.layer(*hops, kind="nowloading", size=(0, 0))
    scene.layout("view/DownLoading/DownLoading.ccbi", root, scene.timeline("LOOP", 1.4, loop=True))


def build_skip_button():
    caption("SKIP", 120, 44).save("stateless/Button/skip.png")


def build_street():
    """Square, and large enough to fill the window either way up around its off-centre anchors."""
    backdrop("town", 1200, 1200).save("Scenario/Demo_Shared/Assets/BG/BG_Street.jpg")


def build_event_placeholder():
    """Stands in for an event's banner that has not arrived. The pause menu shrinks it into its buttons' board."""
    panel(560, 160, radius=20, thickness=6).save("stateless/Base/MenuBackground.png")
