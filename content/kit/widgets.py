"""Panels, buttons, headlines, gauges and badges in the house style."""

from .icons import emblem, icon, paint_icon
from .lettering import label, localized, paint_label, paint_title, text_shape
from .picture import Picture, linear, metal, radial
from .shapes import circle, limb, path, polygon, rect, regular, star, symmetric
from .style import BLUE, CLEAR, DISPLAY, GOLD, INK, IVORY, NIGHT, PARCHMENT, RED, mix, rgba, tone

_CORNER = (path("M0 0 L30 0 Q17 3 13 8 Q9 9 8 13 Q3 17 0 30") + limb((14, 8, 1.3), (22, 9, 1.2), (25, 5, 0.6))
           + limb((8, 14, 1.3), (9, 22, 1.2), (5, 25, 0.6)))


def _rim(picture, inset, radius, width, trim):
    outer, inner = picture.area(inset, radius), picture.area(inset + width, max(radius - width, 1))
    material = tone(trim)
    picture.stroke(outer - inner, material.ink, 2.4)
    picture.fill(outer - inner, linear(material.light, (0.25, material.mid), (0.75, material.mid), material.dark))
    return picture.edge(outer - inner, 0, -width * 0.35, rgba(material.dark, 0.7))


def frame(width, height, trim=GOLD, radius=12, thickness=4, ornate=False):
    """A border around nothing. Its ornaments stay within 38 points of the corners, so it stretches as a nine-slice."""
    picture = _rim(Picture(width, height), 2, radius, thickness, trim)
    if ornate:
        scale = min(1.1, min(width, height) / 3 / 34)
        corner = _CORNER.scaled(scale).moved(3, 3).paired(width / 2)
        studs = regular(3 + 6 * scale, 3 + 6 * scale, 6 * scale, 4).paired(width / 2)
        for shape, material in ((corner, trim), (studs, BLUE)):
            for half in (shape, shape.scaled(1, -1, picture.centre)):
                picture.solid(half, material, 1.1, 1.8)
    return picture


def panel(width, height, colour=NIGHT, trim=GOLD, radius=12, thickness=4, ornate=False, opacity=0.96):
    """A board to put things on; `trim=None` leaves it without a rim."""
    picture, material = Picture(width, height), tone(colour)
    body = picture.area(3 if trim else 0, radius)
    shades = mix(material.mid, material.light, 0.35), material.mid, mix(material.mid, material.dark, 0.75)
    picture.fill(body, linear(*(rgba(shade, opacity) for shade in shades)))
    if not trim:
        return picture
    with picture.clipped(body):
        for reach in (10, 18, 26):
            picture.stroke(body, rgba(material.dark, 0.16), reach)
    if ornate:
        picture.stroke(picture.area(thickness + 8, radius / 2), rgba(trim, 0.35), 1)
    return picture.put(frame(width, height, trim, radius, thickness, ornate))


def parchment(width, height, ornate=True):
    """A light board, for dark writing."""
    return panel(width, height, PARCHMENT, GOLD, ornate=ornate, opacity=1)


def well(width, height, radius=10, opacity=0.55):
    """A dark hollow in a panel: behind a number, a list row or an input field."""
    picture = Picture(width, height)
    body = picture.area(1, radius)
    return picture.fill(body, rgba(NIGHT.ink, opacity)).edge(body, 0, 3, "#00000060").edge(body, 0, -1.5, "#ffffff38")


def band(width, height, colour=NIGHT, trim=GOLD, opaque=False):
    """A strip that fades out to the left and right, to stand behind a line of text. An `opaque` strip hides what it
    covers: it ends in edges that lean like its words instead of fading."""
    alpha = 1 if opaque else 0.92
    picture = Picture(width, height, linear(rgba(tone(colour).mid, alpha), rgba(tone(colour).dark, alpha)))
    if trim:
        picture.fill(rect(0, 1, width, 2) + rect(0, height - 3, width, 2), trim)
    if opaque:
        lean = height * 0.35
        return picture.masked(polygon((lean, 0), (width, 0), (width - lean, height), (0, height)))
    return picture.masked(picture.area(), linear(CLEAR, (0.2, INK), (0.8, INK), CLEAR, angle=90))


def divider(width, colour=GOLD):
    """A ruled line with a diamond in its middle."""
    picture = Picture(width, 14)
    picture.fill(limb((0, 7, 0.1), (width / 2, 7, 1.6), (width, 7, 0.1)), colour)
    return picture.solid(regular(width / 2, 7, 5.5, 4), colour, 1)


