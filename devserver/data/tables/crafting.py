"""The workshop, the hero temple, the forge, re-rolling and inheritance: their items, recipes and constants.

Items of this file's own lie in 2100 to 2299. The universal shards (131 to 145) and books (147 to 161), the
re-rolling stones (48 to 58) and the essences (86, 87) have fixed ids."""

from authoring import T, constant, table
from equipment import BLADE, BOW, HAT, LOW, STAFF, TOP, WEAPON, piece_id
import heroes  # noqa: F401  (the heroes' shards, whose rank is set below)
from items import MATERIAL, SHARD, STAGES, TOWER, TRIALS, item

items = table("config_item")

# What universal shards and books are made of, and what breaking shards and books down pays.
SHARD_ESSENCE = item(87, "item/craft_shard_essence", 3, T("Shard Essence", "碎片精华", "碎片精華"),
                     T("Universal shards are made of it. Break shards down to gain it.", "可合成万能碎片，分解碎片可获得。",
                       "可合成萬能碎片，分解碎片可獲得。"))
BOOK_ESSENCE = item(86, "item/craft_book_essence", 3, T("Book Essence", "技能书精华", "技能書精華"),
                    T("Universal books are made of it. Break skill books down to gain it.", "可合成万能技能书，分解技能书可获得。",
                      "可合成萬能技能書，分解技能書可獲得。"))

# The universal shards and books: five kinds in each of three ranks.
KINDS = [T("Warrior", "战士", "戰士"), T("Mage", "法师", "法師"), T("Ranger", "游侠", "遊俠"),
         T("Guardian", "守护", "守護"), T("Mystic", "秘术", "祕術")]
SHARD_TEXT = T("Stands in for the shards of any hero.", "可代替任意英雄的碎片。", "可代替任意英雄的碎片。")
BOOK_TEXT = T("Stands in for any hero's skill book.", "可代替任意英雄的技能书。", "可代替任意英雄的技能書。")
for rank in (2, 3, 4):
    for kind, name in enumerate(KINDS, start=1):
        shard = 131 + (rank - 2) * 5 + kind - 1
        if shard not in items:
            item(shard, f"item/craft_shard_{rank}_{kind}", rank + 1, T("Universal {0} Shard", "万能{0}碎片").format(name),
                 SHARD_TEXT, page=SHARD, sources=[STAGES, TOWER])
        book = shard + 16
        if book not in items:
            item(book, f"item/craft_book_{rank}_{kind}", rank + 1, T("Universal {0} Book", "万能{0}技能书", "萬能{0}技能書").format(name),
                 BOOK_TEXT, sources=[STAGES, TRIALS])

# A hero's shard is a rank above its hero, so that breaking it down pays by either rule alike.
for hero in table("config_hero").values():
    if hero["chipId"] in items:
        items[hero["chipId"]]["rank"] = hero["rank"] + 1

constant("evolutionCompose", {
    "compose": {"patch": {"2": 5, "3": 10, "4": 20}, "skillbook": {"2": 5, "3": 10, "4": 20}},
    "decompose": {"patch": {"1": 1, "2": 2, "3": 4, "4": 8}, "skillbook": {"1": 1, "2": 2, "3": 4, "4": 8}},
    "equip": {str(rank): {"consumeCount": 3} for rank in range(1, 6)},
})
constant("equipUpPersoud", "80%,60%,40%,20%")

# The hero temple: relics make the crest and the sigil, which with incense make a hero's shards.
RELICS = [item(2211 + n, f"item/craft_relic_{n + 1}", 3, name, T("Found in the temple's stages.", "可在神殿关卡中获得。", "可在神殿關卡中獲得。"),
               sources=[STAGES]) for n, name in enumerate([
                   T("Relic of Courage", "勇气遗物", "勇氣遺物"), T("Relic of Wisdom", "智慧遗物", "智慧遺物"),
                   T("Relic of Grace", "优雅遗物", "優雅遺物"), T("Relic of Will", "意志遗物", "意志遺物")])]
INCENSE = item(2215, "item/craft_incense", 3, T("Temple Incense", "神殿熏香", "神殿薰香"),
               T("Burnt when a hero's shards are made.", "合成英雄碎片时焚烧。", "合成英雄碎片時焚燒。"), sources=[TOWER])
TALISMAN = item(2216, "item/craft_talisman", 4, T("Old Talisman", "古老护符", "古老護符"),
                T("Found, never made.", "只能获得，无法合成。", "只能獲得，無法合成。"), sources=[TOWER])
