"""The test-battle launcher's stages: a party and the waves of a floor each, in the server's reply form, so that a test
battle needs no server. And the block order that every test stage shoots."""

from kit.art import *
from kit.files import write_json
from master.data import tables
from master.reader import by

STAGES = 9
PARTY_LEVEL = 10
MATERIAL_TYPES = (91, 92)
# The stages climb through the patterns, one stage of the order to each.
ORDER = (("A_bars", 3, 5), ("B_corners", 4, 5), ("C_bends", 4, 5), ("D_arrows", 5, 5), ("F_master", 5, 0))


def _member(seq, grimoire, levels, skills):
    stats = levels[(grimoire["grimoire_id"], min(PARTY_LEVEL, grimoire["max_level"]))]
    skill = skills[grimoire["skill_id"]]
    return {"SEQ": seq, "grimoire_id": grimoire["grimoire_id"], "color": grimoire["color"],
            "grimoire_type": grimoire["type_id"], "hp": stats["hp"], "attack": stats["attack"], "heal": stats["heal"],
            "skill_id": skill["skill_id"], "skill_name": skill["name_ja"], "skill_cost": skill["skill_cost"],
            "s_comment": skill["comment_ja"], "s_effect_id": skill["effect_id"], "s_effect_value": skill["effect_value"],
            "s_effect_value2": skill["effect_value2"], "s_effect_turn": skill["effect_turn"], "group_skill_id": 0}


def _party(master):
    """The grandest grimoire of each colour that fights."""
    levels = {(row["grimoire_id"], row["level"]): row for row in master["grimoire_levels"]}
    skills = by("skill_id", master["mst_skills"])
    fighters = [row for row in master["mst_grimoires"] if row["type_id"] not in MATERIAL_TYPES]
    best = [max((row for row in fighters if row["color"] == color), key=lambda row: (row["rare"], -row["grimoire_id"]))
            for color in range(1, 6)]
    return [_member(seq, grimoire, levels, skills) for seq, grimoire in enumerate(best, 1)]


def _enemy(row):
    enemy = {column: row[column] for column in ("monster_id", "monster_level", "color", "hp", "attack", "defense",
                                                "speed", "size", "mana")}
    return enemy | {"drop_grimoire_id": "", "drop_arm_id": ""}


def _floors(master):
    """The waves of the first floors of the map, in play order."""
    floors = {}
    for row in master["floor_enemies"]:
        if row["dungeon_id"] > 0:
            floors.setdefault((row["dungeon_id"], row["dungeon_layer_id"]), {}).setdefault(row["wave"], []).append(_enemy(row))
    return [[waves[number] for number in sorted(waves)] for _, waves in sorted(floors.items())][:STAGES]


def build_stages():
    master = tables()
    party, floors = _party(master), _floors(master)
    for stage, waves in enumerate(floors, 1):
        write_json(f"test_stage/stage_data{stage}", [{"value": party}, {"value": waves}])


def build_block_order():
    row = {"dungeon_id": 0, "dungeon_layer_id": 0, "battle_count": 1}
    for number, (pattern, blocks, threshold) in enumerate(ORDER, 1):
        row |= {f"stage{number}_pattern": pattern, f"stage{number}_blocks": blocks}
        if number < len(ORDER):
            row[f"for_stage{number + 1}"] = threshold
    write_json("TestBlockPattern/BlockOrder", [row])


def build_backdrop():
    backdrop("library", 1136, 640, "night", seed=14).save("Default-Landscape.png")