def _inscribe(picture, text, name, size, margin):
    """Sets words, an icon, or an icon and words on a control."""
    (x, y), room = picture.centre, picture.width - 2 * margin
    if name:
        side = min(picture.size) * (0.62 if text else 0.56)
        paint_icon(picture, name, margin + side / 2 if text else x, y, side)
        # A gap between the icon and words that fill the room, which would touch it otherwise.
        x, room = x + side / 2 + 4, room - side - 8
    if text:
        paint_label(picture, text_shape(text, size, x, y, fit=(room, picture.height * 0.68)), size)
    return picture


def button(text=None, width=200, height=64, colour=BLUE, icon=None, trim=GOLD, radius=None, size=None):
    """A jewel in a metal setting. Without text or icon it is a blank to stretch as a nine-slice."""
    picture, material = Picture(width, height), tone(colour)
    radius = min(16, height * 0.28) if radius is None else radius
    rim = min(4, max(2.5, min(width, height) / 17))
    body = picture.area(2 + rim, max(radius - rim, 1))
    picture.fill(picture.area(3, radius), linear(mix(material.mid, material.light, 0.15), (0.5, mix(material.mid, material.dark, 0.4)),
                                                 (0.8, material.dark), mix(material.dark, material.mid, 0.7)))
    with picture.clipped(body):
        picture.fill(rect(0, 0, width, height * 0.48), linear("#ffffff48", "#ffffff0c"))
    picture.edge(body, 0, 2.5, rgba(material.light, 0.8))
    _rim(picture, 2, radius, rim, trim)
    return _inscribe(picture, text, icon, size or min(34, height * 0.46), 10 + rim)


def round_button(icon, size=64, colour=BLUE, trim=GOLD):
    return button(None, size, size, colour, icon, trim, radius=size / 2)


def tile_button(text, icon, width=150, height=150, colour=NIGHT):
    """A large icon above its caption: an entry of a menu."""
    picture = panel(width, height, colour, radius=16, opacity=1)
    picture.glow(width / 2, height * 0.4, min(width, height) * 0.48, tone(colour).light)
    paint_icon(picture, icon, width / 2, height * 0.39, min(width, height) * 0.54)
    size = min(26, height * 0.18)
    return paint_label(picture, text_shape(text, size, width / 2, height * 0.8, fit=(width - 22, height * 0.27)), size)


def save_states(picture, normal, pressed=None, disabled=None):
    """Saves a control under up to three names."""
    picture.save(normal)
    if pressed:
        picture.pressed().save(pressed)
    if disabled:
        picture.disabled().save(disabled)


def localized_button(path, words, width=200, height=64, pressed=None, disabled=None, **look):
    """Saves a whole button with its words in every language, and its other states if they are named."""
    for state_path, state in ((path, Picture.copy), (pressed, Picture.pressed), (disabled, Picture.disabled)):
        if state_path:
            localized(state_path, words, lambda text: state(button(text, width, height, **look)))


def caption(text, width=140, height=44, colour=IVORY):
    """The words alone, for the buttons whose frame the game adds. Long words keep clear of the picture's ends,
    where the frame's rounded rim turns, so that they never fill the button to its rim."""
    side = height * 0.3
    return Picture(width, height).put(label(text, min(32, height * 0.66), colour, (width - 2 * side, height)))


def headline(text, width=420, height=64, icon=None):
    """The name of a screen, in gold on a pointed plaque."""
    picture, middle = Picture(width, height), height / 2
    point = height * 0.42
    plaque = symmetric(f"M{width / 2} 5 L{width - point - 5} 5 Q{width - point} {middle - 8} {width - 4} {middle} "
                       f"Q{width - point} {middle + 8} {width - point - 5} {height - 5} L{width / 2} {height - 5}", width / 2)
    picture.stroke(plaque, GOLD.ink, 7).fill(plaque, radial(NIGHT.light, NIGHT.dark, radius=0.62)).stroke(plaque, metal(GOLD), 3.5)
    left = point + 10
    if icon:
        paint_icon(picture, icon, left + height * 0.3, middle, height * 0.64)
        left += height * 0.68
    size, right = height * 0.52, width - point - 10
    shape = text_shape(text, size, (left + right) / 2, middle - 1, DISPLAY, (right - left, height * 0.62))
    return paint_label(picture, shape, size, GOLD.mixed(IVORY, 0.35), GOLD.ink)


