"""A terse form of scenario scripts and of the triggers that start them; docs/stories.md is the guide.

A script is a list of directions. A direction is a function of the `Stage`, which knows what is showing and so adds the
steps that a line needs: opening the right window, changing the heroine's face, tidying up at the end.
"""

import unicodedata

from kit.errors import ContentError
from kit.files import server, write_json, write_plist
from kit.texts import LANGUAGES, by_language
from master import reader

from script.assets import ASSET_DIRECTORY, ASSET_LIST, ASSETS, HEROINE, SHARED

HELPER_CHOICE, BATTLE, MAP = "SelectHelperLayer", "BattleScene", "TutorialMapScene"
# What the narrowest window holds, in Latin letters; a CJK character counts as two.
LONGEST_LINE = 112


class Stage:
    """The steps and the words of a script so far, and what they leave showing."""

    def __init__(self, name):
        self.name, self.steps, self.words = name, [], {}
        self.window = None
        self.slot = None
        self.heroine_on_stage = self.has_music = False

    def add(self, target, kind, value=None):
        self.steps.append({"target": target, "type": kind, **({} if value is None else {"value": value})})

    def load(self, target, kind, key):
        if key not in ASSETS:
            raise ContentError(f"{self.name} uses {key}, which script/assets.py does not list")
        self.add(target, kind, key)

    def word(self, words):
        """Files the words, and answers the variable that holds them. Unlike a word key, that stays good while the
        script is paused and another is loaded."""
        translations = by_language(words, f"a line of {self.name}")
        for text in words:
            if sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text) > LONGEST_LINE:
                raise ContentError(f"{self.name}: this does not fit the window: {text}")
        key = next((key for key, known in self.words.items() if known == translations), f"line{len(self.words)}")
        self.words[key] = translations
        return f"@word.{key}"

    def close_window(self):
        if self.window:
            self.add("dialog", "out")
        self.window = None

    def speak(self, window, name, words, thumbnail=None, wait=True):
        opens = window != self.window
        if opens:
            self.close_window()
            self.add("root", window)
        self.add("dialog", "clear")
        self.add("dialog", "name", self.word(name) if name else "")
        if thumbnail:
            self.load("dialog", "thumbnailk", thumbnail)
        if opens:
            self.add("dialog", "in")
        self.window = window
        self.add("dialog", "text", self.word(words))
        if wait:
            self.add("player", "break")

    def pose(self, expression, mark):
        self.load("chara", "loadk", f"figure_{expression}")
        self.load("chara", "patternk", f"mark_{mark}")

    def leave(self):
        if self.heroine_on_stage:
            self.add("chara", "out")
        self.heroine_on_stage = False

    def clear(self, keep_music):
        self.add("player", "atonce")
        self.close_window()
        self.leave()
        if self.slot:
            self.add("bg", f"fadeout{self.slot}")
        if self.has_music and not keep_music:
            self.add("sound", "music_fadeout", "FAST")
        self.add("player", "wait")


def direction(function):
    """Makes `function(stage, ...)` a direction that is written without its stage."""
    return lambda *arguments, **keywords: lambda stage: function(stage, *arguments, **keywords)


@direction
def say(stage, expression, *words, mark="none", wait=True):
    """The heroine speaks: in person after `enter`, and otherwise from a thumbnail."""
    if stage.heroine_on_stage:
        stage.pose(expression, mark)
        stage.speak("nothumb", HEROINE, words, wait=wait)
    else:
        stage.speak("thumb", HEROINE, words, f"thumb_{expression}", wait)


@direction
def narrate(stage, *words, speaker=None, wait=True):
    stage.speak("nothumb", speaker, words, wait=wait)


@direction
def enter(stage, expression="calm", place=None):
    """`place` is "LEFT", "CENTER" or "RIGHT"."""
    if place:
        stage.add("root", "ch1_position", place)
    stage.pose(expression, "none")
    stage.add("chara", "in")
    stage.heroine_on_stage = True


