"""Builds skills, with their rules of damage, their looks and their descriptions."""

from dataclasses import dataclass

from authoring import CHAOS, FIRE, HOLY, ICE, PHYSICAL, THUNDER, T, joined, table
from buffs import amount_rule, carriers
from phrases import ALLIES, attribute_text, sentences

BASIC, ACTIVE, PASSIVE, LEADER = range(1, 5)
ON_TARGET, OVER_FIELD, ON_USER = range(3)
MELEE, RANGED = 1, 2
ANY_FIGHT = 999
BASIC_POWER = 1.3
# The moment at which the blow lands in each animation, and how long before it the effects that announce it begin.
BASIC_BEAT, ACTIVE_BEAT, WIND_UP = 0.35, 0.75, 0.3
DAMAGE_COLUMNS = {"addBuff", "addBuffToMe", "addXiXue", "moreDamage", "condition", "buffChange", "actionBarChange", "dexUse", "defenceUse", "critUse"}
LOOKS = {PHYSICAL: "physical", FIRE: "fire", ICE: "ice", THUNDER: "thunder", CHAOS: "chaos", HOLY: "holy"}
LEAFY = "life"


@dataclass
class Reach:
    side: int
    spread: int
    text: T


SELF = Reach(0, 1, T("the user", "自身"))
ALLY = Reach(1, 1, T("one ally", "一名友方"))
ALL_ALLIES = Reach(1, 2, ALLIES.text)
FOE = Reach(2, 1, T("one enemy", "一名敌人", "一名敵人"))
ALL_FOES = Reach(2, 2, T("every enemy", "全体敌人", "全體敵人"))
FOE_AFTER_FOE = Reach(2, 3, T("one enemy after another", "敌人依次", "敵人依次"))


@dataclass
class Weapon:
    """`hit` and `shot` are effects that come in every element."""

    hit: str = "hit"
    shot: str = ""
    shot_sound: str = ""
    shot_speed: int = 0


BLADE = Weapon(hit="slash")
SPEAR = Weapon(hit="thrust")
HAMMER = Weapon()
FANGS = Weapon(hit="claw")
STAFF = Weapon(shot="orb", shot_sound="shoot_magic", shot_speed=1300)
BOW = Weapon(shot="arrow", shot_sound="shoot_arrow", shot_speed=1900)
GUN = Weapon(shot="bullet", shot_sound="shoot_gun", shot_speed=2400)


@dataclass
class Blow:
    """What a skill does first. A `spell` needs no weapon: it comes down on its target."""

    reach: Reach
    power: float = 0
    hits: int = 1
    heals: bool = False
    spell: bool = False
    hit_effect: str = ""

    @property
    def text(self):
        if not self.power:
            return T("affects {0}", "作用于{0}", "作用於{0}").format(self.reach.text)
        if self.heals:
            return T("heals {0} by {1:.0%} of attack", "为{0}回复{1:.0%}攻击的生命", "為{0}回復{1:.0%}攻擊的生命").format(self.reach.text, self.power)
        text = T("hits {0} {2} times for {1:.0%} of attack", "对{0}造成{2}次{1:.0%}攻击的伤害", "對{0}造成{2}次{1:.0%}攻擊的傷害") if self.hits > 1 else T(
            "hits {0} for {1:.0%} of attack", "对{0}造成{1:.0%}攻击的伤害", "對{0}造成{1:.0%}攻擊的傷害")
        return text.format(self.reach.text, self.power, self.hits)


def strike(power, reach=FOE, hits=1, hit_effect=""):
    return Blow(reach, power, hits, hit_effect=hit_effect)


def spell(power, reach=FOE):
    return Blow(reach, power, spell=True)


def heal(power, reach=ALLY):
    return Blow(reach, power, heals=True, spell=True)


def upon(reach):
    return Blow(reach, heals=reach.side != FOE.side, spell=True)


def flattened(clauses):
    return [term for clause in clauses for term in (clause if isinstance(clause, list) else [clause])]


def columns_of(terms):
    columns = {}
    for term in filter(lambda term: term.column, terms):
        several = term.column == "addBuff" and term.column in columns
        columns[term.column] = joined([columns[term.column], term.code]) if several else term.code
    return columns


def level_steps(blow, mp, cd):
    """What each level after the first adds, with its description."""
    stronger = T("Healing +5%", "治疗提高5%", "治療提高5%") if blow.heals else T("Damage +5%", "伤害提高5%", "傷害提高5%")
    steps = [({"damage": 0.05}, stronger)] * (4 if blow.power else 0)
    if cd > 1:
        steps.append(({"cd": 1}, T("Cooldown 1 turn shorter", "冷却缩短1回合", "冷卻縮短1回合")))
    if mp > 1 and not blow.power:
        steps.append(({"mp": 1}, T("Costs 1 MP less", "能量消耗减少1点", "能量消耗減少1點")))
    return steps


