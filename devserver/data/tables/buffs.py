"""Boons and banes, the bonuses of sets, and the zones that heroes can call."""

from dataclasses import dataclass
from itertools import count

import equipment
import runes
from authoring import CHAOS, FIRE, HOLY, ICE, PHYSICAL, THUNDER, T, constant, table
from phrases import ELEMENTS, NO_WORDS, Term, listed, sentences, told
from traits import (DROPS_BOONS, OUTLIVES_ITS_HOST, RIPOSTES, SHARES_BLOWS, TURNS_ON_ALLIES, bonus, costlier_skills, festers, guarded,
                    next_blow, shielded)

BANE, BOON, INNATE = range(3)
# Nothing dispels group 1. Every bane's group has two digits.
LASTING, BOONS, BURNS, POISONS, WOUNDS, STUNS, FROST, MIND, WEAKENINGS = 1, 2, 10, 11, 12, 20, 21, 22, 30
ALL_BANES = "[1-9][0-9]"
# What wears a buff out besides, or in place of, its carrier's turns.
TURNS, ATTACKS, ANY_HIT_TAKEN, ONE_PER_ATTACK, ONE_PER_HIT_TAKEN, NOTHING = range(6)
CHEST, ABOVE_HEAD, HEAD, FEET = range(1, 5)
POISONED_TINT, CHILLED_TINT, ICE_TINT = 4, 5, 6
EXTENDS = -1
FOR_EVER = 999


@dataclass
class Buff(Term):
    """In a phrase it stands with its explanation; `named` and `kind` stand by name alone, for its id and its group."""

    named: Term = None
    kind: Term = None


def amount_rule(id, power, heals=False, **columns):
    """A rule of damage or healing, as a share of the giver's attack."""
    return table("config_damage").add(id, **{"type": int(heals), "skillAtkR": power, "defenceUse": int(not heals), **columns})


def each_turn(id, power, heals=False):
    text = T("regains {0:.0%} of the giver's attack each turn", "每回合回复施加者攻击{0:.0%}的生命", "每回合回復施加者攻擊{0:.0%}的生命") if heals else T(
        "takes {0:.0%} of the giver's attack each turn", "每回合受到施加者攻击{0:.0%}的伤害", "每回合受到施加者攻擊{0:.0%}的傷害")
    return Term(amount_rule(id, power, heals), text.format(power), "damageId")


def buff(id, name, icon, type, group, turns, *effects, stacks=0, ends=TURNS, **columns):
    what = [effect.text for effect in effects]
    limits = [T("{0} turn" + "s" * (turns > 1), "{0}回合").format(turns) if turns < FOR_EVER else NO_WORDS,
              T("stacks {0} times", "可叠加{0}层", "可疊加{0}層").format(stacks) if stacks > 1 else NO_WORDS]
    table("config_buff").add(
        id, name=name, buffText=name, desc=sentences([listed(what)]), icon=icon and f"buff_{icon}", type=type, group=group, lastTime=turns,
        computeTime=1, disappear=ends, superPose=stacks, **{"bone": CHEST, **{each.column: each.code for each in effects if each.column}, **columns})
    return Buff(id, T("{0} ({1})", "{0}（{1}）").format(name, listed(what + limits)), named=Term(id, name), kind=Term(group, name))


def innate(id, name, *effects, icon="", **columns):
    """A buff that lasts through every wave and counts as neither boon nor bane."""
    return buff(id, name, icon, INNATE, LASTING, FOR_EVER, *effects, ends=NOTHING, clearAtEnd=1, **columns)


_trait_ids = count(20001)


def carriers(name, traits):
    """The ids of new buffs that carry the traits, one each. Their name floats up when a trait acts."""
    return [innate(next(_trait_ids), name, trait).code for trait in traits]


def state(code, text):
    return Term(code, text, "changeState")


RISING = {"effect": "rise", "bone": FEET}
SINKING = {"effect": "sink", "bone": FEET}

