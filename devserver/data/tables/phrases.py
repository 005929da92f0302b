"""The vocabulary of fights. A phrase pairs a rule's code with the words that tell a player about it, and one set of
arguments fills in both, so a description cannot part from what its skill does."""

from dataclasses import dataclass

from authoring import CHAOS, FIRE, HOLY, ICE, PHYSICAL, THUNDER, T, joined

NO_WORDS = T("", "")


@dataclass
class Term:
    """Something that phrases speak of, or a finished phrase, which also knows the column that its code goes in."""

    code: object
    text: T = NO_WORDS
    column: str = ""


def phrase(column, layout, text=NO_WORDS):
    """Gives a function from the arguments, which are numbers and terms, to the finished phrase."""

    def build(*arguments):
        codes = (joined([each.code if isinstance(each, Term) else each]) for each in arguments)
        return Term(layout.format(*codes), text.format(*(each.text if isinstance(each, Term) else each for each in arguments)), column)

    return build


def told(text):
    """Words for a rule that is kept elsewhere, such as in the scripts of assets/Lua/damages."""
    return Term(None, text)


def listed(texts, separator=T(", ", "，")):
    return T(*(between.join(text.texts[language] for text in texts if text.texts[language])
               for language, between in enumerate(separator.texts)))


def sentences(texts):
    capitalised = [T(text.texts[0][:1].upper() + text.texts[0][1:], *text.texts[1:]) for text in texts]
    return listed(capitalised, T(". ", "。")) + T(".", "。")


ATTRIBUTES = {
    "hpMaxR": T("health", "生命"), "atkR": T("attack", "攻击", "攻擊"), "defenceR": T("defence", "防御", "防禦"), "speedR": T("speed", "速度"),
    "criOddsV": T("critical chance", "暴击率", "暴擊率"), "criMore": T("critical damage", "暴击伤害", "暴擊傷害"), "missOddsV": T("dodge", "闪避", "閃避"),
    "hitV": T("accuracy", "命中"), "effectHitR": T("effect accuracy", "效果命中"), "effectEesistanceR": T("effect resistance", "效果抵抗"),
    "getDamageRev": T("damage reduction", "伤害减免", "傷害減免"), "getReDamageRev": T("healing received", "受到治疗", "受到治療"),
    "damageChangeHpRev": T("life steal", "吸血"), "damageReturnRev": T("damage returned", "反伤", "反傷"),
}


def attribute_text(amounts):
    return listed([ATTRIBUTES[name] + f" {amount:+.0%}" for name, amount in amounts.items()])


# Whom a trait reaches, seen from its owner. "The other" is whoever struck, healed or was struck.
OWNER = Term(1, T("this fighter", "自身"))
ALLIES = Term(2, T("every ally", "全体友方", "全體友方"))
THE_OTHER = Term(3, T("the opponent", "对方", "對方"))
ENEMIES = Term(4, T("every enemy", "全体敌方", "全體敵方"))
EVERYBODY = Term(6, T("everybody", "场上所有人", "場上所有人"))

# Filters narrow them down.
ELEMENTS = {PHYSICAL: Term("1", T("physical", "物理")), FIRE: Term("FIRE", T("fire", "火焰")), ICE: Term("ICE", T("ice", "寒冰")),
            THUNDER: Term("THUNDER", T("thunder", "雷电", "雷電")), CHAOS: Term("CHAOS", T("chaos", "混沌")), HOLY: Term("HOLY", T("holy", "神圣", "神聖"))}
of_element = phrase("", "this.frm.getAtkType()=AtkType.{0}", T("every {0} ally", "{0}属性友方", "{0}屬性友方"))
ANY_ALLY = Term("1", ALLIES.text)
HERO_ALLIES = Term("this.frm.hero!=null", T("every allied hero", "友方英雄"))
FRONT_LINERS = Term("this.frm.extraType=1 or this.frm.extraType=2", T("every allied guard and striker", "友方守卫与输出", "友方守衛與輸出"))
WOUNDED_ALLIES = Term("this.frm.hpPrecent<0.5 and this.frm.currentHp>0", T("every ally below half health", "生命低于一半的友方", "生命低於一半的友方"))
WOLVES = Term("this.roleModel='senlinlang'", T("every wolf of the pack", "狼群中的每只狼"))

