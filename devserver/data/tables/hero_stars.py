"""What adding stars and learning talents take: the shards that stand in for a hero's own, the talent points, and the
three pages of talents."""

from authoring import CHAOS, FIRE, HOLY, ICE, PHYSICAL, THUNDER, T, constant, joined, table
from items import EXPEDITION, HARD_STAGES, MATERIAL, SHARD, SUMMONS, TOWER, item
import studies  # noqa: F401  (defines "normalCompose", which gains the stand-ins below)

RANKS = range(2, 7)
ELEMENTS = [(PHYSICAL, T("Stone", "磐石")), (FIRE, T("Flame", "烈焰")), (ICE, T("Frost", "寒霜")),
            (THUNDER, T("Storm", "风暴", "風暴")), (CHAOS, T("Dusk", "暮色")), (HOLY, T("Dawn", "黎明"))]

# A hero who lacks shards may make up the rest with star dust of its element, and then with the universal dust.
ELEMENT_DUST = {
    element: item(180 + element, f"item/star_dust_{element}", 3, T("{0} Star Dust", "{0}星尘", "{0}星塵").format(kind),
                  T("Stands in for the shards of any hero of its element when stars are added.",
                    "升星时可代替同属性英雄的碎片。", "升星時可代替同屬性英雄的碎片。"),
                  page=SHARD, sources=[HARD_STAGES, SUMMONS])
    for element, kind in ELEMENTS
}
UNIVERSAL_DUST = item(146, "item/star_dust_all", 4, T("Prismatic Star Dust", "七彩星尘", "七彩星塵"),
                      T("Stands in for the shards of any hero when stars are added.",
                        "升星时可代替任意英雄的碎片。", "升星時可代替任意英雄的碎片。"),
                      page=SHARD, sources=[SUMMONS, EXPEDITION])

table("config_base")["normalCompose"]["value"]["patch"] = {
    f"{rank}_{element}": {"produceId": dust} for rank in RANKS for element, dust in ELEMENT_DUST.items()}

TALENT_POINT = item(12, "item/talent_point", 4, T("Talent Point", "天赋点", "天賦點"),
                    T("Spent on learning talents.", "用于学习天赋。", "用於學習天賦。"),
                    page=MATERIAL, sources=[TOWER, EXPEDITION])
constant("starResetCost", 200)


def talent(id, position, icon, name, desc, per_level, attribute, amount, most, needs="0"):
    """`per_level` is what the text shows for each level, and `amount` what a fight adds for it."""
    table("config_star").add(id, name=name, icon=f"talent/{icon}", maxL=most, desc=desc, upneed="", moreAtt={attribute: amount},
                             preStar=needs, position=position, preValue=per_level)
    return id


ATTACK = T("Attack +{0}", "攻击+{0}", "攻擊+{0}")
HEALTH = T("HP +{0}", "生命+{0}", "生命+{0}")
DEFENCE = T("Defence +{0}", "防御+{0}", "防禦+{0}")
SPEED = T("Speed +{0}", "速度+{0}", "速度+{0}")
CRIT = T("Crit Rate +{0}%", "暴击率+{0}%", "暴擊率+{0}%")
CRIT_DAMAGE = T("Crit Damage +{0}%", "暴击伤害+{0}%", "暴擊傷害+{0}%")
HIT = T("Effect Hit +{0}%", "效果命中+{0}%", "效果命中+{0}%")
RESIST = T("Effect Resist +{0}%", "效果抵抗+{0}%", "效果抵抗+{0}%")

PAGES = [
    (T("Might", "力量"), 10, 0, [1, 1, 2, 2, 3, 3, 4, 4, 5, 5], [
        talent(1, 1, "blade", T("Sharp Blades", "利刃"), ATTACK, "12", "atkV", 12, 10),
        talent(2, 2, "heart", T("Stout Hearts", "坚毅之心", "堅毅之心"), HEALTH, "120", "hpMaxV", 120, 10, "1_2"),
        talent(3, 3, "shield", T("Iron Skin", "铁肤", "鐵膚"), DEFENCE, "8", "defenceV", 8, 10, "1_2"),
        talent(4, 4, "eye", T("Keen Eyes", "鹰眼", "鷹眼"), CRIT, "0.5", "criOddsV", 0.005, 5, "2_3"),
        talent(5, 5, "boot", T("Swift Feet", "疾步"), SPEED, "1", "speedV", 1, 5, "3_3"),
        talent(6, 6, "hammer", T("Heavy Blows", "重击", "重擊"), CRIT_DAMAGE, "2", "criMore", 0.02, 5, "4_3"),
    ]),
    (T("Resolve", "意志"), 20, 15, [2, 2, 3, 3, 4, 4, 5, 5, 6, 6], [
        talent(7, 1, "heart", T("Second Wind", "回气", "回氣"), HEALTH, "200", "hpMaxV", 200, 10),
        talent(8, 2, "shield", T("Bulwark", "壁垒", "壁壘"), DEFENCE, "12", "defenceV", 12, 10, "7_3"),
        talent(9, 3, "eye", T("Clear Mind", "明心"), RESIST, "1", "effectEesistanceR", 0.01, 5, "7_3"),
        talent(10, 4, "blade", T("Steady Hand", "稳手", "穩手"), HIT, "1", "effectHitR", 0.01, 5, "8_5"),
        talent(11, 5, "boot", T("Quick Step", "轻身", "輕身"), SPEED, "1", "speedV", 1, 5, "9_3"),
        talent(16, 6, "hammer", T("Counterweight", "配重"), ATTACK, "15", "atkV", 15, 10, "10_3"),
    ]),
    (T("Mastery", "精通"), 30, 40, [3, 3, 4, 4, 5, 5, 6, 6, 8, 8], [
        talent(12, 1, "blade", T("Warlord", "战神", "戰神"), ATTACK, "25", "atkV", 25, 10),
        talent(13, 2, "hammer", T("Executioner", "处刑者", "處刑者"), CRIT_DAMAGE, "3", "criMore", 0.03, 5, "12_3"),
        talent(14, 3, "eye", T("Hawk's Gaze", "鹰视", "鷹視"), CRIT, "0.5", "criOddsV", 0.005, 5, "12_3"),
        talent(15, 4, "heart", T("Undying", "不朽"), HEALTH, "300", "hpMaxV", 300, 10, "13_3"),
        talent(17, 5, "shield", T("Aegis", "神盾"), DEFENCE, "20", "defenceV", 20, 10, "14_3"),
        talent(18, 6, "boot", T("Wind Walker", "御风", "御風"), SPEED, "2", "speedV", 2, 5, "15_5"),
    ]),
]
for id, (name, level, points, costs, talents) in enumerate(PAGES, start=1):
    table("config_star_group").add(id, name=name, needLevel=level, openPoint=points, stars=joined(talents),
                                   levelExp=joined(costs))
