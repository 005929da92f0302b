"""What a piece resonates with besides its own kind. The material pieces of each body position are in strength.py."""

from authoring import table
from equipment import CLASSES, GRADES, HAT, LOW, TOP, WEAPON, piece_id

equipment = table("config_equip")

# A finer piece also takes in the piece of the grade below it, of its position and class.
for weapon_class in CLASSES:
    for slot in (HAT, TOP, LOW, WEAPON):
        for grade in GRADES[1:]:
            equipment[piece_id(slot, weapon_class, grade)]["resonateIds"] = str(piece_id(slot, weapon_class, grade - 1))
