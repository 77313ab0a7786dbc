"""Everything for making pictures, for `from kit.art import *`."""

from .backdrops import backdrop, noise, texture, wallpaper
from .effects import beam, burst, glow, magic_circle, rays, scatter_sparks, shockwave, slash, smoke, spark, vignette
from .files import archived, cdn
from .icons import emblem, icon, icon_shape, paint_icon
from .lettering import label, localized, paint_label, paint_title, text_shape, title
from .particles import particles
from .picture import Picture, linear, metal, radial, svg
from .shapes import (Shape, arc, blob, circle, ellipse, limb, line, path, polar, polygon, rect, regular, ring, star,
                     symmetric, twinkle, union)
from .sheets import ASCII, DIGITS, bitmap_font, sheet
from .style import *
from .widgets import (badge, balloon, band, banner, button, caption, divider, frame, gauge_bar, gauge_frame, headline,
                      localized_button, panel, parchment, ribbon, round_button, save_states, star_row, starburst,
                      tile_button, well)
