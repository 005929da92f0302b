#!/usr/bin/env python3
"""Writes docs/screen-index.md: every screen by the name it has in the scene tree, with its template and its code.

A screen's root object is named after its template's file, so `LotteryNew` in the tree is `Lottery/LotteryNew`. The
code of a screen is the source that names its template; a piece that only other templates include points at them.

    python3 tools/screen_index.py           rewrites the table
    python3 tools/screen_index.py --check   fails, naming what differs, when the table is out of date
"""

import re
from xml.etree import ElementTree
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
SOURCES = ROOT / "src"
INDEX = ROOT / "docs" / "screen-index.md"

# Folders of assets/ that hold no screens: styles, the theme's frames, art catalogues and cut-out animations.
NOT_SCREENS = {"Styles", "Theme", "Catalogue", "SpineRes"}

CONSTANT = re.compile(r'\b(k\w+)\s*=\s*"([^"]+)"')
OPENED = re.compile(r"openScreen<\s*([\w:]+)\s*>\(\s*(?:(\w+)::)?(\w+|\"[^\"]+\")\s*\)")
INCLUDE = re.compile(r'<Include\s+template="([^"]+)"')
CLASS = re.compile(r"^class (\w+)\b[^;]*$", re.MULTILINE)


def templates():
    found = []
    for path in sorted(ASSETS.rglob("*.xml")):
        relative = path.relative_to(ASSETS)
        if relative.parts[0] in NOT_SCREENS:
            continue
        found.append(relative.with_suffix("").as_posix())
    return found


COMMENT = re.compile(r"^\s*//.*$", re.MULTILINE)


def sources():
    """The game's sources, without their comment lines, which may name a template only as an example."""
    return {path.relative_to(ROOT).as_posix(): COMMENT.sub("", path.read_text(encoding="utf-8"))
            for path in sorted(SOURCES.rglob("*")) if path.suffix in (".cpp", ".h")}


def view_classes(code):
    """The view class that each template is opened with, where a call names it by a literal or a constant."""
    values = {}
    for text in code.values():
        for name, value in CONSTANT.findall(text):
            values.setdefault(name, set()).add(value)
    opened = {}
    for file, text in code.items():
        own = text + code.get(file.rsplit(".", 1)[0] + ".h", "")
        for view, owner, argument in OPENED.findall(text):
            view = view.split("::")[-1]
            if argument.startswith('"'):
                names = {argument.strip('"')}
            else:
                home = own if not owner else "".join(code.get(name, "") for name in defined(code, owner))
                names = {value for name, value in CONSTANT.findall(home) if name == argument}
            for name in names:
                opened.setdefault(name, set()).add(view)
    return opened


def defined(code, cls):
    """The headers above the platform that declare a class: the game's own views."""
    return [name for name, text in code.items()
            if name.endswith(".h") and not name.startswith("src/platform/") and cls in CLASS.findall(text)]


def carried(template):
    """The components of the first object in the template that carries any, by its `with` attribute."""
    for element in ElementTree.parse(ASSETS / f"{template}.xml").getroot().iter():
        # A `Set` gives a piece of an included template more components; they are not the screen's own.
        if element.tag != "Set" and element.get("with"):
            return element.get("with").split()
    return []


def includers():
    included = {}
    for path in sorted(ASSETS.rglob("*.xml")):
        whole = path.relative_to(ASSETS).with_suffix("").as_posix()
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if name != whole:
                included.setdefault(name, set()).add(whole)
    return included


def table():
    code = sources()
    opened = view_classes(code)
    included = includers()
    rows = []
    for template in templates():
        literal = f'"{template}"'
        files = [name for name, text in code.items() if literal in text]
        views = opened.get(template, set())
        for cls in carried(template):
            homes = defined(code, cls)
            if homes:
                views.add(cls)
                files += [name for name in homes if name not in files]
        if files:
            where = ", ".join(f"`{name}`" for name in files)
        elif template in included:
            where = "inside " + ", ".join(f"`{name}`" for name in sorted(included[template]))
        else:
            where = "loaded by name from scripts or tests"
        view = ", ".join(f"`{name}`" for name in sorted(views))
        rows.append((template.rsplit("/", 1)[-1], template, view, where))
    rows.sort(key=lambda row: (row[0].lower(), row[1]))
    lines = [
        "# Screens by name",
        "",
        "Every template under `assets/` by the name that its root has in the scene tree, the view class it is opened",
        "with, and the source that names it (a piece that only other templates include says which). Written by",
        "`python3 tools/screen_index.py`; a test fails when it is out of date.",
        "",
        "| Name | Template | View | Code |",
        "|---|---|---|---|",
    ]
    lines += [f"| {name} | `{template}` | {view} | {where} |" for name, template, view, where in rows]
    return "\n".join(lines) + "\n"


def main():
    wanted = table()
    if sys.argv[1:] == ["--check"]:
        have = INDEX.read_text(encoding="utf-8") if INDEX.exists() else ""
        if have != wanted:
            old, new = set(have.splitlines()), set(wanted.splitlines())
            for line in sorted(old - new):
                print("stale:   ", line)
            for line in sorted(new - old):
                print("missing: ", line)
            print("docs/screen-index.md is out of date: run python3 tools/screen_index.py")
            return 1
        return 0
    INDEX.write_text(wanted, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