class Kit:
    """The skills of one fighter, numbered on from `first_id` in the order in which it prefers them.

    Each skill names its icon, a picture under Icons/skill/ that `tools/scenery/skills.py` paints."""

    def __init__(self, first_id, element, weapon, weapon_class=0, grows=True, leafy=False):
        self.ids = []
        self._first_id = first_id
        self._sound = f"hit_{LOOKS[element]}"
        self._look = LEAFY if leafy else LOOKS[element]
        self._weapon = weapon
        self._weapon_class = weapon_class
        self._grows = grows

    @property
    def next_id(self):
        return self._first_id + len(self.ids)

    def basic(self, name, icon, *clauses, blow=strike(BASIC_POWER)):
        return self._usable(BASIC, name, icon, blow, flattened(clauses), 0, 0)

    def active(self, name, icon, blow, *clauses, mp=2, cd=2):
        return self._usable(ACTIVE, name, icon, blow, flattened(clauses), mp, cd)

    def passive(self, name, icon, *traits):
        return self._add(PASSIVE, name, icon, [trait.text for trait in traits], passiveAttId={"buffs": joined(carriers(name, traits))})

    def leader(self, name, icon, whom, **amounts):
        text = T("as leader, gives {0} {1}", "担任队长时，{0}{1}", "擔任隊長時，{0}{1}").format(whom.text, attribute_text(amounts))
        return self._add(LEADER, name, icon, [text], special=f"{ALLIES.code}_{whom.code}_{ANY_FIGHT}", passiveAttId={"baseAtt": amounts})

    def _add(self, type, name, icon, texts, steps=(), **columns):
        id = self.next_id
        about = {"skill_desc": sentences(texts), "skill_level": [{"level": level, "desc": text} for level, (_, text) in enumerate(steps, start=2)]}
        self.ids.append(id)
        return table("config_skill").add(id, **{
            "name": name, "type": type, "icon": f"skill/{icon}", "str": about, "group": self._weapon_class,
            "openLevel": 1, "level": len(steps) + 1, "levelMore": [gain for gain, _ in steps], "targetCS": "0", **columns})

    def _usable(self, type, name, icon, blow, terms, mp, cd):
        columns = columns_of(terms)
        on_hit = {column: columns.pop(column) for column in list(columns) if column in DAMAGE_COLUMNS}
        rule = amount_rule(self.next_id, blow.power, blow.heals, **{
            "dexUse": int(not blow.heals), "critUse": int(not blow.heals), "noDamage": int(not blow.power and "moreDamage" not in on_hit), **on_hit})
        walks = blow.reach is FOE and not blow.spell and not self._weapon.shot
        return self._add(
            type, name, icon, [blow.text, *(term.text for term in terms)], level_steps(blow, mp, cd) if self._grows else (),
            action=("attack" if type == BASIC else "skill") + str(self._weapon_class or 7), target=blow.reach.side, targetNum=blow.reach.spread,
            skillRange=MELEE if walks else RANGED, mpMax=mp, cd=cd, displayId=self._timeline(type, blow, rule),
            condition=columns.pop("useIf", ""), decreasePara=float(columns.pop("decreasePara", 1)), decreaseType=1, **columns)

    def _timeline(self, type, blow, rule):
        beat = BASIC_BEAT if type == BASIC else ACTIVE_BEAT
        events = [([beat + 0.12 * (hit - (blow.hits - 1) / 2) for hit in range(blow.hits)], self._hit_looks(type, blow) | {"damageId": rule})]
        if type == ACTIVE and blow.reach.spread == 1:
            events.append(([0.0], {"positionType": ON_USER, "effectName": f"cast_{self._look}", "underAttackSoundEffect": "swing"}))
        if blow.power and not blow.heals and blow.reach is ALL_FOES:
            look = "arrows" if self._weapon is BOW and self._look == "physical" else self._look
            field = {"positionType": OVER_FIELD, "effectName": f"area_{look}", "x": 340, "y": -120, "fullScreenSoundEffect": "blast"}
            events.append(([beat - WIND_UP], field | {"underAttackSoundEffect": "swing"}))
        elif blow.power and not blow.heals and blow.spell:
            events.append(([beat - WIND_UP], {"effectName": f"strike_{self._look}", "underAttackSoundEffect": "shoot_magic"}))
        displays = table("config_skill_display")
        return joined(joined([*times, displays.add(10 * self.next_id + index, underAttackEffect_y=-1, **looks)], "_")
                      for index, (times, looks) in enumerate(events))

    def _hit_looks(self, type, blow):
        if blow.heals:
            return {"effectName": "heal", "underAttackSoundEffect": "heal"} if blow.power else {"effectName": "bless", "underAttackSoundEffect": "buff"}
        if not blow.power:
            return {"effectName": "curse", "underAttackSoundEffect": "debuff", "timeDelay": 0.06}
        looks = {"underAttackEffect": blow.hit_effect or f"hit_{self._look}", "underAttackSoundEffect": self._sound}
        if blow.reach is ALL_FOES:
            return looks | {"timeDelay": 0.06}
        if blow.spell:
            return looks
        weapon = self._weapon
        looks["underAttackEffect"] = blow.hit_effect or f"{weapon.hit}_{self._look}"
        if self._look == "physical":
            looks["underAttackSoundEffect"] = {"slash": "hit_blade", "thrust": "hit_blade"}.get(weapon.hit, "hit_arrow" if weapon is BOW else "hit_physical")
        if type == ACTIVE and blow.hits == 1:
            looks["effectName"] = f"burst_{self._look}"
        if weapon.shot:
            looks |= {"flyEffect": f"{weapon.shot}_{self._look}", "flySpeed": weapon.shot_speed, "flyEffectSoundEffect": weapon.shot_sound}
        return looks
