"""A terse form of the layout files of docs/layout-format.md. Here, as in the game, y runs up.

Every node takes the format's keys as keywords, `at` for its position, and `play` for its tracks: those of the only
timeline, or {timeline name: tracks}. Tracks are {property: keys}, and `|` joins them.
"""

from .errors import ContentError
from .files import write_json

DEFAULT = "Default Timeline"
CENTRE = ("50%", "50%")
FULL = ("100%", "100%")


def centre(dx=0, dy=0):
    return f"50%{dx:+g}", f"50%{dy:+g}"


def node(*children, kind="Node", at=None, play=None, **keys):
    """`kind` is the class: one of the engine's, or a name that the game registers."""
    described = {"class": kind, **keys}
    if at is not None:
        described["position"] = at
    if play:
        described["animate"] = play if isinstance(next(iter(play.values())), dict) else {DEFAULT: play}
    if children:
        described["children"] = list(children)
    return described


def layer(*children, kind="Layer", **keys):
    return node(*children, kind=kind, **keys)


def group(*children, **keys):
    """A point that its children are placed around, and that they fade with."""
    return node(*children, cascadeOpacity=True, **keys)


def shade(color="#000000", opacity=160, **keys):
    """A colour over the whole window."""
    return node(kind="LayerColor", color=color, opacity=opacity, **{"size": FULL, **keys})


def sprite(image, *children, kind="Sprite", **keys):
    """`image` is a path, or "#name" for a frame of one of the layout's sheets."""
    source = {"frame": image[1:]} if image.startswith("#") else {"image": image}
    return node(*children, kind=kind, **source, **keys)


def light(image, **keys):
    return sprite(image, blend="add", **keys)


def nine_slice(image, size, *children, **keys):
    return node(*children, kind="Scale9Sprite", image=image, size=size, **keys)


def text(string="", size=28, **keys):
    return node(kind="Label", text=string, fontSize=size, **keys)


def bitmap_text(font, string="", **keys):
    return node(kind="BitmapLabel", font=font, text=string, **keys)


def emitter(plist, **keys):
    return node(kind="Particles", particles=plist, **keys)


def menu(*items, **keys):
    return node(*items, kind="Menu", **{"size": FULL, **keys})


def item(image, on_tap, **keys):
    return node(kind="MenuItem", image=image, onTap=on_tap, **keys)


def embed(file, **keys):
    described = node(file=file, **keys)
    del described["class"]
    return described


def fade(start=0, end=None, time=0.2, peak=255):
    """Fades in at `start` and, given an `end`, is gone again by then."""
    keys = [(start, 0), (start + time, peak)]
    return {"opacity": keys if end is None else keys + [(max(end - time, start + time), peak), (end, 0)]}


def fade_out(start=0, time=0.2, peak=255):
    return {"opacity": [(start, peak), (start + time, 0)]}


def pop(start=0, time=0.35, scale=1):
    """Grows from nothing with a small overshoot."""
    return {"scale": [(start, 0), (start + time, scale, "backOut")]}


def stamp(start=0, time=0.25, end=None):
    """Slams down from above the screen."""
    return {"scale": [(start, 3), (start + time, 1, "in")]} | fade(start, end, time * 0.6)


def zoom(start, end, first, last, easing="out"):
    return {"scale": [(start, first), (end, last, easing)]}


def slide(start, end, source, destination, easing="out"):
    return {"position": [(start, source), (end, destination, easing)]}


def spin(duration, degrees=360):
    return {"rotation": [(0, 0), (duration, degrees)]}


def sway(name, duration, rest, peak):
    """Takes a property there and back again, for loops: sway("scale", 1, 1, 1.1)."""
    return {name: [(0, rest), (duration / 2, peak, "inOut"), (duration, rest, "inOut")]}


def flipbook(images, start=0, step=1 / 15):
    """Shows paths, or "#name" frames, one after another."""
    name = "frame" if images[0].startswith("#") else "image"
    return {name: [(start + i * step, image.lstrip("#")) for i, image in enumerate(images)]}


def timeline(name=DEFAULT, duration=1, then=None, loop=False, callbacks=()):
    """`callbacks` are (time, name) pairs."""
    described = {"name": name, "duration": duration}
    if then or loop:
        described["next"] = then or name
    if callbacks:
        described["callbacks"] = list(callbacks)
    return described


def layout(path, root, *timelines, autoplay=None, sheets=()):
    """Saves a layout. `autoplay` is a timeline's name, or True for the first."""
    _check(root, {described["name"] for described in timelines}, path)
    document = {"root": root}
    if timelines:
        document["timelines"] = timelines
    if autoplay:
        document["autoplay"] = timelines[0]["name"] if autoplay is True else autoplay
    if sheets:
        document["sheets"] = sheets
    write_json(path, document)


def _check(described, names, path):
    for name, tracks in described.get("animate", {}).items():
        if name not in names:
            raise ContentError(f"{path} animates the timeline {name}, which it does not have")
        for track, keys in tracks.items():
            if any(later[0] < earlier[0] for earlier, later in zip(keys, keys[1:])):
                raise ContentError(f"{path}: the {track} keys of {name} are out of order")
    for child in described.get("children", ()):
        _check(child, names, path)
