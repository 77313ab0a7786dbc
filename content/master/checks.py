"""Catches the mistakes in master data that the game would swallow in silence."""

from kit.errors import ContentError

# table, column, the table and column that it names, and whether 0 means none
_REFERENCES = (
    ("mst_grimoires", "skill_id", "mst_skills", "skill_id", False),
    ("mst_grimoires", "group_skill_id", "mst_group_skills", "group_skill_id", False),
    ("mst_grimoires", "evolution_id", "mst_grimoires", "grimoire_id", True),
    ("mst_evolutions", "base_grimoire_id", "mst_grimoires", "grimoire_id", False),
    ("mst_evolutions", "sacrifice_grimoire_id", "mst_grimoires", "grimoire_id", False),
    ("mst_arms_evolutions", "material_id", "spot_materials", "material_id", False),
    ("mst_dungeons_layers", "dungeon_id", "mst_dungeons", "dungeon_id", False),
    ("spot_materials", "material_id", "mst_materials", "material_id", False),
    ("mst_materials_spots", "material_spot_id", "floors", "opens_spot", False),
    ("floors", "block_order", "block_orders", "block_order", False),
    ("floors", "drop_arm_id", "mst_arms", "arm_id", True),
    ("block_orders", "pattern_id", "mst_patterns", "pattern_id", False),
    ("floor_enemies", "skill_id", "monster_skills", "skill_id", True),
)


def _require(condition, problem):
    if not condition:
        raise ContentError(problem)


def _column(rows, name):
    return {row[name] for row in rows}


def _floors(rows):
    return {(row["dungeon_id"], row["dungeon_layer_id"]) for row in rows}


def check(tables):
    for table, column, other, key, optional in _REFERENCES:
        unknown = _column(tables[table], column) - _column(tables[other], key) - ({0} if optional else set())
        _require(not unknown, f"{table}.{column} names {sorted(unknown)}, which {other}.{key} lacks")

    evolving = {row["grimoire_id"] for row in tables["mst_grimoires"] if row["evolution_id"]}
    _require(evolving == _column(tables["mst_evolutions"], "base_grimoire_id"),
             "mst_evolutions must list exactly the grimoires that have an evolution_id")
    _require(_floors(tables["floors"]) == _floors(tables["mst_dungeons_layers"]),
             "floors and mst_dungeons_layers must list the same floors")

    road = [row["scenario_id"] for row in tables["mst_dungeons_layers"] if row["dungeon_id"] > 0 and not row["branch"]]
    spots = [row["material_spot_id"] for row in tables["mst_materials_spots"]]
    for what, ids in (("scenario ids of the main road", road), ("spot ids", spots)):
        _require(sorted(ids) == list(range(1, len(ids) + 1)), f"the {what} must run from 1 without gaps")
    for spot in spots:
        total = sum(row["occur_rate"] for row in tables["spot_materials"] if row["material_spot_id"] == spot)
        _require(total == 100, f"the rates of spot {spot} add up to {total}, not 100")