def ribbon(text=None, width=420, height=80, colour=RED):
    """A cloth banner with folded tails, for announcements."""
    picture, material, tail = Picture(width, height), tone(colour), height * 0.7
    end = polygon((3, height * 0.28), (tail * 1.2, height * 0.28), (tail * 1.2, height - 3), (3, height - 3), (tail * 0.4, height * 0.62))
    picture.solid(end.paired(width / 2), tone(mix(material.mid, material.dark, 0.7)), 2, 3)
    picture.fill(polygon((tail * 0.75, height * 0.76), (tail * 1.2, height * 0.76), (tail * 1.2, height - 3)).paired(width / 2), material.ink)
    picture.solid(rect(tail * 0.75, 3, width - tail * 1.5, height * 0.74, 3), material, 2, 4)
    picture.fill(rect(tail * 0.75, 7, width - tail * 1.5, 1.5) + rect(tail * 0.75, height * 0.74 - 3, width - tail * 1.5, 1.5), GOLD)
    if text:
        size = height * 0.44
        shape = text_shape(text, size, width / 2, 3 + height * 0.37, DISPLAY, (width - tail * 2, height * 0.52))
        paint_label(picture, shape, size, IVORY, material.ink)
    return picture


def gauge_frame(width, height, trim=GOLD):
    """The empty trough of a gauge; the bar that fits it is 10 points smaller each way."""
    return well(width, height, height / 2, 0.9).put(frame(width, height, trim, height / 2, 2.5))


def gauge_bar(width, height, colour=BLUE, radius=None):
    picture, material = Picture(width, height), tone(colour)
    body = picture.area(0, height / 2 if radius is None else radius)
    picture.fill(body, linear(material.light, (0.45, material.mid), (0.8, mix(material.mid, material.dark, 0.7)), material.mid))
    return picture.edge(body, 0, height * 0.14, "#ffffff70")


def badge(text=None, width=40, height=None, colour=RED):
    """A small pill for a count or a word such as NEW."""
    picture = Picture(width, height)
    body = picture.area(3.5, picture.height)
    picture.stroke(body, INK, 6).stroke(body, IVORY, 3.5).solid(body, colour, 0)
    if text:
        size = picture.height * 0.56
        shape = text_shape(text, size, *picture.centre, fit=(width - picture.height * 0.45, picture.height * 0.6))
        paint_label(picture, shape, size * 0.6, IVORY, tone(colour).ink)
    return picture


def starburst(text=None, size=110, colour=RED):
    """A spiky seal that shouts."""
    picture = Picture(size)
    picture.solid(star(*picture.centre, size * 0.47, 14, 0.82), GOLD, 2, 3).solid(circle(*picture.centre, size * 0.35), colour, 1.5)
    if text:
        paint_label(picture, text_shape(text, size * 0.3, *picture.centre, DISPLAY, (size * 0.7, size * 0.52)), size * 0.25)
    return picture


def balloon(width, height, tail=0.5, colour=IVORY):
    """A speech balloon whose tail hangs from that share of its width."""
    x = width * tail
    body = rect(3, 3, width - 6, height - 22, 18) + polygon((x - 13, height - 22), (x + 13, height - 22), (x, height - 4))
    return Picture(width, height).solid(body, colour, 2.5, 4)


def star_row(count, size=32, colour=GOLD):
    picture = Picture(size * (0.82 * count + 0.18), size)
    for i in range(count):
        picture.put(icon("star", size, colour), size * (0.5 + 0.82 * i))
    return picture


def banner(text, scene, icon=None, colour=GOLD, note=None, foot=0):
    """A framed advertisement on a backdrop picture: a title, an emblem to its left and a smaller line below.

    With a foot, the scene calms to dark along that many points of the bottom edge, where the game writes its own
    small lines, so that a glint of the scene does not read as a letter beside them."""
    width, height = scene.size
    picture = scene.masked(scene.area(4, 12))
    if foot:
        picture.fill(rect(4, height - foot, width - 8, foot - 4), linear(rgba(INK, 0), (0.45, rgba(INK, 0.75)), rgba(INK, 0.9)))
    left = 20
    if icon:
        side = min(height * 0.72, width * 0.26)
        picture.glow(left + side / 2, height / 2, side).put(emblem(icon, side), left + side / 2)
        left += side + 8
    # The title keeps clear of the frame's corner ornaments.
    x, room, size = (left + width - 20) / 2, width - 56 - left, min(64, height * 0.34)
    paint_title(picture, text_shape(text, size, x, height * (0.4 if note else 0.5), DISPLAY, (room, height * 0.5)), size, colour)
    if note:
        paint_label(picture, text_shape(note, size * 0.48, x, height * 0.75, fit=(room, height * 0.25)), size * 0.48)
    return picture.put(frame(width, height, ornate=True))
