"""The canvas. Drawing calls answer the picture itself, so they chain; calls that change its size or colours as a whole
answer a new picture."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image, ImageEnhance, ImageFilter

from .files import target
from .shapes import circle, rect
from .style import BLACK, WHITE, mix, rgba, tone


class Gradient:
    """Colours spread over the bounds of whatever shape it fills. A stop is a colour or (position, colour)."""

    def __init__(self, make, stops):
        self._make = make
        self._stops = [stop if isinstance(stop, tuple) and len(stop) == 2 else (i / (len(stops) - 1), stop)
                       for i, stop in enumerate(stops)]

    def pattern(self, bounds):
        x, y, width, height = bounds
        pattern = self._make()
        for position, colour in self._stops:
            pattern.add_color_stop_rgba(position, *rgba(colour))
        matrix = cairo.Matrix(max(width, 1e-3), 0, 0, max(height, 1e-3), x, y)
        matrix.invert()
        pattern.set_matrix(matrix)
        return pattern


def linear(*stops, angle=0):
    """Top to bottom; with angle=90, left to right."""
    dx, dy = math.sin(math.radians(angle)) / 2, math.cos(math.radians(angle)) / 2
    return Gradient(lambda: cairo.LinearGradient(0.5 - dx, 0.5 - dy, 0.5 + dx, 0.5 + dy), stops)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return Gradient(lambda: cairo.RadialGradient(*centre, 0, *centre, radius), stops)


def metal(material):
    """The bands of light on polished metal."""
    light, mid, dark, _ = tone(material)
    return linear(light, (0.42, mid), (0.58, mix(mid, dark, 0.65)), (0.85, mid), (1, mix(mid, light)))


class Picture:
    def __init__(self, width, height=None, fill=None):
        self.width, self.height = math.ceil(width), math.ceil(width if height is None else height)
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        self.context = cairo.Context(self.surface)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        if fill is not None:
            self.fill(self.area(), fill)

    @property
    def size(self):
        return self.width, self.height

    @property
    def centre(self):
        return self.width / 2, self.height / 2

    def area(self, inset=0, radius=0):
        return rect(inset, inset, self.width - 2 * inset, self.height - 2 * inset, radius)

    def _trace(self, shape):
        context = self.context
        for contour in shape.contours:
            context.new_sub_path()
            for point in contour:
                context.line_to(*point)
            context.close_path()

    def _source(self, paint, shape):
        if isinstance(paint, Gradient):
            self.context.set_source(paint.pattern(shape.bounds()))
        else:
            self.context.set_source_rgba(*rgba(paint))

    def fill(self, shape, paint):
        self._source(paint, shape)
        self._trace(shape)
        self.context.fill()
        return self

    def stroke(self, shape, paint, width=2):
        self._source(paint, shape)
        self._trace(shape)
        self.context.set_line_width(width)
        self.context.stroke()
        return self

    def erase(self, shape, paint=BLACK):
        """Takes away as much as the paint is opaque."""
        with self.blending(cairo.OPERATOR_DEST_OUT):
            return self.fill(shape, paint)

    def edge(self, shape, dx, dy, colour):
        """Paints the rim of a shape that it leaves uncovered when it is shifted: a shadow or a highlight."""
        context = self.context
        with self.clipped(shape):
            context.push_group()
            context.set_source_rgba(*rgba(colour))
            context.paint()
            context.translate(dx, dy)
            self.erase(shape)
            context.pop_group_to_source()
            context.paint()
        return self

    def solid(self, shape, material, outline=2.5, depth=None):
        """Paints a shape as a thing: outlined, shaded and lit from the upper left. The house style of all drawings."""
        light, mid, dark, ink = tone(material)
        if depth is None:
            depth = min(shape.bounds()[2:]) * 0.11
        if outline:
            self.stroke(shape, ink, outline * 2)
        self.fill(shape, linear(mix(mid, light, 0.55), mid, mix(mid, dark, 0.3), angle=15))
        if depth:
            self.edge(shape, -depth * 0.6, -depth, rgba(dark, 0.6))
            self.edge(shape, depth * 0.22, depth * 0.36, rgba(light, 0.8))
        return self

    def glow(self, x, y, radius, colour=WHITE, strength=1.0):
        """A soft round light."""
        stops = [(i / 8, rgba(colour, strength * (1 - i / 8) ** 2)) for i in range(9)]
        return self.fill(circle(x, y, radius), radial(*stops))

    def put(self, other, x=None, y=None, scale=1, angle=0, opacity=1, anchor=(0.5, 0.5)):
        """Draws another picture with its anchor (its centre) at x, y (this one's centre)."""
        x, y = self.width / 2 if x is None else x, self.height / 2 if y is None else y
        left, top = -other.width * anchor[0], -other.height * anchor[1]
        if scale == 1 and not angle:
            x, y, left, top = round(x + left), round(y + top), 0, 0
        with self.placed(x, y, scale, angle):
            self.context.set_source_surface(other.surface, left, top)
            self.context.paint_with_alpha(opacity)
        return self

    @contextmanager
    def _saved(self):
        self.context.save()
        yield
        self.context.restore()

    @contextmanager
    def placed(self, x, y, scale=1, angle=0, flip=False):
        """Moves the origin for the drawing calls inside the block."""
        with self._saved():
            self.context.translate(x, y)
            self.context.rotate(math.radians(angle))
            self.context.scale(-scale if flip else scale, scale)
            yield self

    @contextmanager
    def clipped(self, shape):
        with self._saved():
            self._trace(shape)
            self.context.clip()
            yield self

    @contextmanager
    def blending(self, operator=cairo.OPERATOR_ADD):
        """Inside the block, paint adds light (or combines by another cairo operator)."""
        with self._saved():
            self.context.set_operator(operator)
            yield self

    def image(self):
        """The picture as a Pillow image."""
        self.surface.flush()
        return Image.frombuffer("RGBA", self.size, bytes(self.surface.get_data()), "raw", "BGRa", 0, 1)

    @staticmethod
    def from_image(image):
        picture = Picture(*image.size)
        picture.surface.get_data()[:] = image.convert("RGBA").tobytes("raw", "BGRa")
        picture.surface.mark_dirty()
        return picture

    def _like(self):
        return Picture(self.width, self.height)

    def copy(self):
        return self._like().put(self)

    def faded(self, opacity):
        return self._like().put(self, opacity=opacity)

    def tinted(self, colour, strength=1.0):
        """Covered with a colour wherever it is opaque; at full strength, a silhouette."""
        picture = self.copy()
        with picture.blending(cairo.OPERATOR_ATOP):
            return picture.fill(self.area(), rgba(colour, strength))

    def masked(self, shape, paint=BLACK):
        """Only what lies inside the shape, and only as far as the paint is opaque."""
        picture = self.copy()
        with picture.blending(cairo.OPERATOR_DEST_IN):
            return picture.fill(shape, paint)

    def blurred(self, radius):
        return Picture.from_image(self.image().convert("RGBa").filter(ImageFilter.GaussianBlur(radius)))

    def glowing(self, colour=WHITE, radius=6, strength=1.5, offset=(0, 0)):
        """With a halo behind it. The picture keeps its size: padded() makes room."""
        alpha = self.image().getchannel("A").filter(ImageFilter.GaussianBlur(radius))
        halo = Image.new("RGBA", self.size, tuple(round(part * 255) for part in rgba(colour)))
        halo.putalpha(alpha.point(lambda value: min(255, round(value * strength))))
        return self._like().put(Picture.from_image(halo), *offset, anchor=(0, 0)).put(self)

    def shadowed(self, radius=2, drop=2, strength=0.6):
        return self.glowing(BLACK, radius, strength, (0, drop))

    def pressed(self):
        """The look of a control under the finger."""
        return Picture.from_image(ImageEnhance.Brightness(self.image()).enhance(1.35)).tinted("#fff2c0", 0.12)

    def disabled(self):
        """The look of a control that cannot be used."""
        return Picture.from_image(ImageEnhance.Color(self.image()).enhance(0.08)).tinted("#14121f", 0.35)

    def padded(self, margin):
        return Picture(self.width + 2 * margin, self.height + 2 * margin).put(self)

    def cropped(self, x, y, width, height):
        return Picture(width, height).put(self, -x, -y, anchor=(0, 0))

    def trimmed(self):
        left, top, right, bottom = self.image().getchannel("A").getbbox() or (0, 0, 1, 1)
        return self.cropped(left, top, right - left, bottom - top)

    def resized(self, width, height=None):
        size = round(width), round(self.height * width / self.width if height is None else height)
        return Picture.from_image(self.image().resize(size, Image.LANCZOS))

    def rotated(self, degrees):
        """Turned clockwise; a quarter turn swaps width and height."""
        picture = Picture(self.height, self.width) if degrees % 180 == 90 else self._like()
        return picture.put(self, angle=degrees)

    def flipped(self):
        return Picture.from_image(self.image().transpose(Image.FLIP_LEFT_RIGHT))

    def save(self, path):
        if path.endswith(".jpg"):
            Picture(self.width, self.height, BLACK).put(self).image().convert("RGB").save(target(path), quality=88)
        else:
            self.image().save(target(path), "PNG", compress_level=2)
        return self


def svg(markup, width, height):
    """A picture from an SVG document."""
    import gi
    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg

    picture, viewport = Picture(width, height), Rsvg.Rectangle()
    viewport.width, viewport.height = width, height
    Rsvg.Handle.new_from_data(markup.encode()).render_document(picture.context, viewport)
    return picture
