"""The master data: the tables as written, completed by what follows from them. See docs/master-data.md."""

from functools import cache

from kit.errors import ContentError

from .reader import by, read

COLOR_FLAGS = ("red_flg", "blue_flg", "green_flg", "white_flg", "black_flg")
COLOR_ADJUSTS = ("red_adjust", "blue_adjust", "green_adjust", "yellow_adjust", "purple_adjust")
STATS = ("hp", "attack", "heal")

POWERUP_MATERIAL, EVOLUTION_MATERIAL = 91, 92
POWERUP_MATERIAL_EXP = 3000

# What an enemy gains with each level, as a share of its value at level 1.
ENEMY_GROWTH = {"hp": 0.22, "attack": 0.2, "defense": 0.2, "mana": 0.15}
# The last wave is tougher, unless its enemy fills the row and so is a boss by nature.
LAST_WAVE_HP = 1.4
WHOLE_ROW = 5


def _lookup(rows, key, what):
    if key not in rows:
        raise ContentError(f"there is no {what} {key}")
    return rows[key]


def _grimoires():
    rarities = by("rare", read("rarities"))
    rows = read("mst_grimoires")
    for row in rows:
        rarity = _lookup(rarities, row["rare"], "rarity")
        row |= {column: rarity[column] for column in ("cost", "max_level", "grow_speed", "unit_exp", "unit_price")}
        row["evolution_price"] = rarity["evolution_price"] if row["evolution_id"] else 0
        if row["type_id"] in (POWERUP_MATERIAL, EVOLUTION_MATERIAL):
            row["max_level"] = 1
        if row["type_id"] == POWERUP_MATERIAL:
            row["unit_exp"] = POWERUP_MATERIAL_EXP
    return rows


def _grimoire_levels(grimoires):
    rarities, types = by("rare", read("rarities")), by("type_id", read("mst_types"))
    for grimoire in grimoires:
        rarity, ratios = rarities[grimoire["rare"]], _lookup(types, grimoire["type_id"], "type")
        for level in range(1, grimoire["max_level"] + 1):
            grown = (level - 1) / (rarity["max_level"] - 1)
            stats = {stat: round((rarity[stat] + (rarity[f"{stat}_max"] - rarity[stat]) * grown) * ratios[f"{stat}_ratio"])
                     for stat in STATS}
            need = round((40 + 20 * level**1.2) * grimoire["grow_speed"] / 100)
            yield {"grimoire_id": grimoire["grimoire_id"], "level": level, **stats,
                   "need_exp": need if level < grimoire["max_level"] else 0,
                   "gain_experience": grimoire["unit_exp"] * (level + 3) // 4}


def _arm_levels(arms):
    stats = by("arm_id", read("arm_stats"))
    for arm in arms:
        gain = _lookup(stats, arm["arm_id"], "row in arm_stats for sword")
        for level in range(1, arm["max_level_over"] + 1):
            adjusts = {column: gain["own_color" if color == arm["color"] else "other_colors"] * level
                       for color, column in enumerate(COLOR_ADJUSTS, 1)}
            yield {"arm_id": arm["arm_id"], "level": level, **adjusts, "hp_adjust": gain["hp"] * level}


def _arm_evolutions(arms):
    stats = by("arm_id", read("arm_stats"))
    for arm in arms:
        recipe = stats[arm["arm_id"]]
        for level in range(2, arm["max_level_over"] + 1):
            needs = {}
            for grade, count in (("common", level), ("fine", (level - 1) // 2), ("precious", level - arm["max_level"])):
                if count > 0:
                    needs[recipe[grade]] = needs.get(recipe[grade], 0) + count
            for material, count in needs.items():
                yield {"arm_id": arm["arm_id"], "arm_level": level, "material_id": material, "material_count": count}


def _waves():
    """(dungeon, floor) -> (level, the monster ids of each wave)"""
    return {(row["dungeon_id"], row["dungeon_layer_id"]):
            (row["level"], [[int(monster) for monster in wave.split()] for wave in str(row["waves"]).split("/")])
            for row in read("waves")}


def _layers():
    waves = _waves()
    rows = read("mst_dungeons_layers")
    for row in rows:
        colors = str(row.pop("colors"))
        row |= {flag: int(str(color) in colors) for color, flag in enumerate(COLOR_FLAGS, 1)}
        row["battles"] = len(_lookup(waves, (row["dungeon_id"], row["dungeon_layer_id"]), "row in waves for floor")[1])
    return rows


def _floor_enemies(grimoires):
    monsters = by("monster_id", read("monsters"))
    for (dungeon, layer), (level, waves) in _waves().items():
        for number, wave in enumerate(waves, 1):
            for monster_id in wave:
                enemy = dict(_lookup(monsters, monster_id, "monster"))
                if number == len(waves) and enemy["size"] < WHOLE_ROW:
                    enemy["hp"] *= LAST_WAVE_HP
                enemy |= {stat: round(enemy[stat] * (1 + gain * (level - 1))) for stat, gain in ENEMY_GROWTH.items()}
                drop = _lookup(grimoires, enemy["drop_grimoire_id"], "grimoire")
                yield {"dungeon_id": dungeon, "dungeon_layer_id": layer, "wave": number, "monster_level": level,
                       "color": _lookup(grimoires, monster_id, "grimoire")["color"], **enemy,
                       "drop_grimoire_level": min(1 + level // 5, drop["max_level"])}


@cache
def tables():
    """Every table by name, as lists of dictionaries. Those named mst_* are the game's; the rest only the server's."""
    grimoires, arms = _grimoires(), read("mst_arms")
    as_written = ("mst_skills", "mst_group_skills", "mst_types", "mst_evolutions", "mst_dungeons", "mst_materials",
                  "mst_materials_spots", "ranks", "floors", "block_orders", "monster_skills")
    return {name: read(name) for name in as_written} | {
        "mst_grimoires": grimoires,
        "mst_arms": arms,
        "mst_arms_evolutions": list(_arm_evolutions(arms)),
        "mst_dungeons_layers": _layers(),
        "mst_patterns": read("mst_patterns", each="block_id"),
        "grimoire_levels": list(_grimoire_levels(grimoires)),
        "arm_levels": list(_arm_levels(arms)),
        "spot_materials": read("spot_materials", each="material_id"),
        "floor_enemies": list(_floor_enemies(by("grimoire_id", grimoires))),
    }


def grimoires_with_looks():
    """For the artists: each grimoire's row with its `kind`, `stage` and `look`."""
    looks = by("grimoire_id", read("grimoire_looks"))
    return [row | _lookup(looks, row["grimoire_id"], "look for grimoire") for row in read("mst_grimoires")]


def arms_with_looks():
    stats = by("arm_id", read("arm_stats"))
    return [row | {"look": stats[row["arm_id"]]["look"]} for row in read("mst_arms")]