MIGHT = buff(14001, T("Might", "强攻", "強攻"), "might", BOON, BOONS, 2, bonus(atkR=0.3), **RISING)
IRON_SKIN = buff(14002, T("Iron Skin", "铁壁", "鐵壁"), "iron_skin", BOON, BOONS, 2, bonus(getDamageRev=0.25), **RISING)
HASTE = buff(14003, T("Haste", "加速"), "haste", BOON, BOONS, 2, bonus(speedR=0.25), **RISING)
KEEN = buff(14004, T("Keen Eye", "锐眼", "銳眼"), "keen", BOON, BOONS, 2, bonus(criOddsV=0.3), **RISING)
RAGE = buff(14005, T("Rage", "怒气", "怒氣"), "rage", BOON, BOONS, 3, bonus(atkR=0.1), stacks=5)
BARRIER = buff(14006, T("Barrier", "屏障"), "barrier", BOON, BOONS, 2, shielded(0.15), effect="barrier")
REGROWTH = buff(14007, T("Regrowth", "再生"), "regrowth", BOON, BOONS, 2, each_turn(14007, 0.4, heals=True), stacks=EXTENDS,
                effect="regrowth", computeEffect="mending", bone=FEET)
PURITY = buff(14008, T("Purity", "净化", "淨化"), "purity", BOON, BOONS, 1, Term(ALL_BANES, T("ends and wards off all banes", "清除并免疫减益", "清除並免疫減益"), "debuffIds"),
              effect="halo", bone=ABOVE_HEAD)
STEADFAST = buff(14009, T("Steadfast", "坚定", "堅定"), "steadfast", BOON, BOONS, 3, state(105, T("the action bar cannot be lowered", "行动条不会被击退", "行動條不會被擊退")))
WARDED = buff(14010, T("Warded", "守护", "守護"), "warded", BOON, BOONS, 2, guarded(0.4))
ENTWINED = buff(14011, T("Entwined", "同根"), "entwined", BOON, BOONS, 2, SHARES_BLOWS, effect="regrowth", bone=FEET)
POISED = buff(14012, T("Poised", "蓄势", "蓄勢"), "poised", BOON, BOONS, 2, RIPOSTES, ends=ONE_PER_HIT_TAKEN)
CHARGED = buff(14013, T("Charged", "充能"), "charged", BOON, BOONS, 3, next_blow(0.4), effect="static")
VEILED = buff(14014, T("Veiled", "朦胧", "朦朧"), "veiled", BOON, BOONS, 2, bonus(missOddsV=0.4), told(T("ends on attacking", "攻击后消失", "攻擊後消失")), ends=ONE_PER_ATTACK)
DEADLY = buff(14015, T("Deadly Aim", "致命"), "keen", BOON, BOONS, 1, Term({"criOddsV": 2}, T("every hit is critical", "必定暴击", "必定暴擊"), "setAtt"), ends=ATTACKS)
# The battle script gives it its extra damage, which grows with the carrier's wounds.
FURY = buff(14016, T("Fury", "狂暴"), "rage", BOON, LASTING, FOR_EVER, told(T("deals up to 50% more, the more hurt it was when this began", "获得时伤势越重伤害越高，至多提高50%", "獲得時傷勢越重傷害越高，至多提高50%")),
            ends=NOTHING, effect="fury", bone=FEET, front=1)
KINSHIP = buff(14017, T("Kinship", "同心"), "", BOON, LASTING, FOR_EVER, bonus(atkR=0.04), stacks=5, ends=NOTHING, clearAtEnd=1)

WEAKNESS = buff(14101, T("Weakness", "虚弱", "虛弱"), "weakness", BANE, WEAKENINGS, 2, bonus(atkR=-0.25), **SINKING)
POISON = buff(14102, T("Poison", "中毒"), "poison", BANE, POISONS, 3, each_turn(14102, 0.25), stacks=3,
              effect="poison", computeEffect="poison_burst", moduleColor=POISONED_TINT)
