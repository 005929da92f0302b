#!/usr/bin/env python3
"""Runs the sample tables' sources, and writes the tables, their translations and their icons.

Usage: build.py SOURCE_FOLDER TABLE_FOLDER TEXT_FILE CATALOGUE_FILE
"""

import json
import sys
from dataclasses import asdict
from pathlib import Path
from xml.etree import ElementTree

sys.path.append(str(Path(__file__).resolve().parent.parent))

from authoring import Icon, in_language, tables
from merge_texts import LANGUAGES
from pipeline import arguments, run_sources, write


def wire_value(value, language):
    value = in_language(value, language)
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")) if isinstance(value, (dict, list)) else value


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("|", "\\|")


def wire_row(name, row, texts, catalogue):
    sent = {}
    for column, value in row.items():
        if isinstance(value, Icon):
            looks = {attribute: look for attribute, look in asdict(value).items() if look}
            value = f"{name.removeprefix('config_')}/{column}_{row['id']}"
            ElementTree.SubElement(catalogue, "icon", name=value, **looks)
        forms = [wire_value(value, language) for language in range(len(LANGUAGES))]
        if len(set(forms)) > 1:
            texts.append(f"{name}__{column}__{row['id']} = " + " | ".join(map(escaped, forms)))
        sent[column] = forms[0]
    return sent


def write_if_changed(path, content):
    """A table's time is its version, so an unchanged one is not downloaded again."""
    if not path.exists() or path.read_text(encoding="utf-8") != content:
        write(path, content)


def main(source, table_folder, text_file, catalogue_file):
    run_sources(source)
    texts = []
    catalogue = ElementTree.Element("catalogue", prefix="Icons/")
    for name, rows in tables.items():
        lines = (json.dumps(wire_row(name, row, texts, catalogue), ensure_ascii=False) for row in rows.values())
        write_if_changed(table_folder / f"{name}.json", "[\n" + ",\n".join(lines) + "\n]\n")
    for file in table_folder.glob("*.json"):
        if file.stem not in tables:
            file.unlink()
    write_if_changed(catalogue_file, ElementTree.tostring(catalogue, encoding="unicode"))
    write(text_file, "\n".join(texts) + "\n")


if __name__ == "__main__":
    main(*arguments(__doc__, 4))
