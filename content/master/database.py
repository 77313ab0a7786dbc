"""Makes the packaged database and the server's copy of the master data."""

import io
import re
import sqlite3
import subprocess
import tempfile
import zipfile
from pathlib import Path

from kit.errors import ContentError
from kit.files import server, write, write_json

from .checks import check
from .data import tables

# The version of every row that has none of its own. Raise it when the tables change: installed games then replace
# their database with the packaged one, and the server sends the rows to those that are not updated.
VERSION = "2026-01-01"

_HERE = Path(__file__).parent
_SETTINGS = _HERE.parents[1] / "game/app/Settings.h"


def _plain_database(game_tables):
    database = sqlite3.connect(":memory:")
    database.executescript((_HERE / "schema.sql").read_text())
    for name, rows in game_tables.items():
        for row in rows:
            row = {"version": VERSION} | row
            columns = ", ".join(f"`{column}`" for column in row)
            try:
                database.execute(f"INSERT INTO {name} ({columns}) VALUES ({', '.join('?' * len(row))})", [*row.values()])
            except sqlite3.Error as error:
                raise ContentError(f"{name}: {error} in {row}") from None
        database.execute(f"INSERT INTO mst_version SELECT ?, MAX(version) FROM {name}", [name])
    database.commit()
    return database


def _stored_rows(database, name):
    """The rows with the schema's defaults filled in, and without their NULL columns."""
    cursor = database.execute(f"SELECT * FROM {name}")
    columns = [column[0] for column in cursor.description]
    return [{column: value for column, value in zip(columns, row) if value is not None} for row in cursor]


def _encrypted(database):
    phrase = re.search(r'databasePassPhrase\[\] = "(\w+)"', _SETTINGS.read_text())
    if not phrase:
        raise ContentError(f"{_SETTINGS.name} has no databasePassPhrase of letters and digits")
    script = "\n".join([f"PRAGMA key = '{phrase[1]}';", *database.iterdump()])
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "LocalDB.db"
        subprocess.run(["sqlcipher", "-bail", file], input=script.encode(), stdout=subprocess.DEVNULL, check=True)
        return file.read_bytes()


def build():
    check(tables())
    game_tables = {name: rows for name, rows in tables().items() if name.startswith("mst_")}
    database = _plain_database(game_tables)
    stored = {name: _stored_rows(database, name) for name in [*game_tables, "mst_version"]}
    write_json(server("master.json"), tables() | stored)

    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as entries:
        entries.writestr(zipfile.ZipInfo("LocalDB.db"), _encrypted(database))
    write("stateless/LocalDB/LocalDB.zip", archive.getvalue())
    write("stateless/LocalDB/version", max(row["version"] for row in stored["mst_version"]).replace("-", ""))