# What a hit does besides its damage or healing.
gives = phrase("addBuff", "{0}_1", T("gives {0}", "附加{0}"))
may_give = phrase("addBuff", "{1}_{0}", T("{0:.0%} chance of {1}", "{0:.0%}几率附加{1}", "{0:.0%}機率附加{1}"))
may_give_either = phrase("addBuff", "{1}_{2}_{0}", T("{0:.0%} chance of {1} or {2}", "{0:.0%}几率附加{1}或{2}", "{0:.0%}機率附加{1}或{2}"))
user_gains = phrase("addBuffToMe", "1:{0}_1", T("the user gains {0}", "自身获得{0}", "自身獲得{0}"))
party_gains = phrase("addBuffToMe", "2:{0}_1", T("every ally gains {0}", "全体友方获得{0}", "全體友方獲得{0}"))
drains = phrase("addXiXue", "{0}_1", T("heals the user by {0:.0%} of the damage", "自身回复伤害量{0:.0%}的生命", "自身回復傷害量{0:.0%}的生命"))
plus_own_health = phrase("moreDamage", "this:{{hpMax}}*{0}", T("adds {0:.0%} of the user's full health", "附加自身生命上限的{0:.0%}"))
plus_own_defence = phrase("moreDamage", "this:{{defence}}*{0}", T("adds {0:.0%} of the user's defence", "附加自身防御的{0:.0%}", "附加自身防禦的{0:.0%}"))
plus_target_health = phrase("moreDamage", "target:{{hpMax}}*{0}", T("adds {0:.0%} of the target's full health (far less on a boss)", "附加目标生命上限的{0:.0%}（对首领大幅降低）", "附加目標生命上限的{0:.0%}（對首領大幅降低）"))
plus_health_left = phrase("moreDamage", "target:{{currentHp}}*{0}", T("takes {0:.0%} of the health that is left", "削去目标当前生命的{0:.0%}", "削去目標當前生命的{0:.0%}"))
IGNORES_DEFENCE = Term(0, T("ignores defence", "无视防御", "無視防禦"), "defenceUse")
NEVER_MISSES = Term(0, T("cannot be dodged", "无法闪避", "無法閃避"), "dexUse")
NEVER_CRITICAL = Term(0, column="critUse")

# A skill has at most one of these.
TARGET_ACTS_NOW = Term("1_0", T("the target acts at once", "目标立即行动", "目標立即行動"), "special")
splashes = phrase("special", "2_{0}", T("the other enemies take {0:.0%} of the damage", "其他敌人受到{0:.0%}的溅射伤害", "其他敵人受到{0:.0%}的濺射傷害"))
hastens = phrase("special", "3_{0}", T("fills {0:.0%} of the action bar", "行动条增加{0:.0%}", "行動條增加{0:.0%}"))
delays = phrase("special", "3_-{0}", T("knocks the action bar back by {0:.0%}", "击退行动条{0:.0%}", "擊退行動條{0:.0%}"))
may_repeat = phrase("special", "4_{0}_{1}", T("{0:.0%} chance to strike again, up to {1} times in all", "{0:.0%}几率再次攻击，至多共{1}次", "{0:.0%}機率再次攻擊，至多共{1}次"))
trades_health = phrase("special", "5_{0};{1}", T("pays {0:.0%} of the user's health for {1} MP", "消耗自身{0:.0%}的当前生命，获得{1}点能量", "消耗自身{0:.0%}的當前生命，獲得{1}點能量"))
reckless = phrase("special", "6_{0};{1}", T("costs {1:.0%} of the user's health, and hits up to {0:.0%} harder as it runs out", "消耗自身{1:.0%}的当前生命，生命越低伤害越高，至多提高{0:.0%}", "消耗自身{1:.0%}的當前生命，生命越低傷害越高，至多提高{0:.0%}"))
frenzied = phrase("special", "7_{0}", T("strikes once more for about every {0:.0%} of health lost", "每损失约{0:.0%}生命多攻击一次", "每損失約{0:.0%}生命多攻擊一次"))
flurry = phrase("special", "8_{0}", T("strikes {0} times, moving on when the target falls", "连击{0}次，目标倒下后转向下一个", "連擊{0}次，目標倒下後轉向下一個"))
CALLS_FOR_HELP = Term("9_0", column="special")
SHARES_DRAIN = Term("10_0", T("every ally is healed as much", "全体友方获得等量回复", "全體友方獲得等量回復"), "special")
delays_into = phrase("special", "11_-{0}_{1}", T("knocks the action bar back by {0:.0%}; emptying it gives {1}", "击退行动条{0:.0%}，若因此清空则附加{1}", "擊退行動條{0:.0%}，若因此清空則附加{1}"))
prolongs = phrase("special", "12_1_{0}_{1}", T("{0} on the target lasts {1} more turn", "目标身上的{0}延长{1}回合", "目標身上的{0}延長{1}回合"))
locks_skills = phrase("special", "13_{0}", T("the target's cooldowns grow by {0}", "目标技能冷却增加{0}回合", "目標技能冷卻增加{0}回合"))
rallies = phrase("special", "14_{0}", T("{0} allies join in with their basic attacks", "{0}名友方以普通攻击协战", "{0}名友方以普通攻擊協戰"))

