"""The effects of a cut, each laid out around its own origin. They are pooled, so none may use particles but "Perfect"."""

from kit.layout import *

EFFECTS = "view/BattleEffect/"
POINT = (0, 0)  # the size of a layer that turns about its origin


def _hit_title(file, root):
    """It comes in, and stays until it is told to go."""
    layout(EFFECTS + "HitTitles/" + file, root, timeline("IN", 0.45), timeline("OUT", 0.25), autoplay=True)


def build_hit_titles():
    leave = fade_out(0, 0.25) | zoom(0, 0.25, 1, 1.3)
    _hit_title("Critical.ccbi", node(sprite(EFFECTS + "HitTitles/Critical.png", at=(0, -24), play={"IN": stamp(0, 0.15), "OUT": leave})))

    font = EFFECTS + "HitTitles/ComboFont.fnt"
    echo = bitmap_text(font, "a1", member="m_pComboNum_Sub", at=(0, 20), opacity=0,
                       play={"IN": zoom(0, 0.45, 1, 2) | fade_out(0, 0.45, 170)})
    number = bitmap_text(font, "a1", member="m_pComboNum", at=(0, 20), play={"IN": pop(0, 0.25), "OUT": leave})
    _hit_title("Combo.ccbi", layer(echo, number, kind="ComboNumEffect", size=POINT))


def _streak(picture, duration):
    """Runs upwards, which the board turns into the direction of the cut."""
    stretch = {"scale": [(0, (1, 0.2)), (0.1, (1.3, 1), "out"), (duration, (0.1, 1.25))]}
    return light(EFFECTS + "Blade/" + picture, play=stretch | slide(0, duration, (0, -70), (0, 30)) | fade_out(duration / 2, duration / 2))


def build_sword_trails():
    def trail(file, duration, *parts):
        layout(file, layer(*parts, kind="SwordSlashCCBILayer", size=POINT), timeline(duration=duration), autoplay=True)

    trail("view/Slash.ccbi", 0.35, _streak("Streak.png", 0.35))
    trail("view/SlashCritical.ccbi", 0.45,
          light(EFFECTS + "Blade/Wave.png", play=zoom(0, 0.45, 0.2, 1.2) | fade_out(0.1, 0.35, 150)),
          _streak("StreakCritical.png", 0.45),
          light(EFFECTS + "Blade/Spark.png", play=zoom(0, 0.3, 0.4, 1.2) | spin(0.3, 45) | fade_out(0.05, 0.25, 170)))


def build_time_warp():
    """A clock whose hands run backwards."""
    folder, end = EFFECTS + "HitEffects/TimeWrap/", 0.9
    clock = group(light(folder + "Dial.png"), light(folder + "Hand.png", play=spin(end, -720)),
                  light(folder + "Hand.png", scale=0.65, play=spin(end, -120)), play=pop(0, 0.25) | fade(0, end, peak=190))
    wave = light(folder + "Wave.png", play=zoom(0, 0.6, 0.4, 2) | fade_out(0.1, 0.5, 130))
    layout(folder + "TimeWrap.ccbi", node(wave, clock), timeline(duration=end), autoplay=True)


def build_perfect():
    folder, end = EFFECTS + "Titles/", 1.4
    layout(folder + "Perfect.ccbi",
           node(light(folder + "PerfectRays.png", play=spin(end, 60) | zoom(0.1, 0.5, 0.4, 1.4) | fade(0.1, end, peak=200)),
                emitter(folder + "PerfectSparks.plist"),
                sprite(folder + "Perfect.png", play=stamp(0, 0.2, end))),
           timeline(duration=end), autoplay=True)
