"""Words as pictures."""

import functools
import re

import cairo
import gi

from .picture import Picture, linear, metal
from .shapes import Shape
from .style import DISPLAY, GOLD, INK, IVORY, LABEL, mix, rgba, tone
from .texts import LOCALE_FOLDERS, by_language

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo

_REGIONS = {"ja": "JP", "en": "JP", "ko": "KR", "zh": "TC"}
_EM = 100
_ALIGNMENTS = {"left": Pango.Alignment.LEFT, "centre": Pango.Alignment.CENTER, "right": Pango.Alignment.RIGHT}


class Words(str):
    """A text that knows its language, so that it is set in that language's letter forms."""
    language = "ja"

    @staticmethod
    def of(text, language):
        words = Words(text)
        words.language = language
        return words


@functools.cache
def _scratch():
    # It has no bounds: cairo leaves out the letters that lie far beyond a surface.
    return cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))


def typeset(text, size, font=LABEL, wrap=None, align="centre"):
    """The outlines of a text with the start of its first baseline at the origin, and the width it advances by."""
    context = _scratch()
    layout = PangoCairo.create_layout(context)
    description = Pango.FontDescription.from_string(font.format(_REGIONS[getattr(text, "language", "ja")]))
    description.set_absolute_size(_EM * Pango.SCALE)
    layout.set_font_description(description)
    attributes = Pango.AttrList()
    attributes.insert(Pango.attr_font_features_new("lnum, tnum"))
    attributes.insert(Pango.attr_line_height_new_absolute(int(_EM * 1.25) * Pango.SCALE))
    layout.set_attributes(attributes)
    layout.set_alignment(_ALIGNMENTS[align])
    if wrap:
        layout.set_width(int(wrap * _EM / size * Pango.SCALE))
    layout.set_text(str(text), -1)

    context.new_path()
    PangoCairo.layout_path(context, layout)
    contours, scale, baseline = [], size / _EM, layout.get_baseline() / Pango.SCALE
    for kind, point in context.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            contours.append([])
        if point:
            contours[-1].append((point[0] * scale, (point[1] - baseline) * scale))
    context.new_path()
    return Shape(c for c in contours if len(c) > 2), layout.get_size()[0] / Pango.SCALE * scale


def text_shape(text, size, x=0, y=0, font=LABEL, fit=None, wrap=None, align="centre"):
    """The outlines of a text centred on x, y, made smaller if need be to fit (width, height)."""
    shape, _ = typeset(text, size, font, wrap, align)
    left, top, width, height = shape.bounds()
    # One line of Latin letters is centred on its capitals, so that descenders do not lift it.
    if height < size * 1.2 and re.search("[A-Za-z]", text) and text.isascii():
        middle, height = -size * 0.33, max(height, size * 0.7)
    else:
        middle = top + height / 2
    shape = shape.moved(-left - width / 2, -middle)
    if fit and width:
        # A long word is first narrowed a little, which reads better than a smaller one.
        narrow = min(1, fit[0] / width)
        shape = shape.scaled(min(narrow, fit[1] / height), min(1, narrow / 0.8, fit[1] / height))
    return shape.moved(x, y)


def paint_label(picture, shape, size, colour=IVORY, outline=INK):
    """Paints outlines as plain lettering: a gentle gradient inside a dark line."""
    material = tone(colour)
    if outline:
        picture.stroke(shape.moved(0, size * 0.04), rgba(outline, 0.6), _label_line(size))
        picture.stroke(shape, outline, _label_line(size))
        return picture.fill(shape, linear(material.light, material.mid, mix(material.mid, material.dark, 0.3)))
    return picture.fill(shape, colour)


def _label_line(size):
    return 2 + size * 0.11


def paint_title(picture, shape, size, colour=GOLD, rim=None):
    """Paints outlines as cast metal letters standing off the page, within a rim of a second material if given."""
    material = tone(colour)
    line = 2 + size * 0.08
    if rim:
        picture.stroke(shape.moved(0, size * 0.03), tone(rim).ink, line + size * 0.15)
        picture.stroke(shape.moved(0, size * 0.015), metal(rim), line + size * 0.09)
    picture.stroke(shape.moved(0, size * 0.035), material.ink, line)
    picture.stroke(shape, material.ink, line)
    picture.fill(shape.moved(0, size * 0.03), mix(material.dark, material.ink, 0.3))
    picture.fill(shape, metal(material))
    return picture.edge(shape, size * 0.008, size * 0.018, rgba("#ffffff", 0.85))


def _lettered(text, size, box, margin, **layout):
    fit = box and (box[0] - 2 * margin, box[1] - 1.4 * margin)
    shape = text_shape(text, size, fit=fit, **layout)
    left, top, width, height = shape.bounds()
    picture = Picture(*(box or (width + 2 * margin, 2 * max(-top, top + height) + 2 * margin)))
    return picture, shape.moved(*picture.centre)


def label(text, size=28, colour=IVORY, box=None, outline=INK, font=LABEL, wrap=None, align="centre"):
    """Plain outlined words, on a picture of their own size or centred in box=(width, height)."""
    picture, shape = _lettered(text, size, box, _label_line(size) / 2 + 2, font=font, wrap=wrap, align=align)
    return paint_label(picture, shape, size, colour, outline)


def title(text, size=72, colour=GOLD, box=None, rim=None, glow=None, slant=0, arch=0):
    """Grand lettering. `slant` (about 0.2) leans it forward; `arch` lifts its middle by that many points."""
    margin = 3 + size * (0.14 + (0.14 if glow else 0) + slant * 0.4) + arch / 2
    picture, shape = _lettered(text, size, box, margin, font=DISPLAY)
    (cx, cy), half = picture.centre, shape.bounds()[2] / 2 or 1
    shape = shape.warped(lambda x, y: (x - (y - cy) * slant, y + arch * (((x - cx) / half) ** 2 - 0.5)))
    paint_title(picture, shape, size, colour, rim)
    return picture.glowing(glow, size * 0.09) if glow else picture


def localized(path, words, draw=label, *arguments, **options):
    """Saves draw(text, ...) for each of the four texts: in the locale folders, or with "{}" in the path, under the
    name with the locale code in its place."""
    for language, text in by_language(words, path).items():
        code = LOCALE_FOLDERS[language]
        draw(Words.of(text, language), *arguments, **options).save(
            path.format(code) if "{}" in path else f"{code}/{path}")
