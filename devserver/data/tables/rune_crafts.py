"""What strengthening and recasting a rune cost."""

import json

from authoring import T, constant, joined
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
