"""What strengthening, recasting, enchanting, combining and divining runes cost."""

import json

from authoring import T, constant, joined, table
from items import item

# By stars: the gold for each level, from +0 to +1 onwards.
constant("runesStrengthenCost", json.dumps({
    str(star): joined(int(200 * star * (1 + level * 0.6)) for level in range(15)) for star in range(1, 7)
}))

# A thousand gold; the sample tables have no recasting stone.
constant("runeSrecatePrice", "1_1000")

# The stones of enchanting: one makes a rune's extra trait grow, the other trades it for another.
GROWTH_STONE = item(77, "item/growth_crystal", 4, T("Growth Crystal", "成长晶石", "成長晶石"),
                    T("Makes an extra trait of a +12 rune grow.", "使+12符文的一条附加属性成长。", "使+12符文的一條附加屬性成長。"))
CHANGE_STONE = item(78, "item/shift_crystal", 5, T("Shift Crystal", "转换晶石", "轉換晶石"),
                    T("Trades an extra trait of a +12 rune for another.", "将+12符文的一条附加属性转换为另一条。",
                      "將+12符文的一條附加屬性轉換為另一條。"))
constant("runeEnchantingConf", json.dumps({
    "injection": [{"id": 77, "coin": "5000", "min": 5, "max": 15}],
    "change": [{"id": 78, "coin": "20000", "star": "1,2,3,4,5,6"}],
}))

# Combining three runes of a level into one: the gold, by the level from +1 on.
constant("runesStrengthNeedCoin", joined(2000 + 1500 * level for level in range(1, 15)))

# Divination: the experience at which each level ends, and for each rank and level a price in gold, the experience of
# a draw, and the gold that a failed draw gives back.
DIVINE_EXP = [0, 20, 60, 120, 200, 300]
constant("runesDivineLevelupExp", joined(DIVINE_EXP))
for rank in range(1, 6):
    for level in range(1, len(DIVINE_EXP)):
        price = int(1000 * rank * (1 + 0.2 * (level - 1)))
        table("config_runes_divine").add(100 * rank + level, price=price, exp=2 * rank, failGiveBack=price // 2,
                                         drop="", failWeight=0, upWeight=0, getRunesWeight=1)

constant("runesDesc2", T("Draw runes with gold. A draw lights the next rank; a lit rank draws better runes and goes out "
                         "again.", "消耗金币占卜符文。每次占卜会点亮下一级，已点亮的等级可占卜出更好的符文，占卜后熄灭。",
                         "消耗金幣占卜符文。每次占卜會點亮下一級，已點亮的等級可占卜出更好的符文，占卜後熄滅。"))
constant("runesDesc3", T("Three free runes of one kind and level make one rune a level higher.",
                         "三个同类同级的空闲符文可合成一个高一级的符文。", "三個同類同級的空閒符文可合成一個高一級的符文。"))
