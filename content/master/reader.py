"""Reads the files of tables/.

A table is a header line and rows, with "|" between the cells. A line "* column = value" gives every row that value,
and "#" begins a comment line. Cells that look like numbers are numbers.
"""

import re
from pathlib import Path

from kit.errors import ContentError

_FOLDER = Path(__file__).parent / "tables"


def _typed(cell):
    if re.fullmatch(r"-?\d+", cell):
        return int(cell)
    return float(cell) if re.fullmatch(r"-?\d+\.\d+", cell) else cell


def read(name, each=None):
    """The rows as dictionaries. A row that lists several values in the column `each` stands for one row per value."""
    shared, columns, rows = {}, None, []
    for number, line in enumerate((_FOLDER / f"{name}.table").read_text(encoding="utf-8").splitlines(), 1):
        cells = [cell.strip() for cell in line.split("|")]
        if line.startswith("#") or not line.strip():
            continue
        if line.startswith("*"):
            names, _, value = line[1:].partition("=")
            shared.update(dict.fromkeys(names.split(), _typed(value.strip())))
        elif columns is None:
            columns = cells
        elif len(cells) != len(columns) or not all(cells):
            raise ContentError(f"{name}.table, line {number}: expected {len(columns)} filled cells")
        else:
            rows.append(shared | dict(zip(columns, map(_typed, cells))))
    if each:
        return [row | {each: _typed(value)} for row in rows for value in str(row[each]).split()]
    return rows


def by(column, rows):
    return {row[column]: row for row in rows}
