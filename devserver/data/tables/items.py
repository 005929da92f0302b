"""Currencies, things to use, and materials. An item's drop rule has the item's id."""

from authoring import GEM, RUNE, Loot, T, constant, drop, joined, table

USABLE, SHARD, MATERIAL = 1, 2, 3
# A page of ten or more flags the stack once it is large enough to use.
FLAGGED = 10

# Where the drop list sends a player who lacks the item.
STAGES, HARD_STAGES, TRIALS, ARENA, SUMMONS, TOWER, EXPEDITION = 1, 2, 4, 5, 6, 8, 10
LUCKY_CHEST = 9


def item(id, icon, rank, name, text, page=MATERIAL, sources=(), gives=0, needs=0):
    return table("config_item").add(id, name=name, icon=icon, rank=rank, type=page % FLAGGED, page=page,
                                    str=name + "\n" + text, str1=text, drops=joined(sources) or "0", useDrops=gives,
                                    useCount=needs)


def usable(id, icon, rank, name, text, *loot, pick_one=False, needs=0, level=1, sources=()):
    """Without loot, the server has a rule of its own for the item."""
    if loot:
        drop(id, *loot, pick_one=pick_one, level=level)
    return item(id, icon, rank, name, text, USABLE + FLAGGED * bool(needs), sources=sources, gives=id, needs=needs)


EXPERIENCE = item(3, "item/experience", 2, T("Experience", "经验", "經驗"),
                  T("Raises your level.", "提升玩家等级。", "提升玩家等級。"), page=0)
GOLD = item(4, "item/gold", 2, T("Gold", "金币", "金幣"),
            T("The coin of the realm.", "王国通用的货币。", "王國通用的貨幣。"), page=0, sources=[TRIALS, TOWER, EXPEDITION])
DIAMONDS = item(5, "item/diamonds", 4, T("Diamonds", "钻石", "鑽石"),
                T("Precious, and welcome everywhere.", "珍贵的通用货币。", "珍貴的通用貨幣。"), page=0)
ENERGY = item(6, "item/energy", 2, T("Energy", "体力", "體力"),
              T("Spent on entering a stage.", "挑战关卡时消耗。", "挑戰關卡時消耗。"), page=0)
HERO_EXPERIENCE = item(62, "item/hero_experience", 2, T("Hero Experience", "英雄经验", "英雄經驗"),
                       T("Shared by the heroes who fought.", "由出战的英雄获得。", "由出戰的英雄獲得。"), page=0)

SUMMON_SCROLL = item(14, "item/summoning_scroll", 4, T("Summoning Scroll", "召唤卷轴", "召喚卷軸"),
                     T("Calls a hero to your side.", "可召唤一名英雄。", "可召喚一名英雄。"), sources=[TOWER, ARENA])
SKILL_BOOK = item(30, "item/skill_book", 3, T("Skill Book", "技能书", "技能書"),
                  T("Raises a skill by one level.", "使技能提升一级。", "使技能提升一級。"), sources=[STAGES, TOWER])
SOUL_SHARD = item(45, "item/soul_shard", 4, T("Soul Shard", "灵魂碎片", "靈魂碎片"),
                  T("Raises the main character's stars.", "用于主角升星。", "用於主角升星。"), sources=[HARD_STAGES, EXPEDITION])

TONIC = T("Gives a hero {0} experience.", "使英雄获得{0}点经验。", "使英雄獲得{0}點經驗。")
TONICS = {
    item(id, f"item/{picture}", rank, name, TONIC.format(amount), sources=[STAGES, TRIALS]): amount
    for id, picture, rank, amount, name in [
        (21, "herbal_tea", 2, 60, T("Herbal Tea", "草药茶", "草藥茶")),
        (22, "tonic_of_insight", 3, 300, T("Tonic of Insight", "悟性药剂", "悟性藥劑")),
        (23, "sages_elixir", 4, 1500, T("Sage's Elixir", "贤者灵药", "賢者靈藥")),
    ]
}
constant("itemExp", joined(f"{id}_{amount}" for id, amount in TONICS.items()))

GRADED = [("plain", T("Plain {0}", "普通{0}")), ("fine", T("Fine {0}", "精良{0}")), ("radiant", T("Radiant {0}", "璀璨{0}"))]
CHARM_KINDS = [("clover", T("Clover", "四叶草", "四葉草")), ("fang", T("Fang", "兽牙", "獸牙")), ("shell", T("Shell", "贝壳", "貝殼")),
               ("feather", T("Feather", "羽毛")), ("orb", T("Orb", "宝珠", "寶珠"))]
# By grade, the five things that a hero sets into its slots before it can advance.
CHARMS = [
    [item(101 + 10 * grade + slot, f"item/{finish}_{picture}", grade + 2, title.format(kind),
          T("Set into a hero's slot to advance it.", "镶入英雄的槽位以进阶。", "鑲入英雄的槽位以進階。"), sources=[STAGES])
     for slot, (picture, kind) in enumerate(CHARM_KINDS)]
    for grade, (finish, title) in enumerate(GRADED)
]

