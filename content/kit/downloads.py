"""Packs the downloadable archives and lists what the CDN folder holds in the form that the game's downloaders read."""

import hashlib
import json
import re
import zipfile
from pathlib import PurePosixPath

from .files import ARCHIVES

# How a kind's list names a file: by the id or the stem that the pattern captures.
_LISTED_AS = {
    "Grimoires": r"Girl(\d+)\.png",
    "Swords": r"Sword(\d+)\.png",
    "Materials": r"ThumbMaterial(\d+)\.png",
    "Campaign": r"(.+)\.png",
    "Event": r"(.+)\.png",
}
_ID_KINDS = ("Grimoires", "Swords", "Materials")
_TUTORIAL = ARCHIVES
_FOREGROUND = ARCHIVES + ("MapTiles", "Grimoires")
_BACKGROUND_PRIORITIES = {"Swords": 10, "Materials": 20, "Campaign": 30, "Event": 40}


def pack_archives(out):
    for archive in ARCHIVES:
        folder = out / "archives" / archive
        zip_path = out / "cdn" / "Images" / archive / f"{archive}.zip"
        names = [file.relative_to(folder).as_posix() for file in folder.rglob("*") if file.is_file()]
        zip_path.unlink(missing_ok=True)
        if not names:
            continue
        # The game makes no parent folders as it unpacks, so each has an entry ahead of its files.
        folders = {f"{parent}/" for name in names for parent in PurePosixPath(name).parents[:-1]}
        zip_path.parent.mkdir(parents=True, exist_ok=True)
        with zipfile.ZipFile(zip_path, "w") as packed:
            for name in sorted([*folders, *names]):
                data = b"" if name in folders else (folder / name).read_bytes()
                packed.writestr(zipfile.ZipInfo(name), data, zipfile.ZIP_DEFLATED, 1)


def write_lists(out):
    """Writes the tutorial's list to the CDN, and the other two with digests of their files for the server."""
    images = out / "cdn" / "Images"
    listing = out / "server" / "revisions.json"
    revisions = {}
    for name, kinds in (("foreground", _FOREGROUND), ("background", _BACKGROUND_PRIORITIES)):
        revisions[f"{name}_digest"] = _digest(images, kinds)
        revisions[f"{name}_json"] = _file_list(images, kinds)
    tutorial = out / "cdn" / "Version" / "Foreground" / "Android" / "Tutorial.json"
    for file, value in ((listing, revisions), (tutorial, _file_list(images, _TUTORIAL))):
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(json.dumps(value))


def _files(images, kind):
    return sorted(file for file in (images / kind).glob("*") if file.is_file())


def _file_list(images, kinds):
    entries = []
    for kind in kinds:
        matches = (re.fullmatch(_LISTED_AS.get(kind, "(.+)"), file.name) for file in _files(images, kind))
        names = [int(match[1]) if kind in _ID_KINDS else match[1] for match in matches if match]
        if names:
            priority = {"priority": _BACKGROUND_PRIORITIES[kind]} if kind in _BACKGROUND_PRIORITIES else {}
            entries.append({"server": kind, "file": names, **priority})
    return [entries] if entries else []


def _digest(images, kinds):
    digest = hashlib.sha1()
    for kind in kinds:
        for file in _files(images, kind):
            digest.update(file.name.encode() + file.read_bytes())
    return digest.hexdigest()