CREST = item(2201, "item/craft_crest", 4, T("Hero's Crest", "英雄纹章", "英雄紋章"),
             T("Made of four relics.", "由四件遗物合成。", "由四件遺物合成。"))
SIGIL = item(2202, "item/craft_sigil", 4, T("Hero's Sigil", "英雄印记", "英雄印記"),
             T("Made of four relics.", "由四件遗物合成。", "由四件遺物合成。"))


def need(id, count):
    return {"type": 0, "id": id, "count": count}


constant("heroPatchCompose", [
    *({"id": hero, "rank": 1, "price": 1000, "consume": [need(CREST, 1), need(SIGIL, 1), need(INCENSE, 3)]}
      for hero in (1001, 1002, 1003)),
    {"id": 1004, "rank": 1, "price": 1500, "consume": [need(CREST, 1), need(TALISMAN, 1), need(INCENSE, 3)]},
    {"id": CREST, "rank": 2, "price": 200, "consume": [need(relic, 2) for relic in RELICS]},
    {"id": SIGIL, "rank": 2, "price": 200, "consume": [need(relic, 1) for relic in RELICS]},
])

# The forge: a recipe for each slot's pieces, paid in that slot's plans.
PLANS = {slot: item(2100 + slot, f"item/craft_plan_{part}", 3, name, T("Forged into a piece of equipment.", "可用于锻造装备。", "可用於鍛造裝備。"),
                    sources=[STAGES, TOWER])
         for slot, part, name in [(HAT, "hair", T("Helm Plans", "头盔图纸", "頭盔圖紙")), (TOP, "top", T("Armour Plans", "铠甲图纸", "鎧甲圖紙")),
                                  (LOW, "low", T("Greaves Plans", "护胫图纸", "護脛圖紙")), (WEAPON, "weapon", T("Weapon Plans", "武器图纸", "武器圖紙"))]}
FORGE_BONUS = {HAT: {"hpMaxV": 30}, TOP: {"defenceV": 6}, LOW: {"speedV": 1}, WEAPON: {"atkR": 0.02}}
# Each slot has one recipe for any level, one that needs level 30, one that needs a forge first and one that needs plans.
for slot in (WEAPON, HAT, TOP, LOW):
    for weapon_class, grade, needs, game in [(BLADE, 1, 0, "1"), (STAFF, 1, 30, "2"), (BOW, 1, -2, "1"), (BLADE, 2, -1, "2")]:
        id = piece_id(slot, weapon_class, grade)
        table("config_forge").add(id, itemId=PLANS[slot], itemCount="5,10,20", smallGameIds=game, lv=needs, star=3)
        table("config_equip")[id]["forgeAtt"] = [FORGE_BONUS[slot]]
constant("tutorialForgeWeapon", f"{piece_id(WEAPON, BLADE, 1)},{piece_id(WEAPON, STAFF, 1)}")

# Re-rolling and inheritance.
for id, picture, name in [
    (48, "reroll_stone", T("Re-roll Stone", "洗练石", "洗鍊石")), (49, "base_stone", T("Base Re-roll Stone", "基础洗练石", "基礎洗鍊石")),
    (50, "random_stone", T("Random Re-roll Stone", "随机洗练石", "隨機洗鍊石")), (51, "reroll_dust", T("Re-roll Dust", "洗练粉尘", "洗鍊粉塵")),
    (52, "reroll_oil", T("Re-roll Oil", "洗练油", "洗鍊油")), (53, "reroll_flux", T("Re-roll Flux", "洗练熔剂", "洗鍊熔劑")),
    (54, "base_seal", T("Base Inheritance Seal", "基础传承印", "基礎傳承印")), (55, "lock_pin", T("Lock Pin", "锁定针", "鎖定針")),
    (56, "universal_stone", T("Universal Re-roll Stone", "万能洗练石", "萬能洗鍊石")), (57, "reroll_ash", T("Re-roll Ash", "洗练灰", "洗鍊灰")),
    (58, "inherit_seal", T("Inheritance Seal", "传承印", "傳承印")),
]:
    item(id, f"item/craft_{picture}", 3 + (id in (56, 58)), name,
         T("Used to re-roll a piece's attributes, or to pass them on.", "用于洗练装备属性或传承属性。", "用於洗鍊裝備屬性或傳承屬性。"),
         sources=[STAGES, TOWER])
constant("equipRestAttBaseCost", "2,20")
# The forge game's tips show "weituoDesc", which the commissions' table file writes.