ESSENCE_KINDS = [("stone", T("Stone", "磐石")), ("flame", T("Flame", "烈焰")), ("frost", T("Frost", "寒霜")),
                 ("storm", T("Storm", "风暴", "風暴")), ("dusk", T("Dusk", "暮色")), ("dawn", T("Dawn", "黎明"))]
# The lesser and the greater break-through material of each element, from physical to holy.
MOTES, CORES = (
    [item(first + element, f"item/{picture}_{size}", rank, title.format(kind),
          T("Lets a hero of its element break through.", "用于同属性英雄的突破。", "用於同屬性英雄的突破。"),
          sources=[TRIALS, TOWER])
     for element, (picture, kind) in enumerate(ESSENCE_KINDS)]
    for first, rank, size, title in [(191, 3, "mote", T("{0} Mote", "{0}微尘", "{0}微塵")), (291, 4, "core", T("{0} Core", "{0}核心"))]
)
for mote, core in zip(MOTES, CORES):
    row = table("config_item")[mote]
    row.update(useDrops=drop(mote, Loot(core)), useCount=5, str=row["str"] + T(" Five make a core.", "五个可合成一个核心。", "五個可合成一個核心。"))

STARTER_PACK = usable(72, "item/travellers_pack", 4, T("Traveller's Pack", "旅人礼包", "旅人禮包"),
                      T("Everything for the first days on the road.", "踏上旅途所需的一切。"),
                      Loot(GOLD, 5000), Loot(DIAMONDS, 100), Loot(21, 5), Loot(SUMMON_SCROLL))
PURSE = usable(80, "item/purse_of_gold", 2, T("Purse of Gold", "金币袋", "金幣袋"),
               T("Holds 1,000 to 3,000 gold.", "可获得1000至3000金币。", "可獲得1000至3000金幣。"), Loot(GOLD, 1000, 3000))
ROAST = usable(81, "item/roast_fowl", 3, T("Roast Fowl", "烤鸡", "烤雞"),
               T("Restores 20 energy.", "恢复20点体力。", "恢復20點體力。"), Loot(ENERGY, 20))
MAP_SCRAP = usable(82, "item/map_scrap", 3, T("Map Scrap", "藏宝图残片", "藏寶圖殘片"),
                   T("Ten of them lead to buried diamonds.", "集齐十张可找到埋藏的钻石。", "集齊十張可找到埋藏的鑽石。"),
                   Loot(DIAMONDS, 50, 80), needs=10)
CHARM_BOX = usable(201, "item/box_of_charms", 2, T("Box of Charms", "进阶材料箱", "進階材料箱"),
                   T("Holds a few plain charms. Opens from level 5.", "内含普通进阶材料，5级可用。", "內含普通進階材料，5級可用。"),
                   *(Loot(charm, 1, 3) for charm in CHARMS[0]), pick_one=True)
GEM_POUCH = usable(202, "item/gem_pouch", 3, T("Gem Pouch", "宝石袋", "寶石袋"),
                   T("Holds one gem. Opens from level 5.", "内含一颗宝石，5级可用。", "內含一顆寶石，5級可用。"),
                   *(Loot(gem, type=GEM) for gem in range(1, 7)), pick_one=True, sources=[LUCKY_CHEST])
RUNE_URN = usable(203, "item/rune_urn", 3, T("Rune Urn", "符文罐"),
                  T("Holds one rune. Opens from level 5.", "内含一枚符文，5级可用。", "內含一枚符文，5級可用。"),
                  *(Loot(kind, type=RUNE, stars=2) for kind in range(1, 13)), pick_one=True)

RAISES_GRADE = T("Advances one hero straight to grade {0}.", "使一名英雄直接进阶到{0}阶。", "使一名英雄直接進階到{0}階。")
usable(400, "item/knights_commission", 4, T("Knight's Commission", "骑士委任状", "騎士委任狀"), RAISES_GRADE.format(4), needs=1)
usable(401, "item/marshals_commission", 5, T("Marshal's Commission", "元帅委任状", "元帥委任狀"), RAISES_GRADE.format(6), needs=1)

CHOOSE = T("Choose the one you need.", "可自选其中一种。", "可自選其中一種。")
usable(402, "item/chest_of_motes", 3, T("Chest of Motes", "微尘自选箱", "微塵自選箱"), CHOOSE, needs=1)
usable(403, "item/chest_of_cores", 4, T("Chest of Cores", "核心自选箱", "核心自選箱"), CHOOSE, needs=1)
for stars in range(3, 7):
    usable(90000 + stars, f"item/rune_chest_{stars}", stars - 1, T("{0}-Star Rune Chest", "{0}星符文箱").format(stars),
           T("One rune of the set you choose.", "自选套装的一枚符文。", "自選套裝的一枚符文。"), needs=1)
    usable(90010 + stars, f"item/rune_set_{stars}", stars, T("{0}-Star Rune Set", "{0}星符文套装", "{0}星符文套裝").format(stars),
           T("Six runes of the set you choose.", "自选套装的六枚符文。", "自選套裝的六枚符文。"), needs=1)