weakens_along = phrase("decreasePara", "{0}", T("each target takes {0:.0%} as much as the one before", "每个目标受到前一个{0:.0%}的效果", "每個目標受到前一個{0:.0%}的效果"))

# Tests, for `when` and `afterwards`.
ALWAYS = Term("0")
ON_HIT = Term("1_1", T("unless dodged, ", "命中时，", "命中時，"))
ON_MISS = Term("1_2", T("if dodged, ", "被闪避时，", "被閃避時，"))
ON_CRITICAL = Term("1_3", T("on a critical hit, ", "暴击时，", "暴擊時，"))
ON_EFFECT = Term("1_4", T("if that takes hold, ", "效果生效时，", "效果生效時，"))
user_above = phrase("", "1_5:{0}", T("if the user is above {0:.0%} health, ", "自身生命高于{0:.0%}时，", "自身生命高於{0:.0%}時，"))
target_below = phrase("", "2_6:{0}", T("if the target is left below {0:.0%} health, ", "目标生命低于{0:.0%}时，", "目標生命低於{0:.0%}時，"))
TARGET_NEARLY_READY = Term("2_7:0.5", T("if the target's action bar is over half full, ", "目标行动条过半时，", "目標行動條過半時，"))
TARGET_FAR_FROM_READY = Term("2_8:0.5", T("if the target's action bar is under half full, ", "目标行动条未过半时，", "目標行動條未過半時，"))
TARGET_HAS_BOON = Term("2_9", T("if the target has a boon, ", "目标有增益时，", "目標有增益時，"))
TARGET_HAS_NO_BOON = Term("2_10", T("if the target has no boon, ", "目标没有增益时，", "目標沒有增益時，"))
USER_HAS_BANE = Term("1_11", T("if the user has a bane, ", "自身有减益时，", "自身有減益時，"))
TARGET_HAS_NO_BANE = Term("2_12", T("if the target has no bane, ", "目标没有减益时，", "目標沒有減益時，"))
target_has = phrase("", "2_13:{0}", T("if the target has {0}, ", "目标带有{0}时，", "目標帶有{0}時，"))
target_lacks = phrase("", "2_14:{0}", T("if the target is free of {0}, ", "目标没有{0}时，", "目標沒有{0}時，"))
IF_SO = Term("1_15", T("in that case ", "此时", "此時"))

# Whom `afterwards` reaches. The outcomes below have "{{0}}" where it is named.
USER = Term(1, T("the user", "自身"))
TARGETS = Term(2, T("the target", "目标", "目標"))
PARTY = Term(3, ALLIES.text)
TARGET_SIDE = Term(4, ENEMIES.text)
FITTEST_ALLY = Term(5, T("the fittest ally", "生命比例最高的友方"))
WEAKEST_ALLY = Term(6, T("the weakest ally", "生命比例最低的友方"))
FITTEST_ENEMY = Term(7, T("the fittest enemy", "生命比例最高的敌人", "生命比例最高的敵人"))
WEAKEST_ENEMY = Term(8, T("the weakest enemy", "生命比例最低的敌人", "生命比例最低的敵人"))

