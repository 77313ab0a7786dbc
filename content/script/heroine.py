"""Folia, the last keeper of the Great Library: her figure, her expressions and the marks that go with them."""

from kit.art import *

from script.assets import EXPRESSIONS, MARKS, figure_path, mark_path, thumbnail_path

WIDTH, HEIGHT = 400, 520
LINE = "#3a2140"

_DEFINITIONS = """
<linearGradient id="hair" x2="0" y2="1"><stop stop-color="#ffd9b0"/><stop offset=".55" stop-color="#ffab8a"/><stop offset="1" stop-color="#f57f8f"/></linearGradient>
<linearGradient id="backHair" x2="0" y2="1"><stop stop-color="#d96f74"/><stop offset=".6" stop-color="#f08c88"/><stop offset="1" stop-color="#ffb79a"/></linearGradient>
<linearGradient id="cloth" x2=".4" y2="1"><stop stop-color="#5d5fc4"/><stop offset="1" stop-color="#2b2a78"/></linearGradient>
<linearGradient id="dress" x2="0" y2="1"><stop stop-color="#fffdf6"/><stop offset="1" stop-color="#f3e2c8"/></linearGradient>
<linearGradient id="iris" x2="0" y2="1"><stop stop-color="#123f63"/><stop offset=".5" stop-color="#1c95a8"/><stop offset="1" stop-color="#8ff5dc"/></linearGradient>
<linearGradient id="cover" x2="1" y2="1"><stop stop-color="#e2503f"/><stop offset="1" stop-color="#97203a"/></linearGradient>
<radialGradient id="blush"><stop stop-color="#ff8590" stop-opacity=".7"/><stop offset="1" stop-color="#ff8590" stop-opacity="0"/></radialGradient>
"""


def _part(outline, fill="none", stroke=LINE, width=3):
    return f'<path d="{outline}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>'


def _patch(outline, fill):
    return _part(outline, fill, "none")


def _oval(x, y, rx, ry, fill, stroke="none"):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" stroke-width="2.5"/>'


def _both(markup):
    """The left half, and its mirror image."""
    return f'{markup}<g transform="translate({WIDTH} 0) scale(-1 1)">{markup}</g>'


def _body():
    long_hair = _both(_part("M201 80C120 76 84 130 86 200C88 260 66 300 62 350C60 384 76 410 98 420C90 404 92 392 98 382"
                            "C104 404 122 416 142 416L201 400", "url(#backHair)")
                      + _part("M104 250C100 300 84 330 90 366M124 280C120 320 110 346 116 380", stroke="#c85f6e", width=2))
    legs = _both(_part("M168 440L172 486H194L196 440Z", "#3b3568")
                 + _part("M169 476H196L197 506Q196 514 186 514H168Q156 512 162 502Q170 494 169 476Z", "#8a5230")
                 + _part("M166 472H199V483H166Z", "#c98d55", width=2.5))
    dress = (_part("M170 276C160 340 132 390 116 436Q124 456 144 450Q156 466 174 457Q188 468 200 459Q212 468 226 457"
                   "Q244 466 256 450Q276 456 284 436C268 390 240 340 230 276Z", "url(#dress)")
             + _part("M124 420Q200 454 276 420", stroke="#4b4cae", width=8)
             + _part("M129 408Q200 440 271 408", stroke=GOLD.mid, width=2.5))
    sleeves = _both(_part("M150 312C134 336 124 360 132 378Q148 392 168 378L180 330Z", "url(#dress)"))
    cape = _both(_part("M201 270H172C146 280 128 306 116 342Q146 356 174 336Q194 320 201 290", "url(#cloth)")
                 + _part("M124 336Q148 346 170 329Q186 316 193 296", stroke=GOLD.mid, width=3.5))
    book = ('<g transform="rotate(-7 200 360)">' + _part("M166 324H240V406H166Z", "#fff3d6")
            + _part("M164 320H232Q236 320 236 324V396Q236 400 232 400H164Q158 400 158 394V326Q158 320 164 320Z", "url(#cover)")
            + _part("M171 329H228V391H171Z", stroke=GOLD.mid, width=2.5)
            + _part("M199 341L204 355L217 360L204 365L199 379L194 365L181 360L194 355Z", GOLD.light, GOLD.dark, 1.5) + "</g>")
    hands = _oval(161, 372, 13, 12, SKIN.mid, LINE) + _oval(238, 366, 13, 12, SKIN.mid, LINE)
    bow = (_both(_part("M200 292C188 278 174 278 172 290C170 304 188 304 200 292Z", "#ee5a52", width=2.5))
           + _oval(200, 292, 8, 8, GOLD.mid, LINE) + _oval(200, 292, 4, 4, TEAL.mid))
    return long_hair + legs + dress + sleeves + cape + book + hands + bow


def _open_eye(x, iris=1.0, lid=0):
    """`lid` lowers the upper lid's inner end; a negative one lowers its outer end."""
    side = 1 if x < WIDTH / 2 else -1
    inner, outer = max(lid, 0), max(-lid, 0)
    top = f"M-25 {-4 + outer / 2}C-20 {-27 + outer} 14 {-30 + inner} 21 {-8 + inner / 2}"
    white = top + "C24 14 14 25 0 25C-14 25 -24 14 -25 -4Z"
    ball = (_oval(1, 1, 17 * iris, 24 * iris, "url(#iris)") + _oval(1, -1, 8 * iris, 12 * iris, "#10294a")
            + _oval(-6 * side, -8, 6, 7, "#fff") + _oval(8 * side, 11 * iris, 3, 3, "#fff"))
    return (f'<g transform="translate({x} 208) scale({side} 1)"><clipPath id="eye{x}"><path d="{white}"/></clipPath>'
            + _patch(white, "#fff") + f'<g clip-path="url(#eye{x})">{ball}</g>'
            + _part(top, width=6) + _part(f"M-23 {-8 + outer / 2}L-31 {-13 + outer}", width=4) + "</g>")


