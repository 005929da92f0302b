#!/usr/bin/env python3
"""Writes each story once for every language.

Usage: build.py SOURCE_FOLDER OUTPUT_FOLDER
"""

import importlib
import json
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
sys.path += [str(TOOLS), str(TOOLS / "tables")]

from authoring import in_language
from merge_texts import LANGUAGES
from storytelling import stories


def main(source, output):
    sys.path.insert(0, str(source))
    for module in sorted(source.glob("*.py")):
        importlib.import_module(module.stem)
    for index, language in enumerate(LANGUAGES):
        (output / language).mkdir(parents=True, exist_ok=True)
        for id, actions in stories.items():
            text = json.dumps({"actions": in_language(actions, index)}, ensure_ascii=False, indent=1)
            (output / language / f"{id}.json").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
