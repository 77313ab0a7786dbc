"""Sprite sheets and bitmap fonts: many pictures packed into one."""

import math

from .files import file_name, with_suffix, write, write_plist
from .lettering import Words, paint_label, paint_title, typeset
from .picture import Picture
from .style import DISPLAY, INK, IVORY, LABEL

DIGITS = " 0123456789+-.,:/%x"
ASCII = "".join(map(chr, range(32, 127)))
_GAP = 2


def _pack(pictures):
    """Shelves the pictures, tallest first; answers the sheet and each picture's upper left corner by its key."""
    area = sum((picture.width + _GAP) * (picture.height + _GAP) for picture in pictures.values())
    width = max(int(math.sqrt(area) * 1.2), *(picture.width for picture in pictures.values())) + 2 * _GAP
    places, x, y, bottom = {}, _GAP, _GAP, 0
    for key, picture in sorted(pictures.items(), key=lambda entry: -entry[1].height):
        if x + picture.width + _GAP > width:
            x, y = _GAP, bottom
        places[key] = x, y
        x, bottom = x + picture.width + _GAP, max(bottom, y + picture.height + _GAP)
    packed = Picture(width, bottom)
    for key, place in places.items():
        packed.put(pictures[key], *place, anchor=(0, 0))
    return packed, places


def sheet(path, frames):
    """Saves {frame name: picture} as the list at `path` and a .png beside it."""
    packed, places = _pack(frames)
    packed.save(with_suffix(path, ".png"))
    write_plist(path, {
        "texture": file_name(with_suffix(path, ".png")),
        "frames": {name: dict(zip(("x", "y", "width", "height"), (*places[name], *frame.size))) for name, frame in frames.items()},
    })


def bitmap_font(path, size, characters=ASCII, colour=IVORY, outline=INK, grand=False, slant=0, font=None, spacing=0,
                drawn_as=None, baseline=0.94, contained=False):
    """Saves a .fnt and its .png; lines are 1.2 times `size` high, with the baseline `baseline` times `size` below a
    line's top. `grand` gives the metal letters of titles. `drawn_as` maps a character to the Words that its glyph shows
    instead, so that one text reads well in each language's font. Leave a font that the game tints in IVORY. A
    `contained` font's advances hold the whole of each glyph, its outline and its lean included, with clear room at
    either side, and its glyphs are kerned together until their outlines meet: so a text never paints outside its
    width, and two texts set side by side read as two. For figures that the game scales to a width in a row."""
    line_height, baseline, margin = round(size * 1.2), round(size * baseline), math.ceil(size * 0.12) + 2
    glyphs, metrics = {}, {}
    # A contained font's room at each side of a glyph, and how far its outlines overlap where two glyphs meet.
    room = overlap = math.ceil(size * 0.06)
    inked = set()
    for character in sorted(set(characters) - {"\n"}):
        shown = (drawn_as or {}).get(character)
        if shown is None:
            shown = Words.of(character, "ko" if "가" <= character <= "힣" else "ja")
        shape, advance = typeset(shown, size, font or (DISPLAY if grand else LABEL))
        shape = shape.warped(lambda x, y: (x - y * slant, y))
        left, top, width, height = shape.bounds()
        left, top = math.floor(left) - margin, math.floor(top) - margin
        glyph, shape = Picture(width + 2 * margin + 1, height + 2 * margin + 1), shape.moved(-left, -top)
        glyphs[character] = paint_title(glyph, shape, size, colour) if grand else paint_label(glyph, shape, size, colour, outline)
        ink = glyph.image().getbbox() if contained else None
        if ink:
            inked.add(character)
            left, advance = room - ink[0], ink[2] - ink[0] + 2 * room
        metrics[character] = f"xoffset={left} yoffset={baseline + top} xadvance={round(advance + size * 0.04 + spacing)}"

    packed, places = _pack(glyphs)
    packed.save(with_suffix(path, ".png"))
    lines = [f"common lineHeight={line_height}", f'page file="{file_name(with_suffix(path, ".png"))}"']
    lines += [f"char id={ord(character)} x={places[character][0]} y={places[character][1]} width={glyph.width} "
              f"height={glyph.height} {metrics[character]}" for character, glyph in glyphs.items()]
    kerning = -(2 * room + round(size * 0.04 + spacing) + overlap)
    lines += [f"kerning first={ord(first)} second={ord(second)} amount={kerning}" for first in sorted(inked) for second in sorted(inked)]
    write(path, "\n".join(lines) + "\n")
