"""Conditions that hold for a whole fight. A stage names them by these ids."""

import buffs as b
from authoring import T, joined, table
from phrases import sentences
from traits import bonus


def condition(id, name, ours=None, theirs=None, resists=""):
    def side(amounts, place, **columns):
        return joined([b.innate(15000 + 10 * id + place, name, bonus(**amounts), icon="zone", **columns).code] if amounts else [])

    texts = [label + bonus(**amounts).text for label, amounts in [(T("allies: ", "友方："), ours), (T("enemies: ", "敌方：", "敵方："), theirs)] if amounts]
    return table("config_add_buff").add(id, my_buffs=side(ours, 0), enemy_buffs=side(theirs, 1), effect_desc=sentences(texts), my_buff_mianyi=resists)


HIGH_GROUND = condition(1, T("High Ground", "居高临下", "居高臨下"), ours={"atkR": 0.15})
TAILWIND = condition(2, T("Tailwind", "顺风", "順風"), ours={"speedR": 0.1}, theirs={"speedR": -0.05})
FORTIFIED = condition(3, T("Fortified", "据险而守", "據險而守"), ours={"defenceR": 0.3, "hpMaxR": 0.1})
THICK_FOG = condition(4, T("Thick Fog", "浓雾", "濃霧"), theirs={"hitV": -0.2})
HALLOWED = condition(5, T("Hallowed Ground", "圣地", "聖地"), ours={"getReDamageRev": 0.25}, resists=f"{b.CONTROL}_0.5")

# A boon that waits for its carrier's active skills, and that only heroes can take.
INSPIRED = table("config_add_buff").add(6, effect_desc=T("Heroes' active skills strike with 25% more attack.", "英雄使用主动技能时攻击提高25%。", "英雄使用主動技能時攻擊提高25%。"), my_buffs=str(
    b.innate(15060, T("Inspired", "鼓舞"), bonus(atkR=0.25), icon="might", setAtt={"useInSkillType": 2, "addTo": "this.hero!=null"}).code))
