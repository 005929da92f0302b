"""Rune sets and what a rune can roll."""

from authoring import T, constant, table

# By the id of the buff that a whole set gives.
SET_BONUSES = {}

for id, (size, name, attribute, percent, what) in enumerate([
    (2, T("Vigour", "活力"), "hpMaxR", 15, T("Health", "生命")),
    (4, T("Fury", "狂怒"), "atkR", 35, T("Attack", "攻击", "攻擊")),
    (2, T("Bastion", "壁垒", "壁壘"), "defenceR", 15, T("Defence", "防御", "防禦")),
    (4, T("Gale", "疾风", "疾風"), "speedR", 25, T("Speed", "速度")),
    (2, T("Edge", "锋刃", "鋒刃"), "criOddsV", 12, T("Critical chance", "暴击率", "暴擊率")),
    (4, T("Ruin", "毁灭", "毀滅"), "criMore", 40, T("Critical damage", "暴击伤害", "暴擊傷害")),
    (2, T("Focus", "专注", "專注"), "effectHitR", 20, T("Effect accuracy", "效果命中")),
    (2, T("Resolve", "坚毅", "堅毅"), "effectEesistanceR", 20, T("Effect resistance", "效果抵抗")),
    (4, T("Thirst", "渴血"), "damageChangeHpRev", 25, T("Life steal", "吸血")),
    (2, T("Thorns", "荆棘", "荊棘"), "damageReturnRev", 10, T("Damage returned", "反伤", "反傷")),
    (2, T("Mist", "迷雾", "迷霧"), "missOddsV", 8, T("Dodge", "闪避", "閃避")),
    (2, T("Grace", "恩泽", "恩澤"), "getReDamageRev", 20, T("Healing received", "受到治疗", "受到治療")),
], start=1):
    buff = 9000 + id
    SET_BONUSES[buff] = {attribute: percent / 100}
    bonus = what + f" +{percent}%"
    table("config_runes").add(id, name=name, icon=f"Runes/f_{id}_0", coordinatesnum=size, buff=str(buff), desc=bonus,
                              detailDesc=T("Set of {0}: {1}", "{0}件套：{1}").format(size, bonus))

for id, (attribute, first, prefix) in enumerate([
    ("hpMaxV", 40, T("Hale", "强健的", "強健的")),
    ("atkV", 5, T("Sharp", "锐利的", "銳利的")),
    ("defenceV", 3, T("Sturdy", "坚固的", "堅固的")),
    ("speedV", 1, T("Swift", "迅捷的")),
    ("hpMaxR", 0.02, T("Thriving", "繁茂的")),
    ("atkR", 0.02, T("Fierce", "凶猛的", "兇猛的")),
    ("defenceR", 0.02, T("Stubborn", "顽强的", "頑強的")),
    ("criOddsV", 0.01, T("Keen", "敏锐的", "敏銳的")),
    ("criMore", 0.02, T("Cruel", "残酷的", "殘酷的")),
], start=1):
    table("config_runes_att").add(id, name=attribute)
    table("config_runes_prefixAtt").add(id, attId=id, name=prefix, minVal=first, maxVal=3 * first)
    for star in range(1, 7):
        start = first * star
        table("config_runes_mainAtt").add(f"{star}_{id}", star=star, attId=id, initVal=start, growVal=start / 4,
                                          maxVal=start * 4.75)

constant("runesPosition", "1,2,3,4,5,6")

# From the third chapter on, the line-up warns a main character who has empty rune slots.
constant("recommedRunes", [{"s": 1075, "e": 1082, "l": -1}])