@direction
def scenery(stage, place):
    """Fades in over the host's screen, or over the scenery before."""
    crosses, stage.slot = stage.slot is not None, 2 if stage.slot == 1 else 1
    stage.load("bg", f"loadk{stage.slot}", f"bg_{place}")
    stage.add("bg", f"crossin{stage.slot}" if crosses else f"fadein{stage.slot}")


@direction
def heading(stage, title, subtitle=None):
    stage.close_window()
    stage.add("player", "atonce")
    for target, words in (("title", title), ("title_h2", subtitle)):
        if words:
            stage.add(target, "set", stage.word(words))
            stage.add(target, "play")
    stage.add("player", "wait")


@direction
def window_at(stage, place):
    """Where the next lines appear: "TOP", "CENTER" or "BOTTOM"."""
    stage.close_window()
    stage.add("root", "dialog_position", place)


@direction
def music(stage, name):
    stage.load("sound", "music_playk", f"music_{name}")
    stage.has_music = True


@direction
def sound(stage, name):
    stage.load("sound", "sound_playk", f"sound_{name}")


@direction
def call(stage, value="", keep_window=False):
    """Pauses until the host resumes the script. The window closes, so that the player can reach the screen."""
    if not keep_window:
        stage.close_window()
    stage.add("player", "call", value)


step = direction(Stage.add)
leave = direction(Stage.leave)
close_window = direction(Stage.close_window)


def shake(strength=0):
    return step("root", "shake", str(strength))


def fader(kind):
    return step("fader", kind)


def pause(seconds):
    return step("player", "delay", str(seconds))


def script(name, *directions, tidy=True, keep_music=False):
    """Saves Scenario/script/<name>.plist and its words. With `tidy`, whatever still shows at the end fades away."""
    stage = Stage(name)
    for each in directions:
        each(stage)
    if tidy:
        stage.clear(keep_music)
    words = f"words/{name}.plist"
    write_plist(ASSET_DIRECTORY + words,
                {language: {key: texts[language] for key, texts in stage.words.items()} for language in LANGUAGES})
    write_plist(f"Scenario/script/{name}.plist", {"title": name, "resource": [ASSET_LIST], "localize": words, "sequence": stage.steps})
    return name


def condition(story_id, script_name, host, floor=None, wave=None, lesson=None):
    """Saves the file that tells a screen to play the script while the story is pending."""
    entries = {"DictionaryType": "STORY", "ClassName": host, "StoryId": story_id, "ScriptFile": f"Scenario/script/{script_name}.plist",
               "CcbiPortrait": f"{SHARED}/DemoScene_PL.ccbi", "CcbiLandscape": f"{SHARED}/DemoScene_LS.ccbi",
               "ResourceSearchPath": ASSET_DIRECTORY, "TargetBattleCount": wave, "TutorialType": lesson,
               **dict(zip(("DungeonId", "DungeonLayerId"), floor or ()))}
    write_plist(f"Story/condition{story_id:05}.plist", {key: str(value) for key, value in entries.items() if value is not None})


def story(story_id, script_name, host, floor=None, cleared=None, after=0, **details):
    """A `condition`, and the server's rule for it: pending once scenario `cleared` is won (by default the one that
    opens the floor) and the story `after` has been seen."""
    condition(story_id, script_name, host, floor, **details)
    if cleared is None:
        cleared = _scenario_before(floor) if floor else 0
    row = {"story_id": story_id, "cleared": cleared, "after": after}
    if details.get("lesson"):
        row["lesson"] = details["lesson"]
    write_json(server(f"story{story_id:05}.json"), {"stories": [row]})


def _scenario_before(floor):
    for row in reader.read("mst_dungeons_layers"):
        if (row["dungeon_id"], row["dungeon_layer_id"]) == floor:
            return row["scenario_id"] - 1
    raise ContentError(f"there is no floor {floor}")
