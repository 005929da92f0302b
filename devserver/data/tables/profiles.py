"""Frames beyond the levels' achievements for the players who go furthest."""

from authoring import T, table
from progress import REACH_LEVEL

for id, (level, frame, name) in enumerate([
    (80, "red", T("Mythic", "神话", "神話")),
    (100, "eternal", T("Eternal", "永恒", "永恆")),
], start=5):
    table("config_achievement").add(id, name=name, unlockDesc=REACH_LEVEL.format(level), icon=frame, type=1, count=level)
