#!/usr/bin/env python3
"""Runs the sample tables' sources, and writes the tables and their translations.

Usage: build.py SOURCE_FOLDER TABLE_FOLDER TEXT_FILE
"""

import json
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

from authoring import in_language, tables
from merge_texts import LANGUAGES
from pipeline import arguments, run_sources, write


def wire_value(value, language):
    value = in_language(value, language)
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")) if isinstance(value, (dict, list)) else value


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("|", "\\|")


def wire_row(name, row, texts):
    sent = {}
    for column, value in row.items():
        forms = [wire_value(value, language) for language in range(len(LANGUAGES))]
        if len(set(forms)) > 1:
            texts.append(f"{name}__{column}__{row['id']} = " + " | ".join(map(escaped, forms)))
        sent[column] = forms[0]
    return sent


def write_if_changed(path, content):
    """A table's time is its version, so an unchanged one is not downloaded again."""
    if not path.exists() or path.read_text(encoding="utf-8") != content:
        write(path, content)


def main(source, table_folder, text_file):
    run_sources(source)
    texts = []
    for name, rows in tables.items():
        lines = (json.dumps(wire_row(name, row, texts), ensure_ascii=False) for row in rows.values())
        write_if_changed(table_folder / f"{name}.json", "[\n" + ",\n".join(lines) + "\n]\n")
    for file in table_folder.glob("*.json"):
        if file.stem not in tables:
            file.unlink()
    write(text_file, "\n".join(texts) + "\n")


if __name__ == "__main__":
    main(*arguments(__doc__, 3))
