#!/usr/bin/env python3
"""Merges the features' text files into one nested JSON table per language.

Usage: merge_texts.py OUTPUT_FOLDER TEXT_FILE...

An entry gives a key its English, simplified Chinese and traditional Chinese text:

    UI_ok = OK | 确定 | 確定
    bag.full = Your bag is full.\\nSell something first.
        | 背包已满。\\n请先出售物品。
        | 背包已滿。\\n請先出售物品。
    UI_fraction == {0}/{1}

An indented line continues its entry, "==" gives every language the same text, and "#" begins a comment line.
Blanks around a text are dropped. The escapes are \\n (line feed), \\s (blank), \\| and \\\\.
"""

import json
import re
import sys
from dataclasses import dataclass

from pipeline import arguments, write

LANGUAGES = ("en_US", "zh_CN", "zh_TW")
ESCAPES = {"n": "\n", "s": " ", "|": "|", "\\": "\\"}

ENTRY = re.compile(r"(?P<key>[^=]+?)\s*(?P<sign>==?)(?P<texts>.*)")
COLUMN = re.compile(r"(?:^|\|)((?:\\.|[^|])*)")
PLACEHOLDER = re.compile(r"\{(\w+)[^{}]*\}")


class TextError(Exception):
    """A fault in one entry."""


@dataclass
class Entry:
    place: str
    source: str


def read_entries(path):
    entries = []
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        content = line.strip()
        if not content or content.startswith("#"):
            continue
        if line[0].isspace() and entries:
            entries[-1].source += " " + content
        else:
            entries.append(Entry(f"{path}:{number}", content))
    return entries


def unescape(text):
    def replace(match):
        if match[1] not in ESCAPES:
            raise TextError(f"unknown escape {match[0]}")
        return ESCAPES[match[1]]

    return re.sub(r"\\(.?)", replace, text.strip(" \t"))


def parse(source):
    """Returns an entry's key and its texts in the order of LANGUAGES."""
    match = ENTRY.fullmatch(source)
    if not match:
        raise TextError("expected 'key = English | simplified | traditional'")
    key = match["key"]
    if match["sign"] == "==":
        return key, [unescape(match["texts"])] * len(LANGUAGES)
    texts = [unescape(column) for column in COLUMN.findall(" " + match["texts"])]
    if len(texts) != len(LANGUAGES) or not all(texts):
        raise TextError(f"{key} needs one text for each of {', '.join(LANGUAGES)}")
    if len({frozenset(PLACEHOLDER.findall(text)) for text in texts}) > 1:
        raise TextError(f"the languages of {key} have different placeholders")
    return key, texts


def insert(table, key, text):
    *groups, leaf = key.split(".")
    for group in groups:
        table = table.setdefault(group, {})
        if not isinstance(table, dict):
            raise TextError(f"{key} lies inside '{group}', which is a text")
    if leaf in table:
        raise TextError(f"{key} is already a group of texts")
    table[leaf] = text


def merge(paths):
    """Returns the table of each language and the faults found."""
    tables = {language: {} for language in LANGUAGES}
    places = {}
    faults = []
    for entry in (entry for path in paths for entry in read_entries(path)):
        try:
            key, texts = parse(entry.source)
            if key in places:
                raise TextError(f"{key} is already defined at {places[key]}")
            places[key] = entry.place
            for table, text in zip(tables.values(), texts):
                insert(table, key, text)
        except TextError as error:
            faults.append(f"{entry.place}: error: {error}")
    return tables, faults


def main(output, *sources):
    tables, faults = merge(sources)
    if faults:
        sys.exit("\n".join(faults))
    for language, table in tables.items():
        write(output / f"{language}.json", json.dumps(table, ensure_ascii=False, indent=1))


if __name__ == "__main__":
    main(*arguments(__doc__, 2, open_ended=True))
