"""The main character's looks and equipment, and gems."""

from authoring import T, constant, joined, table
from heroes import FEMALE, MALE

SKIN, HAIR, FACE, HAT, TOP, LOW, WEAPON, RING = range(1, 9)
BLADE, STAFF, BOW = CLASSES = (2, 3, 7)
ANYONE, FODDER = 0, 3
# How strengthening scales an attribute.
AS_AMOUNT, AS_RATIO = 1, 2

equipment = table("config_equip")


def looks(resource):
    return {"maleRes": f"m_{resource}", "femaleRes": f"w_{resource}"}


for first_id, type, sex, part, names in [
    (1, SKIN, ANYONE, "skin", [T("Fair", "白皙"), T("Tanned", "小麦色", "小麥色"), T("Deep", "黝黑")]),
    (11, HAIR, MALE, "hair", [T("Spiky", "刺猬头", "刺蝟頭"), T("Swept", "侧分", "側分"), T("Topknot", "发髻", "髮髻")]),
    (21, HAIR, FEMALE, "hair", [T("Long", "长发", "長髮"), T("Ponytail", "马尾", "馬尾"), T("Twin tails", "双马尾", "雙馬尾")]),
    (31, FACE, ANYONE, "face", [T("Bright", "开朗", "開朗"), T("Keen", "锐利", "銳利"), T("Gentle", "温和", "溫和")]),
]:
    for index, name in enumerate(names):
        equipment.add(first_id + index, name=name, type=type, sex=sex, str="0", attId="0", **looks(f"body_{part}_00{index + 1}"))


def attribute(name, least, most):
    rows = table("config_equip_att")
    mode = AS_AMOUNT if name in ("hpMaxV", "atkV", "defenceV") else AS_RATIO
    return rows.add(len(rows) + 1, name=name, min=least, max=most, mode=mode, value=0.05, weight=100)


GRADES = range(3)
RANKS = (2, 3, 5)
LEVEL_CAPS = (40, 60, 80)
SLOT_ATTRIBUTES = {HAT: {"hpMaxV": 60, "defenceV": 4}, TOP: {"hpMaxV": 90, "defenceV": 8},
                   LOW: {"defenceV": 6, "speedV": 2}, WEAPON: {"atkV": 20}, RING: {"atkV": 8, "hpMaxV": 40}}
BASE = {(slot, grade): [attribute(name, amount * 2**grade, round(amount * 2**grade * 1.25)) for name, amount in amounts.items()]
        for slot, amounts in SLOT_ATTRIBUTES.items() for grade in GRADES}
ROLLS = {"hpMaxR": 0.03, "atkR": 0.03, "defenceR": 0.04, "criOddsV": 0.02, "criMore": 0.05, "effectHitR": 0.03}
RANDOM = [[attribute(name, best * (grade + 1) / 3, best * (grade + 1)) for name, best in ROLLS.items()] for grade in GRADES]


def piece(id, slot, grade, name, icon, sex=ANYONE, weapon_class=0, kind=0, **columns):
    return equipment.add(
        id, name=name, str="0", type=slot, detailType=weapon_class, sex=sex, icon=icon, lv=grade + 1, rank=RANKS[grade],
        lvMax=LEVEL_CAPS[grade], price=200 * 3**grade, score=50 * 2**grade, exp=30 * 3**grade, gemNum=grade + 1,
        attId=joined((f"{row},1" for row in BASE[slot, grade]), ";"), randomAttId=joined(RANDOM[grade]), randomNum=grade,
        coordinatesId=kind, addBuff="0", **columns)


def piece_id(slot, weapon_class, grade):
    """Weapons count up by grade within their class, and clothes by class within their grade."""
    school = CLASSES.index(weapon_class) + 1
    return 10000 * school + grade + 1 if slot == WEAPON else 10000 * slot + 10 * grade + school


PARTS = {HAT: "hair", TOP: "top", LOW: "low", WEAPON: "weapon"}
OUTFITS = {
    BLADE: ([T("Recruit's", "新兵"), T("Knight's", "骑士", "騎士"), T("Sovereign's", "君王")],
            {HAT: T("Helm", "头盔", "頭盔"), TOP: T("Armour", "铠甲", "鎧甲"), LOW: T("Greaves", "护胫", "護脛"), WEAPON: T("Sword", "长剑", "長劍")}),
    STAFF: ([T("Novice's", "学徒", "學徒"), T("Magus's", "法师", "法師"), T("Archon's", "贤者", "賢者")],
            {HAT: T("Headpiece", "头饰", "頭飾"), TOP: T("Robe", "长袍", "長袍"), LOW: T("Slippers", "软鞋", "軟鞋"), WEAPON: T("Staff", "法杖")}),
    BOW: ([T("Scout's", "斥候"), T("Ranger's", "游侠", "遊俠"), T("Windrider's", "御风", "御風")],
          {HAT: T("Cap", "软帽", "軟帽"), TOP: T("Jerkin", "皮甲"), LOW: T("Boots", "长靴", "長靴"), WEAPON: T("Bow", "长弓", "長弓")}),
}
# By the id of the set's row, which is also the id of the buff that the whole set gives.
SET_BONUSES = {}
SET_TEXT = T("Whole set: attack and health +{0}%", "全套：攻击与生命+{0}%", "全套：攻擊與生命+{0}%")