EXPOSED = buff(14103, T("Exposed", "破甲"), "exposed", BANE, WEAKENINGS, 2, bonus(defenceR=-0.5, getDamageRev=-0.1), **SINKING)
CHILL = buff(14104, T("Chill", "寒冷"), "chill", BANE, WEAKENINGS, 2, bonus(speedR=-0.25), effect="chill", moduleColor=CHILLED_TINT)
BLEEDING = buff(14105, T("Bleeding", "流血"), "bleeding", BANE, WOUNDS, 2, each_turn(14105, 0.35), computeEffect="bleeding")
BLIGHT = buff(14106, T("Blight", "枯萎"), "blight", BANE, WEAKENINGS, 2, bonus(getReDamageRev=-0.6), festers(0.3), **SINKING)
DAZZLED = buff(14107, T("Dazzled", "目眩"), "dazzled", BANE, WEAKENINGS, 2, bonus(hitV=-0.4))
PLAGUE = buff(14108, T("Plague", "瘟疫"), "plague", BANE, POISONS, 3, each_turn(14108, 0.5), OUTLIVES_ITS_HOST, effect="plague", computeEffect="poison_burst")
BURDEN = buff(14109, T("Burden", "重负", "重負"), "burden", BANE, WEAKENINGS, 2, costlier_skills(1))
FUMBLING = buff(14110, T("Fumbling", "失手"), "fumbling", BANE, WEAKENINGS, 2, DROPS_BOONS)
BURN = buff(14115, T("Burn", "灼烧", "灼燒"), "burn", BANE, BURNS, 2, each_turn(14115, 0.4), stacks=2, effect="burn", computeEffect="flare")

# Bosses shrug off whatever takes a turn out of their hands.
CONTROL = "1420[0-9]"
STUN = buff(14201, T("Stun", "眩晕", "眩暈"), "stun", BANE, STUNS, 1, state(101, T("cannot act", "无法行动", "無法行動")), effect="stun", bone=ABOVE_HEAD)
FREEZE = buff(14202, T("Freeze", "冰冻", "冰凍"), "freeze", BANE, FROST, 1, state(104, T("cannot act", "无法行动", "無法行動")), effect="frozen", bone=FEET, moduleColor=ICE_TINT)
SLEEP = buff(14203, T("Sleep", "沉睡"), "sleep", BANE, STUNS, 2, state(101, T("cannot act until struck", "受击前无法行动", "受擊前無法行動")), ends=ANY_HIT_TAKEN,
             effect="sleep", bone=ABOVE_HEAD)
CHARM = buff(14204, T("Charm", "魅惑"), "charm", BANE, MIND, 1, TURNS_ON_ALLIES, effect="charm", bone=ABOVE_HEAD)
TAUNT = buff(14205, T("Taunt", "嘲讽", "嘲諷"), "taunt", BANE, MIND, 1, state(103, T("must use a basic attack on the taunter", "只能对嘲讽者普通攻击", "只能對嘲諷者普通攻擊")),
             effect="taunt", bone=ABOVE_HEAD)
SILENCE = buff(14206, T("Silence", "沉默"), "silence", BANE, MIND, 1, state(102, T("cannot use active skills", "无法使用主动技能", "無法使用主動技能")), effect="silence", bone=ABOVE_HEAD)

for id, amounts in (runes.SET_BONUSES | equipment.SET_BONUSES).items():
    innate(id, T("Set Bonus", "套装效果", "套裝效果"), bonus(**amounts))

# Each zone is named with the one that keeps it from being called.
ZONES = {PHYSICAL: ("physical", None), FIRE: ("fire", THUNDER), ICE: ("ice", FIRE), THUNDER: ("thunder", ICE), CHAOS: ("chaos", HOLY), HOLY: ("holy", CHAOS)}
constant("heroZone", {
    ELEMENTS[element].code: {
        "restrain": ELEMENTS[rival].code if rival else "", "effect": f"SceneEffects/{look}",
        "buff": buff(14300 + element, T("Home Ground", "领域", "領域"), "zone", BOON, LASTING, 3, bonus(atkR=0.15, speedR=0.1)).code}
    for element, (look, rival) in ZONES.items()})