cleanse = phrase("buff", "1_1_{0}_0", T("{{0}} loses up to {0} banes", "驱散{{0}}至多{0}个减益", "驅散{{0}}至多{0}個減益"))
STRIP_BOON = Term("1_1_1_1", T("{0} loses a boon", "驱散{0}1个增益", "驅散{0}1個增益"), "buff")
STEAL_BOON = Term("2_1_1_1", T("steals a boon from {0}", "窃取{0}1个增益", "竊取{0}1個增益"), "buff")
grant = phrase("buff", "3:{0}:1_1_1", T("{{0}} gets {0}", "{{0}}获得{0}", "{{0}}獲得{0}"))
PASS_BANE = Term("4_1_1_0", T("passes one bane on to {0}", "将1个减益转移给{0}", "將1個減益轉移給{0}"), "buff")
push_back = phrase("bar", "1_1_{0}", T("{{0}} loses {0:.0%} of the action bar", "{{0}}的行动条减少{0:.0%}", "{{0}}的行動條減少{0:.0%}"))
steal_time = phrase("bar", "2_1_{0}", T("steals {0:.0%} of the action bar from {{0}}", "窃取{{0}}{0:.0%}的行动条", "竊取{{0}}{0:.0%}的行動條"))
push_on = phrase("bar", "3_1_{0}", T("{{0}} gains {0:.0%} of the action bar", "{{0}}的行动条增加{0:.0%}", "{{0}}的行動條增加{0:.0%}"))
spur = phrase("bar", "4_{0}", T("{0:.0%} chance that {{0}} acts at once", "{0:.0%}几率使{{0}}立即行动", "{0:.0%}機率使{{0}}立即行動"))
act_again = phrase("bar", "5_{0}", T("{0:.0%} chance to act again", "{0:.0%}几率再次行动", "{0:.0%}機率再次行動"))
recover_time = phrase("bar", "6_1_{0}", T("the user gains {0:.0%} of the action bar", "自身行动条增加{0:.0%}", "自身行動條增加{0:.0%}"))
echo = phrase("damage", "1_{0}", T("{{0}} takes a further {0:.0%} of the damage dealt", "{{0}}额外受到总伤害的{0:.0%}", "{{0}}額外受到總傷害的{0:.0%}"))
share_as_health = phrase("damage", "2_{0}", T("{{0}} is healed by {0:.0%} of the amount", "{{0}}回复总量{0:.0%}的生命", "{{0}}回復總量{0:.0%}的生命"))
keep_as_health = phrase("damage", "3_{0}", T("the user is healed by {0:.0%} of the amount", "自身回复总量{0:.0%}的生命", "自身回復總量{0:.0%}的生命"))
restore = phrase("damage", "4_{0}", T("{{0}} regains {0:.0%} of full health", "{{0}}回复{0:.0%}的生命", "{{0}}回復{0:.0%}的生命"))
feed_on = phrase("damage", "5_{0}", T("the user regains {0:.0%} of the full health of {{0}}", "自身回复{{0}}生命上限{0:.0%}的生命", "自身回復{{0}}生命上限{0:.0%}的生命"))
lend_health = phrase("damage", "6_{0}", T("{{0}} is healed by {0:.0%} of the user's full health", "{{0}}回复施放者生命上限{0:.0%}的生命", "{{0}}回復施放者生命上限{0:.0%}的生命"))
recover = phrase("damage", "7_{0}", T("the user regains {0:.0%} of full health", "自身回复{0:.0%}的生命", "自身回復{0:.0%}的生命"))


def when(test, outcome):
    """Follows each hit that passes the test."""
    column = {"buff": "buffChange", "bar": "actionBarChange"}[outcome.column]
    return [Term(test.code, column="condition"), Term(outcome.code, test.text + outcome.text.format(TARGETS.text), column)]


def afterwards(whom, *outcomes, test=ALWAYS):
    """Follows the whole use of a skill, once."""
    columns = {"buff": "second_buff", "bar": "second_atbBar", "damage": "second_damage"}
    lead = T("then ", "随后", "隨後") if test is ALWAYS else test.text
    text = lead + listed([outcome.text.format(whom.text) for outcome in outcomes])
    return [Term(test.code, text, "second_condition"), Term(str(whom.code), column="second_target"),
            *(Term(outcome.code, column=columns[outcome.column]) for outcome in outcomes)]


def during_the_blow(buff):
    return [Term(f"0.1_{buff.code}", T("strikes with {0}", "攻击期间获得{0}", "攻擊期間獲得{0}").format(buff.text), "time_buffAdd"),
            Term(f"1.2_{buff.code}", column="time_buffDel")]


# When and at whom a hero uses a skill in an automatic fight.
IF_ANYONE_HURT = Term("1", column="useIf")
IF_MP_NOT_FULL = Term("2", column="useIf")
IF_NOT_ALONE = Term("3_1", column="useIf")
AT_FITTEST, AT_WEAKEST, AT_LAST_ATTACKER, AT_WORST_ATTACKER, AT_MAIN_CHARACTER = (Term(str(code), column="targetCS") for code in (1, 2, 3, 4, 10))
at_carrier_of = phrase("targetCS", "6_{0}")
at_monster = phrase("targetCS", "7_{0}")
at_hero = phrase("targetCS", "9_{0}")

# When a monster uses one.
health_below = phrase("useIf", "1_0_{0}")
health_from = phrase("useIf", "1_1_{0}")
every = phrase("useIf", "2_{0}")
in_turn = phrase("useIf", "3_{0}")
while_having = phrase("useIf", "4_{0}")
at_most_left = phrase("useIf", "5_{0}_0_{1}")
after_losing = phrase("useIf", "6_{0}")
with_eye_for = phrase("useIf", "7_{0}")
while_lacking = phrase("useIf", "8_{0}")
ally_below = phrase("useIf", "9_0_{0}")
WITH_COMPANY = Term("10_1", column="useIf")
while_nobody_has = phrase("useIf", "11_{0}")
