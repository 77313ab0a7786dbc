"""Lays many pictures out on one sheet, to be looked at side by side."""

from PIL import Image, ImageDraw, ImageFont

from .errors import ContentError

_WIDTH = 1800
_LARGEST = 290
_GAP = 8
_CAPTION = 12


def contact_sheet(files, sheet_path):
    files = [file for file in files if file.suffix in (".png", ".jpg")]
    if not files:
        raise ContentError("no picture matches")
    font = ImageFont.load_default()
    pictures = [(file.stem, Image.open(file).convert("RGBA")) for file in files]
    for _, picture in pictures:
        picture.thumbnail((_LARGEST * 2, _LARGEST), Image.LANCZOS)

    placed, x, y, row_height = [], _GAP, _GAP, 0
    for name, picture in sorted(pictures, key=lambda entry: -entry[1].height):
        width = max(picture.width, 6 * len(name))
        if x + width > _WIDTH:
            x, y, row_height = _GAP, y + row_height + _CAPTION + _GAP, 0
        placed.append((name, picture, x, y))
        x, row_height = x + width + _GAP, max(row_height, picture.height)

    sheet = Image.new("RGBA", (_WIDTH, y + row_height + _CAPTION + _GAP), (72, 76, 92, 255))
    for name, picture, x, y in placed:
        sheet.alpha_composite(picture, (x, y + _CAPTION))
        ImageDraw.Draw(sheet).text((x, y), name.encode("ascii", "replace").decode(), font=font, fill="white")
    sheet.convert("RGB").save(sheet_path)
