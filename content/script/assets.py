"""What scripts name by key: scenery, the heroine's pictures, music and sounds."""

from kit.files import write_plist

ASSET_DIRECTORY = "Scenario/defs/"
ASSET_LIST = "assets.plist"
SHARED = "Scenario/Demo_Shared"

HEROINE = ("フォリア", "Folia", "폴리아", "芙莉亞")
# The letter that stands for each expression in the names of her pictures.
EXPRESSIONS = {"calm": "N", "smile": "S", "ouch": "E", "surprise": "O", "sad": "D", "resolve": "R", "wink": "W"}
# The icon of each mark that may float beside her head.
MARKS = {"none": None, "!": "exclamation", "?": "question", "music": "music", "sparkle": "sparkle", "sweat": "water"}

SCENERY = {"street": "Street", "old_town": "UrbanStreet", "library": "Library", "fall": "Fall", "throne": "Throne",
           "forest": "Forest", "hollow": "Hollow", "glade": "Glade", "highland": "Highland"}
MUSIC = {"tale": "sounds/Tale", "home": "sounds/Main1", "danger": "sounds/Battle2-2"}
SOUNDS = {"chime": "sounds/EDGE_SE19", "blade": "sounds/EDGE_SE24", "rumble": "sounds/EDGE_SE26",
          "book": "sounds/DropGrimoireSE", "magic": "sounds/Summoned"}


def figure_path(expression):
    return f"{SHARED}/Assets/Heroine/Heroine_{EXPRESSIONS[expression]}_N.png"


def thumbnail_path(expression):
    return f"{SHARED}/Assets/Heroine/Thumb_{EXPRESSIONS[expression]}.png"


def mark_path(mark):
    return f"{SHARED}/Assets/Marks/Mark_{MARKS[mark] or 'none'}.png"


def scenery_path(place):
    return f"{SHARED}/Assets/BG/BG_{SCENERY[place]}.jpg"


# A landscape window sees only a band of the square pictures: the one with the ground in it.
_PLACED = {"Portrait": {"position": ["0", "0"]}, "Landscape": {"position": ["0", "60"]}}

ASSETS = {
    **{f"bg_{place}": {"path": scenery_path(place), **_PLACED} for place in SCENERY},
    **{f"figure_{expression}": figure_path(expression) for expression in EXPRESSIONS},
    **{f"thumb_{expression}": thumbnail_path(expression) for expression in EXPRESSIONS},
    **{f"mark_{mark}": mark_path(mark) for mark in MARKS},
    **{f"music_{name}": path for name, path in MUSIC.items()},
    **{f"sound_{name}": path for name, path in SOUNDS.items()},
}


def build():
    write_plist(ASSET_DIRECTORY + ASSET_LIST, {"asset": ASSETS})
