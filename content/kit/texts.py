"""Texts in the four languages, always in the order Japanese, English, Korean, Chinese."""

import json
import re
import uuid

from .errors import ContentError
from .files import write_json

LANGUAGES = ("ja", "en", "ko", "zh")
LOCALE_FOLDERS = {"ja": "ja", "en": "en", "ko": "ko", "zh": "zh-Hant"}
FILE_SUFFIXES = {"ja": "ja", "en": "en", "ko": "kr", "zh": "zh"}

_FORMAT_ARGUMENT = re.compile(r"%%|%(\d+\$)?[-+#0]*\d*(?:\.\d+)?((?:hh|h|ll|l|z)?[diuxXfgsc@])")


def by_language(words, name):
    """Pairs each language with its text, and refuses anything but four texts."""
    if isinstance(words, str) or len(words) != len(LANGUAGES) or not all(isinstance(w, str) and w for w in words):
        raise ContentError(f"{name} needs a text in each of {', '.join(LANGUAGES)}")
    return dict(zip(LANGUAGES, words))


def texts(table=None, **entries):
    """Adds keys to the Localized_* files: texts(WORD_YES=("はい", "Yes", "예", "是"))."""
    entries = {**(table or {}), **entries}
    for key, words in entries.items():
        _check(key, by_language(words, key))
    write_json(f"texts:{uuid.uuid4().hex}.json", entries)


def format_arguments(text):
    found = [match for match in _FORMAT_ARGUMENT.finditer(text) if match[2]]
    return sorted({(int(match[1][:-1]) if match[1] else place, match[2]) for place, match in enumerate(found, 1)})


def _check(key, words):
    for language, text in words.items():
        if format_arguments(text) != format_arguments(words["en"]):
            raise ContentError(f"{key}: the format arguments of {language} differ from those of en")
        # The game's reader skips lines with comment marks and strips the quotes around a value.
        if re.search(r'//|/\*|\*/|\r|^"|"$', text) or re.search(r'[="\n]|//', key):
            raise ContentError(f"{key}: {language} holds a comment mark, a carriage return or an outer quote")


def merge(sources):
    """Answers the four text files by name, given the (job, file) pairs that texts() left."""
    table, owners = {}, {}
    for job, file in sources:
        for key, words in json.loads(file.read_text(encoding="utf-8")).items():
            if table.setdefault(key, words) != words:
                raise ContentError(f"{key} is defined differently by {owners[key]} and {job}")
            owners[key] = job

    def lines(column):
        return "".join('"%s" = "%s";\n' % (key, table[key][column].replace("\n", "\\n")) for key in sorted(table))

    return {f"Localized_{FILE_SUFFIXES[language]}": lines(column) for column, language in enumerate(LANGUAGES)}
