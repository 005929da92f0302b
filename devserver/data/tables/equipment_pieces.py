"""Material pieces for each body position, and what a piece resonates with besides its own kind."""

from authoring import T, table
from equipment import CLASSES, FODDER, GRADES, HAT, LOW, TOP, WEAPON, piece_id

equipment = table("config_equip")

for slot, picture, name in [
    (HAT, "hair_scrap", T("Helm Scrap", "头盔残片", "頭盔殘片")),
    (TOP, "top_scrap", T("Armour Scrap", "铠甲残片", "鎧甲殘片")),
    (LOW, "low_scrap", T("Greaves Scrap", "护胫残片", "護脛殘片")),
    (WEAPON, "weapon_scrap", T("Blade Scrap", "兵刃残片", "兵刃殘片")),
]:
    equipment.add(95000 + slot, name=name, sex=FODDER, type=slot, lv=1, rank=2, lvMax=40, attId="0", gemNum=0,
                  icon=f"equip/{picture}", exp=60, price=60,
                  str=T("Gives a piece 60 strengthening experience.", "提供60点强化经验。", "提供60點強化經驗。"))

# A finer piece also takes in the piece of the grade below it, of its position and class.
for weapon_class in CLASSES:
    for slot in (HAT, TOP, LOW, WEAPON):
        for grade in GRADES[1:]:
            equipment[piece_id(slot, weapon_class, grade)]["resonateIds"] = str(piece_id(slot, weapon_class, grade - 1))
