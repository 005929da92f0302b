"""What the hero screen's growth pages read besides the heroes themselves: the charm that pays for a send-back, the
help texts, and the gifts of the evolve activity."""

from authoring import T, award, constant
from heroes import LEVEL_CAPS
from items import ARENA, CHARMS, DIAMONDS, GOLD, SKILL_BOOK, SUMMON_SCROLL, TONICS, TOWER, item

RECALL_CHARM = item(73, "item/recall_charm", 4, T("Recall Charm", "回溯沙漏", "回溯沙漏"),
                    T("Pays for sending a hero back to its first level, in place of diamonds.",
                      "重生英雄时可代替钻石支付。", "重生英雄時可代替鑽石支付。"), sources=[ARENA, TOWER])

constant("levelUpTips", T(
    "Tap an item to feed the hero one, or hold it to feed more and faster. A hero cannot grow past the level cap of its "
    "break-throughs: {0}.".format(", ".join(map(str, LEVEL_CAPS))),
    "点击道具喂给英雄一个，按住可越喂越快。英雄等级不能超过突破次数对应的上限：{0}。".format("、".join(map(str, LEVEL_CAPS))),
    "點擊道具餵給英雄一個，按住可越餵越快。英雄等級不能超過突破次數對應的上限：{0}。".format("、".join(map(str, LEVEL_CAPS)))))
constant("advanceTips", T(
    "Each grade asks for five items. Each one set in adds its attributes at once; with all five in, the hero advances "
    "and the next five are shown.",
    "每一阶需要五件材料。每镶入一件立即获得对应属性；五件齐全后即可进阶，并显示下一阶的材料。",
    "每一階需要五件材料。每鑲入一件立即獲得對應屬性；五件齊全後即可進階，並顯示下一階的材料。"))

# A hero that reaches this grade has a week of gifts, one a day.
EVOLVE_GIFT_GRADE = 4
tea, tonic, elixir = TONICS
constant("evolveActivityAward", {"grade": EVOLVE_GIFT_GRADE, "days": [
    [award(GOLD, 20000)], [award(tonic, 5)], [award(CHARMS[0][0], 3)], [award(SKILL_BOOK, 2)],
    [award(elixir, 3)], [award(SUMMON_SCROLL, 1)], [award(DIAMONDS, 100)]]})