for weapon_class, (titles, nouns) in OUTFITS.items():
    for grade, title in enumerate(titles):
        members = []
        for slot, noun in nouns.items():
            id = piece_id(slot, weapon_class, grade)
            resource = f"equip_{PARTS[slot]}_{weapon_class}0{grade + 1}"
            shared = {"name": T("{0} {1}", "{0}{1}").format(title, noun), "kind": id if grade else 0,
                      "weapon_class": weapon_class if slot == WEAPON else 0, **looks(resource)}
            # The finest tops are cut for one sex.
            tailored = slot == TOP and grade == GRADES[-1]
            members.append(piece(id, slot, grade, icon=f"Equip/m_{resource}", sex=MALE if tailored else ANYONE, **shared))
            if tailored:
                piece(id + 100, slot, grade, icon=f"Equip/w_{resource}", sex=FEMALE, **shared)
        if grade:
            id = 9100 + 10 * weapon_class + grade
            SET_BONUSES[id] = {"atkR": 0.08 * grade, "hpMaxR": 0.08 * grade}
            table("config_coordinates").add(id, coordinates=joined(members), buffers=str(id), desc=SET_TEXT.format(8 * grade),
                                            name=T("{0} Set", "{0}套装", "{0}套裝").format(title))

RINGS = [piece(80001 + grade, RING, grade, name, f"equip/{picture}") for grade, (picture, name) in enumerate([
    ("copper_ring", T("Copper Ring", "铜戒指", "銅戒指")), ("silver_ring", T("Silver Ring", "银戒指", "銀戒指")),
    ("sun_ring", T("Sun Ring", "太阳之戒", "太陽之戒"))])]

WHETSTONES = [
    equipment.add(90001 + grade, name=name, sex=FODDER, type=0, lv=grade + 1, rank=grade + 2, lvMax=LEVEL_CAPS[0], attId="0",
                  icon=f"equip/{picture}", exp=100 * 5**grade, price=100 * 5**grade,
                  str=T("Gives a piece {0} strengthening experience.", "提供{0}点强化经验。", "提供{0}點強化經驗。").format(100 * 5**grade))
    for grade, (picture, name) in enumerate([("whetstone", T("Whetstone", "磨刀石")), ("fine_whetstone", T("Fine Whetstone", "精良磨刀石")),
                                             ("star_whetstone", T("Star Whetstone", "星辉磨刀石", "星輝磨刀石"))])
]

for id, (sex, hair) in enumerate([(MALE, 11), (FEMALE, 21), (MALE, 12), (FEMALE, 22), (MALE, 13), (FEMALE, 23)], start=1):
    weapon_class, grade = CLASSES[id % 3], id % 2
    table("config_random_role").add(id, sex=sex, hair=hair, skin=1 + id % 3, face=31 + id // 2 % 3,
                                    **{column: piece_id(slot, weapon_class, grade)
                                       for column, slot in {"weapon": WEAPON, "head": HAT, "top": TOP, "down": LOW}.items()})

for id, (icon, slot, name, first, title) in enumerate([
    ("ruby", WEAPON, "atkV", 8, T("Ruby", "红宝石", "紅寶石")),
    ("sapphire", HAT, "defenceV", 4, T("Sapphire", "蓝宝石", "藍寶石")),
    ("emerald", TOP, "hpMaxV", 50, T("Emerald", "绿宝石", "綠寶石")),
    ("topaz", LOW, "speedV", 1, T("Topaz", "黄玉", "黃玉")),
    ("amethyst", HAT, "atkV", 6, T("Amethyst", "紫水晶")),
    ("opal", HAT, "hpMaxV", 40, T("Opal", "蛋白石")),
], start=1):
    table("config_gem").add(id, icon=icon, type=slot, name=T("{0} Lv.{{0}}", "{{0}}级{0}", "{{0}}級{0}").format(title),
                            att={name: [first * level * (level + 3) // 4 for level in range(1, 11)]},
                            composeSR=joined(round(1 - 0.05 * level, 2) for level in range(9)))

constant("ring1Level", 10)
constant("ring2Level", 20)
constant("equipExpMultile", "1,1.5,2")
constant("resonateMultiple", joined(round(0.05 * level * (level + 1) / 2, 3) for level in range(1, 21)))
constant("resonateMore", {f"r_{WEAPON}_{RANKS[-1]}_{LEVEL_CAPS[-1]}": [{"criOddsV": 0.01 * step} for step in range(1, 6)]})
constant("randomAttScore", {
    f"l{LEVEL_CAPS[grade]}": [{name: {mark: joined([best * (grade + 1) * step / 4, best * (grade + 1) * (step + 1) / 4], "_")
                                      for step, mark in enumerate("CBAS")}} for name, best in ROLLS.items()]
    for grade in GRADES})
