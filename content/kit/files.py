"""Where a job's files go. A plain path lies in the app's package; cdn(), server() and archived() name the rest."""

import json
import plistlib
from pathlib import Path, PurePosixPath

from .errors import ContentError

ARCHIVES = ("Battle", "BattleGround", "CCB", "Story")

_stage = None


def begin_job(stage):
    """Sends everything that this process writes to the folder `stage`."""
    global _stage
    _stage = Path(stage)


def cdn(path):
    return f"cdn:{path}"


def server(path):
    return f"server:{path}"


def archived(archive, path):
    """A file of one of the zips that the game downloads, by its path below the folder that the zip unpacks into."""
    if archive not in ARCHIVES:
        raise ContentError(f"{archive} is not one of the archives {', '.join(ARCHIVES)}")
    return f"archives:{archive}/{path}"


def target(path):
    """Claims an output and answers the real path to write it at."""
    root, _, name = path.rpartition(":")
    relative = PurePosixPath(name)
    if relative.is_absolute() or ".." in relative.parts or not relative.parts:
        raise ContentError(f"{path} lies outside the output folder")
    file = _stage / (root or "package") / relative
    if file.exists():
        raise ContentError(f"{path} is written twice")
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def write(path, data):
    target(path).write_bytes(data.encode() if isinstance(data, str) else data)


def write_json(path, value):
    write(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def write_plist(path, value):
    write(path, plistlib.dumps(value, sort_keys=False))


def copy_folder(source, path):
    """Copies hand-written files as they are: copy_folder(Path(__file__).parent / "shaders", "shaders")."""
    for file in sorted(Path(source).rglob("*")):
        if file.is_file():
            write(f"{path}/{file.relative_to(source).as_posix()}", file.read_bytes())


def file_name(path):
    return PurePosixPath(path.rpartition(":")[2]).name


def with_suffix(path, suffix):
    return path.rpartition(".")[0] + suffix
