#!/usr/bin/env python3
"""Fails when a source file includes something that its layer must not know."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FEATURES = "login mainpage bag campaign lineup heroes equipment crafting runes pvp guild social activities shop".split()

# A folder may include its own row and the rows above it.
LAYERS = [
    ["platform/base"],
    ["platform/script", "platform/network"],
    ["platform/engine"],
    ["platform/widgets", "platform/skeleton", "platform/host"],
    ["platform/backend"],
    ["foundation"],
    ["screen"],
    ["net"],
    ["player"],
    ["battle/core"],
    ["common"],
    ["battle/scene"],
    FEATURES,
    ["app"],
]
RANK = {folder: rank for rank, row in enumerate(LAYERS) for folder in row}

# The rules of the game must run with no window and no server.
HEADLESS = ("player/records/", "battle/core/")
NOT_FOR_HEADLESS = ("screen/", "net/", "platform/backend/", "platform/network/", "platform/widgets/",
                    "platform/skeleton/")
WINDOW_SYSTEM = re.compile(r"SDL|GL(ES\d)?/|EGL/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.M)


def layer_of(path):
    return next((folder for folder in RANK if path.startswith(folder + "/")), None)


def client_fault(path, quoted, header):
    if not quoted:
        if WINDOW_SYSTEM.match(header) and not path.startswith("platform/backend/"):
            return "only platform/backend talks to the window system"
        return None
    if layer_of(path) is None:
        return "this file is in no layer"
    if layer_of(header) is None:
        return "name the header from src/"
    if RANK[layer_of(header)] > RANK[layer_of(path)]:
        return f"{layer_of(path)} stands above {layer_of(header)}"
    if path.startswith(HEADLESS) and header.startswith(NOT_FOR_HEADLESS):
        return "the rules know neither display nor network"
    if path.startswith(HEADLESS) and header.startswith("player/") and not header.startswith("player/records/"):
        return "the rules see the player's records only"
    return None


def server_fault(_path, quoted, header):
    return "the local server shares no code with the client" if quoted and (ROOT / "src" / header).exists() else None


def faults(folder, fault_of):
    for file in sorted((ROOT / folder).rglob("*")):
        if file.suffix in (".h", ".cpp"):
            path = file.relative_to(ROOT / folder).as_posix()
            text = file.read_text(encoding="utf-8")
            for include in INCLUDE.finditer(text):
                bracket, header = include.groups()
                if fault := fault_of(path, bracket == '"', header):
                    line = text.count("\n", 0, include.start(2)) + 1
                    yield f"{folder}/{path}:{line}: includes {header}: {fault}"


if __name__ == "__main__":
    found = [*faults("src", client_fault), *faults("devserver", server_fault)]
    sys.exit("\n".join(found) or 0)
