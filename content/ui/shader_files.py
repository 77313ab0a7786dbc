"""The shaders of the board, the grounds and the screen interference go into the package as they are written."""

from pathlib import Path

from kit.files import copy_folder


def build():
    copy_folder(Path(__file__).parent / "shaders", "shaders")
