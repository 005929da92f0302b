#!/usr/bin/env python3
"""Writes each story once for every language.

Usage: build.py SOURCE_FOLDER OUTPUT_FOLDER
"""

import json
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
sys.path += [str(TOOLS), str(TOOLS / "tables")]

from authoring import in_language
from merge_texts import LANGUAGES
from pipeline import arguments, run_sources, write
from storytelling import stories


def main(source, output):
    run_sources(source)
    for index, language in enumerate(LANGUAGES):
        for id, actions in stories.items():
            text = json.dumps({"actions": in_language(actions, index)}, ensure_ascii=False, indent=1)
            write(output / language / f"{id}.json", text)


if __name__ == "__main__":
    main(*arguments(__doc__, 2))
