"""Strengthening: the pieces made to be fed to others, the advance stages of pieces and of body parts."""

from authoring import T, constant, joined, table
from equipment import CLASSES, FODDER, GRADES, HAT, LOW, PARTS, TOP, WEAPON, piece_id
from items import CHARMS

equipment = table("config_equip")
strength = table("config_strength")

# A material of each body part, in three grades, worth more experience the finer it is.
MATERIAL_NAMES = {HAT: T("Hood Scraps", "头饰碎料", "頭飾碎料"), TOP: T("Mail Scraps", "甲胄碎料", "甲冑碎料"),
                  LOW: T("Boot Scraps", "靴履碎料"), WEAPON: T("Blade Scraps", "兵刃碎料")}
MATERIALS = {}
for slot, name in MATERIAL_NAMES.items():
    for grade in GRADES:
        id = 95000 + 100 * slot + grade + 1
        exp = 60 * 4**grade
        MATERIALS[slot, grade] = equipment.add(
            id, name=name if grade == 0 else T("{0} +{1}", "{0}+{1}").format(name, grade), type=slot, sex=FODDER,
            lv=grade + 1, rank=grade + 2, lvMax=40, attId="0", icon=f"equip/scraps_{PARTS[slot]}_{grade}", exp=exp, price=50 * 4**grade,
            str=T("Fed to a piece of its part, it gives {0} strengthening experience.",
                  "喂给同部位的装备，提供{0}点强化经验。", "餵給同部位的裝備，提供{0}點強化經驗。").format(exp))

# The advance stages of a piece: the level it must have, then coins, charms and a material of its part.
STAGE_LEVELS = (10, 20, 30)


def stage_rows(first_id, slot):
    for step, level in enumerate(STAGE_LEVELS):
        strength.add(first_id + step, needMoney=2000 * (step + 1), itemID1=f"0_{CHARMS[min(step, 2)][slot % 5]}",
                     count1=2 + step, itemID2=f"1_{MATERIALS[slot, 0]}_1", count2=1, itemID3="0", count3=0,
                     itemID4="0", count4=0)
    return joined(f"{level}_{first_id + step}" for step, level in enumerate(STAGE_LEVELS))


for slot in PARTS:
    stages = stage_rows(500 + 10 * slot, slot)
    for weapon_class in CLASSES:
        for grade in GRADES:
            row = equipment.get(piece_id(slot, weapon_class, grade))
            if row:
                row["evolveCS"] = stages

# A body part advances when the piece worn there stands exactly at the stage's level.
BODY_LEVELS = (20, 30, 40)
# The body parts of the main character advance through stages of their own, with coins and charms only.
for slot, key in {HAT: "rolePartEvoHair", TOP: "rolePartEvoTop", LOW: "rolePartEvoLow", WEAPON: "rolePartEvoWeapon"}.items():
    first_id = 600 + 10 * slot
    for step, level in enumerate(BODY_LEVELS):
        strength.add(first_id + step, needMoney=3000 * (step + 1), itemID1=f"0_{CHARMS[min(step, 2)][(slot + 1) % 5]}",
                     count1=3 + step, itemID2="0", count2=0, itemID3="0", count3=0, itemID4="0", count4=0)
    constant(key, joined(f"{level}_{first_id + step}" for step, level in enumerate(BODY_LEVELS)))