def _eyes(**look):
    return _open_eye(158, **look) + _open_eye(242, **look)


def _brows(outer, inner):
    return _both(_part(f"M140 {outer}Q158 {(outer + inner) / 2 - 6} 176 {inner}", stroke="#a8484f", width=3.5))


def _open_mouth(outline):
    return (f'<clipPath id="mouth"><path d="{outline}"/></clipPath>' + _patch(outline, "#a82f4a")
            + f'<g clip-path="url(#mouth)">{_oval(200, 263, 11, 9, "#ff93a0")}</g>' + _part(outline, width=2.5))


_LAUGHING_EYE = "M136 214Q157 188 179 212"
_FACES = {
    "calm": _eyes() + _brows(170, 168) + _part("M190 247Q200 256 210 247", width=2.5),
    "smile": _both(_part(_LAUGHING_EYE, width=6)) + _brows(170, 166)
    + _open_mouth("M185 242Q200 245 215 242Q213 263 200 263Q187 263 185 242Z"),
    "ouch": _both(_part("M140 194L176 210L139 222", width=6)) + _brows(176, 164)
    + _open_mouth("M185 258Q186 241 200 242Q214 241 215 258Q207 253 200 257Q193 253 185 258Z"),
    "surprise": _eyes(iris=0.75) + _brows(164, 160) + _open_mouth("M200 241C212 241 212 263 200 263C188 263 188 241 200 241Z"),
    "sad": _eyes(lid=-10) + _brows(180, 166) + _part("M191 254Q200 247 209 254", width=2.5),
    "resolve": _eyes(lid=11) + _brows(166, 180) + _part("M189 250Q202 255 212 246", width=2.5),
    "wink": _open_eye(158) + _part("M262 212Q243 196 222 212M262 212L270 206", width=6) + _brows(168, 168)
    + _open_mouth("M187 244Q200 247 214 241Q212 260 200 260Q190 260 187 244Z"),
}


def _head(expression):
    skin = (_part("M108 170C104 230 136 276 200 278C264 276 296 230 292 170C290 90 110 90 108 170Z", "#ffe9d6")
            + _patch("M110 150H290V186Q200 168 110 186Z", "#f7c3ab")
            + _both(_oval(140, 238, 24, 14, "url(#blush)")) + _oval(200, 232, 2, 1.5, "#d98f7c"))
    fringe = _part("M200 72C130 72 92 120 94 190C95 236 104 276 128 304C120 270 118 226 124 176Q130 162 138 150Q138 168 146 180"
                   "Q160 162 168 140Q174 172 196 190Q196 176 200 166Q206 178 216 184Q230 164 232 138Q242 164 258 178"
                   "Q264 164 263 150Q272 162 276 176C282 226 280 270 272 304C296 276 305 236 306 190C308 120 270 72 200 72Z",
                   "url(#hair)")
    shine = _part("M122 142Q128 128 138 122M152 124L158 116M186 124L190 114M210 124L209 114M246 122L242 114M264 126Q274 134 278 146",
                  stroke="#fff3dc", width=5)
    beret = (_part("M196 30Q194 16 206 14", width=7)
             + _part("M98 124C62 100 92 36 190 28C280 22 340 70 318 108Q312 118 298 122C250 84 150 84 98 124Z", "url(#cloth)")
             + _part("M98 124C150 84 250 84 298 122L294 106C244 70 152 70 100 108Z", GOLD.mid)
             + _part("M112 72Q136 46 180 42", stroke="#9092e8", width=5))
    quill = (_part("M112 108C70 100 40 60 36 10C60 20 74 30 84 44L80 50L92 52C106 70 114 90 112 108Z", "#fffdf6", width=2.5)
             + _part("M112 108Q72 70 46 24", stroke="#b9b4dc", width=2)
             + _oval(112, 108, 13, 13, GOLD.mid, LINE) + _oval(112, 108, 7, 7, TEAL.mid) + _oval(110, 105, 2.5, 2.5, "#fff"))
    return f'<g transform="rotate(-3 200 270)">{skin}{fringe}{shine}{_FACES[expression]}{beret}{quill}</g>'


def figure(expression="calm"):
    """The whole of her, standing on the picture's lower edge."""
    return svg(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" stroke-linejoin="round" '
               f'stroke-linecap="round"><defs>{_DEFINITIONS}</defs>{_body()}{_head(expression)}</svg>', WIDTH, HEIGHT)


def _thumbnail(whole, size=150):
    face = whole.cropped(70, 56, 260, 260).resized(size)
    tile = Picture(size, fill=radial(ICE.light, ICE.dark, radius=0.8)).put(face)
    return tile.masked(rect(2, 2, size - 4, size - 4, 14)).put(frame(size, size, radius=16))


def build_figures():
    for expression in EXPRESSIONS:
        whole = figure(expression)
        whole.save(figure_path(expression))
        _thumbnail(whole).save(thumbnail_path(expression))


def build_marks():
    for name, look in MARKS.items():
        (icon(look, 84).shadowed() if look else Picture(4)).save(mark_path(name))
