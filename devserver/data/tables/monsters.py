"""The monsters. Stages import their ids, or the lists PLAIN, ELITES and BOSSES.

At one level a plain monster loses to any hero, an elite is a match for one, and a boss takes a party.
"""

from dataclasses import dataclass, replace

import buffs as b
import phrases as p
import traits as t
from authoring import CHAOS, FIRE, HOLY, ICE, PHYSICAL, THUNDER, T, joined, table
from kits import ALL_ALLIES, ALL_FOES, ALLY, BLADE, BOW, FANGS, FOE_AFTER_FOE, HAMMER, SELF, STAFF, Kit, Weapon, heal, spell, strike, upon

BY_WEIGHT, IN_ROTATION, FIRST_THAT_FITS = range(3)
CERTAIN = 1000
UNLIMITED = 9999
PLAIN, ELITES, BOSSES = [], [], []


@dataclass
class Rank:
    code: int
    health: int
    attack: int
    defence: int
    frame: str
    drop_weight: int
    roster: list


COMMON = Rank(0, 480, 68, 35, "frame_grey", 10, PLAIN)
ELITE = Rank(2, 1300, 110, 50, "frame_purple", 30, ELITES)
BOSS = Rank(1, 4800, 180, 60, "frame_red", 100, BOSSES)
# The opening's boss belongs to no stage.
OMEN = replace(BOSS, health=90000, roster=[])
# The fight draws an elite larger than its row says.
ELITE_GROWTH = 1.2


@dataclass
class Species:
    """Health and attack are shares of its rank's."""

    model: str
    height: int
    element: int
    weapon: Weapon
    health: float = 1
    attack: float = 1
    speed: int = 92
    hit_effect: str = ""
    leafy: bool = False
    # The picture of its attack, under Icons/skill/.
    icon: str = ""


class Monster:
    def __init__(self, id, species, rank, name, *traits, scale=0.85, picks=FIRST_THAT_FITS, first_skill=None, **columns):
        self.id = id
        self._species, self._name = species, name
        self._kit = Kit(first_skill or 310000 + 10 * id, species.element, species.weapon, grows=False, leafy=species.leafy)
        self._lore = [trait.text for trait in traits]
        self._is_boss = rank.code == BOSS.code
        self._choices = []
        self._lines = []
        table("config_att").add(id, hpMaxV=round(rank.health * species.health), atkV=round(rank.attack * species.attack), defenceV=rank.defence,
                                speedV=species.speed, hitV=1, criOddsV=0.05, criMore=0.5, effectHitR=0.05, effectEesistanceR=0.05)
        drawn_height = species.height * scale * (ELITE_GROWTH if rank is ELITE else 1)
        table("config_monster").add(
            id, name=name, model=f"{species.model}/{species.model}", icon=f"MonsterIcon/{species.model}", halfIcon=f"Icons/Figure/{species.model}",
            frame=rank.frame, attId=id, atkType=species.element, sex=1, isboss=rank.code, aiType=picks, dropWeight=rank.drop_weight,
            modelScale=scale, effectScale=1, bufferScale=round(max(0.8, species.height / 190), 2), size=round(species.height * 0.5),
            hpHeight=round(drawn_height) + 22, initBuff=joined(b.carriers(name, traits)), buffMianYi=b.CONTROL if rank.code == BOSS.code else "", **columns)
        rank.roster.append(id)

    def skill(self, name, icon, blow, *clauses, weight=CERTAIN, uses=UNLIMITED, says=""):
        """`weight` is a chance in a thousand for a monster that takes the first skill that fits."""
        habits = [clause for clause in clauses if isinstance(clause, p.Term) and clause.column in ("useIf", "targetCS")]
        id = self._kit.active(name, icon, blow, *(clause for clause in clauses if clause not in habits), mp=0, cd=0)
        self._choose(id, habits, weight, uses)
        self._lines += [f"{id}_{says}"] if says else []
        self._lore.append(T("uses {0}", "会使用{0}", "會使用{0}").format(name))
        return self

    def attacks(self, *clauses, aim=None, weight=CERTAIN):
        """Adds the basic attack, which it falls back on, and gives the finished monster's id."""
        self._choose(self._kit.basic(T("Attack", "攻击", "攻擊"), self._species.icon, *clauses, blow=strike(1.3, hit_effect=self._species.hit_effect)), [aim] if aim else [], weight, UNLIMITED)
        table("config_monster")[self.id] |= {"AIIds": joined(self._choices), "say": joined(self._lines, ";")}
        # A description stops the fight to be read, which only a boss is worth.
        if self._is_boss:
            table("config_monster")[self.id]["desc"] = p.sentences(self._lore)
        return self.id

    def _choose(self, skill, habits, weight, uses):
        def codes(column):
            return joined((habit.code for habit in habits if habit.column == column), ";") or "0"

        self._choices.append(table("config_monsterAI").add(skill, skillId=skill, condition=codes("useIf"), target=codes("targetCS"), weight=weight, maxNumber=uses))


# Lists of buffs that come with a monster's body, as those of equipment do.
def on_hitting(buff, chance, to_target=False):
    return f"{2 if to_target else 1}:{buff.code}_{chance}"


def on_healing(buff):
    return f"3:{buff.code}_1"


def on_being_hit(buff, chance, to_attacker=False):
    return f"{5 if to_attacker else 4}:{buff.code}_{chance}"


def at_health(buff, share, pause, above=False):
    return f"{7 if above else 6}:{buff.code}_{share}_{pause}"


wolf = Species("senlinlang", 140, PHYSICAL, FANGS, 0.9, 1.05, 96, icon="wolf_bite")
boar = Species("boar", 125, PHYSICAL, HAMMER, 1.25, 0.9, 86, icon="boar_gore")
slime = Species("slime", 105, ICE, HAMMER, 0.9, 0.8, 82, hit_effect="splat", icon="slime_splash")
shroom = Species("shroom", 130, CHAOS, HAMMER, 1.05, 0.85, 84, hit_effect="splat", icon="shroom_slam")
bat = Species("bat", 160, CHAOS, FANGS, 0.75, 1, 104, icon="bat_bite")
ghost = Species("ghost", 165, HOLY, STAFF, 0.9, 0.95, icon="lantern_flicker")
storm_eye = Species("stormeye", 165, THUNDER, STAFF, 0.85, 1.1, icon="storm_gaze")
goblin = Species("goblin", 150, PHYSICAL, HAMMER, icon="goblin_club")
bone_archer = Species("bonearcher", 175, ICE, BOW, 0.8, 1.15, icon="bone_arrow")
cultist = Species("cultist", 185, FIRE, STAFF, 0.9, 1.05, 90, icon="ash_curse")
drake = Species("drake", 240, FIRE, STAFF, 1, 1.1, 95, icon="whelp_breath")
golem = Species("golem", 230, THUNDER, HAMMER, 1.15, 0.95, 80, icon="sentry_fist")
treant = Species("treant", 270, PHYSICAL, HAMMER, 1, 0.95, 82, leafy=True, icon="sapling_lash")
hollow_king = Species("yase2", 240, CHAOS, BLADE, 1.1, 1.1, 98, icon="hollow_blade")
dread_knight = Species("qishiboss", 300, CHAOS, BLADE, 1.2, 1.05, 92, icon="black_blade")

WOLF = Monster(1, wolf, COMMON, T("Forest Wolf", "森林狼")).skill(T("Savage Bite", "撕咬"), "savage_bite", strike(1.8), p.may_give(0.5, b.BLEEDING), p.every(3)).attacks()
BOAR = Monster(2, boar, COMMON, T("Bristleback", "钢鬃野猪", "鋼鬃野豬")).skill(T("Charge", "冲撞", "衝撞"), "charge", strike(2.0), p.delays(0.2), p.every(3)).attacks()
SLIME = Monster(3, slime, COMMON, T("Dew Slime", "露水软泥", "露水軟泥")).attacks(p.may_give(0.2, b.CHILL))
SHROOM = Monster(4, shroom, COMMON, T("Grumpcap", "怒菇怪")).attacks(p.may_give(0.35, b.POISON))
BAT = Monster(5, bat, COMMON, T("Dusk Bat", "暮色蝙蝠")).attacks(p.drains(0.3))
GHOST = (Monster(6, ghost, COMMON, T("Lantern Ghost", "提灯幽灵", "提燈幽靈"))
         .skill(T("Kind Light", "柔光"), "kind_light", heal(1.8), p.ally_below(0.5), p.AT_WEAKEST, uses=2).attacks())
STORM_EYE = (Monster(7, storm_eye, COMMON, T("Storm Eye", "风暴之眼", "風暴之眼"), picks=BY_WEIGHT)
             .skill(T("Thunderclap", "落雷"), "thunderclap", spell(1.7), p.may_give(0.2, b.STUN), weight=25).attacks(weight=75))
GOBLIN = (Monster(8, goblin, COMMON, T("Goblin Raider", "哥布林掠夺者", "哥布林掠奪者"))
          .skill(T("Grudge", "记仇", "記仇"), "grudge", strike(1.9), p.after_losing(0.3), p.AT_LAST_ATTACKER).attacks())
BONE_ARCHER = (Monster(9, bone_archer, COMMON, T("Bone Archer", "骸骨弓手"))
               .skill(T("Rattling Volley", "骨箭连射", "骨箭連射"), "rattling_volley", strike(0.7, FOE_AFTER_FOE, hits=3), p.every(3)).attacks())
CULTIST = (Monster(10, cultist, COMMON, T("Ash Cultist", "灰烬信徒", "灰燼信徒"))
           .skill(T("Cinder Prayer", "余烬祷言", "餘燼禱言"), "cinder_prayer", spell(1.5), p.gives(b.BURN), p.while_nobody_has(b.BURN), weight=400).attacks())
DRAKE = Monster(11, drake, COMMON, T("Cinder Whelp", "烬火雏龙", "燼火雛龍"), scale=0.58).attacks(p.may_give(0.25, b.BURN))
GOLEM = Monster(12, golem, COMMON, T("Rune Sentry", "符文哨兵"), t.shielded(0.15), scale=0.62).attacks()
TREANT = Monster(13, treant, COMMON, T("Sapling", "小树人", "小樹人"), t.second_wind(0.5, 0.05), scale=0.55).attacks()
HOLLOW_KNIGHT = Monster(14, hollow_king, COMMON, T("Hollow Shade", "空冠残影", "空冠殘影"), scale=0.66, color="0.7,0.8,1").attacks(p.may_give(0.2, b.WEAKNESS))
BLACK_GUARD = Monster(15, dread_knight, COMMON, T("Black Guard", "黑甲卫士", "黑甲衛士"), scale=0.55).attacks(p.may_give(0.2, b.EXPOSED))

ELITE_WOLF = (Monster(21, wolf, ELITE, T("Pack Leader", "头狼", "頭狼"), t.safety_in_numbers(p.WOLVES, 0.06), t.kills_grant(p.ALLIES, b.HASTE))
              .skill(T("Howl", "长嚎", "長嚎"), "howl", upon(ALL_ALLIES), p.gives(b.MIGHT), p.CALLS_FOR_HELP, p.in_turn(1), p.WITH_COMPANY, says="🌕 ♪")
              .skill(T("Sic Them", "围猎", "圍獵"), "sic_them", upon(ALLY), p.afterwards(p.TARGETS, p.spur(1)), p.at_monster(WOLF), p.WITH_COMPANY, weight=150)
              .skill(T("Last of the Pack", "孤狼"), "last_of_the_pack", strike(1.3), p.frenzied(0.4), p.at_most_left(WOLF, 0), p.every(3))
              .attacks(p.may_give(0.3, b.BLEEDING), aim=p.AT_WEAKEST))
ELITE_BOAR = (Monster(22, boar, ELITE, T("Old Ironhide", "铁皮老猪", "鐵皮老豬"), t.desperate_speed(0.005), addBuff=on_being_hit(b.RAGE, 0.4))
              .skill(T("Stampede", "践踏", "踐踏"), "stampede", strike(2.2), p.afterwards(p.TARGET_SIDE, p.push_back(0.2), test=p.user_above(0.5)), p.every(3), p.AT_WORST_ATTACKER)
              .attacks(p.when(p.ON_MISS, p.recover_time(0.3))))
ELITE_SLIME = (Monster(23, slime, ELITE, T("Slime Queen", "软泥女王", "軟泥女王"), t.absorbs_basics(0.02), addBuff=on_being_hit(b.CHILL, 0.3, to_attacker=True))
               .skill(T("Engulf", "吞噬"), "engulf", strike(2.0, hit_effect="splat"), p.afterwards(p.TARGETS, p.feed_on(0.06)), p.every(3))
               .attacks(p.when(p.USER_HAS_BANE, p.PASS_BANE)))
ELITE_SHROOM = (Monster(24, shroom, ELITE, T("Elder Grumpcap", "怒菇长老", "怒菇長老"), t.last_curse(b.POISON), t.when_struck(0.4, p.THE_OTHER, b.WEAKNESS), addBuff=on_hitting(b.POISON, 0.3, to_target=True))
                .skill(T("Drowsy Spores", "催眠孢子"), "drowsy_spores", upon(ALL_FOES), p.may_give(0.35, b.SLEEP), p.every(4), p.with_eye_for(b.POISON))
                .attacks(p.when(p.TARGET_HAS_NO_BANE, p.grant(b.BLIGHT))))
ELITE_BAT = (Monster(25, bat, ELITE, T("Night Countess", "暗夜伯爵"), t.elusive(0.005, 0.3), t.hits_grant(0.25, b.HASTE))
             .skill(T("Crimson Feast", "猩红盛宴", "猩紅盛宴"), "crimson_feast", strike(1.9), p.afterwards(p.USER, p.keep_as_health(0.6)), p.every(3), p.AT_FITTEST)
             .attacks(p.drains(0.3)))
ELITE_GHOST = (Monster(26, ghost, ELITE, T("Lamplighter", "掌灯人", "掌燈人"), t.falling_burns_mp(2), addBuff=on_healing(b.IRON_SKIN))
               .skill(T("Vigil", "守夜"), "vigil", heal(0.9, ALL_ALLIES), p.hastens(0.15), p.afterwards(p.WEAKEST_ALLY, p.lend_health(0.05)), p.ally_below(0.6), uses=3, weight=600)
               .attacks(p.may_give(0.3, b.DAZZLED)))
ELITE_STORM_EYE = (Monster(27, storm_eye, ELITE, T("Tempest Eye", "暴风魔眼", "暴風魔眼"), t.stronger_basics(0.1), addBuff=at_health(b.CHARGED, 0.7, 2, above=True))
                   .skill(T("Chain Lightning", "连锁闪电", "連鎖閃電"), "chain_lightning", spell(1.2, ALL_FOES), p.weakens_along(0.8), p.afterwards(p.FITTEST_ENEMY, p.echo(0.15)), p.every(3))
                   .attacks(p.when(p.TARGET_FAR_FROM_READY, p.push_back(0.15))))
ELITE_GOBLIN = (Monster(28, goblin, ELITE, T("Goblin Chief", "哥布林头目", "哥布林頭目"), t.opening_gift_for(p.ANY_ALLY, b.KEEN), addBuff=on_hitting(b.RAGE, 0.4))
                .skill(T("Get the Healer", "先打治疗", "先打治療"), "get_the_healer", strike(2.1), p.when(p.TARGET_HAS_NO_BOON, p.grant(b.EXPOSED)), p.every(3), p.at_hero(2001), says="💢 !!")
                .attacks())
ELITE_BONE_ARCHER = (Monster(29, bone_archer, ELITE, T("Bone Marksman", "骸骨神射手"), t.harder_hits(0.1))
                     .skill(T("Take Aim", "瞄准", "瞄準"), "take_aim", upon(SELF), p.gives(b.DEADLY), p.while_lacking(b.DEADLY), p.every(3))
                     .skill(T("Grave Shot", "送葬之箭"), "grave_shot", strike(1.8), p.IGNORES_DEFENCE, p.while_having(b.DEADLY), p.AT_WEAKEST)
                     .attacks(p.when(p.target_lacks(b.CHILL.named), p.grant(b.CHILL))))
ELITE_CULTIST = (Monster(30, cultist, ELITE, T("Ash Priest", "灰烬祭司", "灰燼祭司"), t.opening_curse(p.ENEMIES, b.BURDEN))
                 .skill(T("Pyre", "火刑"), "pyre", spell(0.8, ALL_FOES), p.may_give(0.5, b.BURN), p.when(p.ON_EFFECT, p.push_back(0.1)),
                        p.afterwards(p.WEAKEST_ENEMY, p.echo(0.1), test=p.IF_SO), p.every(3))
                 .attacks(p.may_give(0.25, b.SILENCE)))

BOSS_TREANT = (Monster(41, treant, BOSS, T("Elder Treant", "远古树人", "遠古樹人"), t.reflects(0.3, 0.25))
               .skill(T("Take Root", "扎根"), "take_root", upon(SELF), p.gives(b.IRON_SKIN), p.afterwards(p.USER, p.recover(0.12)), p.health_below(0.4), uses=1, says="🌳 …")
               .skill(T("Thorn Quake", "荆棘震地", "荊棘震地"), "thorn_quake", spell(1.0, ALL_FOES), p.may_give(0.5, b.POISON), p.every(3))
               .attacks(p.splashes(0.15)))
BOSS_DRAKE = (Monster(42, drake, BOSS, T("Cinder Drake", "烬火幼龙", "燼火幼龍"), t.exploits(b.BURN.named, 0.1), addBuff=at_health(b.FURY, 0.4, 99))
              .skill(T("Firestorm", "烈焰风暴", "烈焰風暴"), "firestorm", spell(1.0, ALL_FOES), p.may_give(0.5, b.BURN), p.every(3), says="🔥🔥🔥")
              .skill(T("Meteor", "陨石", "隕石"), "meteor", spell(2.0), p.health_from(0.5), p.at_carrier_of(b.BURN), weight=300)
              .attacks(p.may_give(0.3, b.BURN)))
BOSS_GOLEM = (Monster(43, golem, BOSS, T("Rune Golem", "符文石像"), t.shielded(0.1), t.hardened_by_criticals(0.1), picks=IN_ROTATION)
              .skill(T("Rune Storm", "符文雷暴"), "rune_storm", spell(1.1, ALL_FOES), p.may_give(0.2, b.STUN), says="⚡ !")
              .skill(T("Crush", "粉碎"), "crush", strike(1.6), p.plus_target_health(0.1), p.may_give(0.6, b.EXPOSED))
              .attacks())
BOSS_HOLLOW_KING = (Monster(44, hollow_king, BOSS, T("The Hollow King", "空冠之王"), t.avenges(b.RAGE), t.arms_the_summoned(b.MIGHT), t.opening_curse(p.EVERYBODY, b.BLIGHT))
                    .skill(T("Empty Throne", "空王座"), "empty_throne", upon(SELF), p.gives(b.FURY), p.health_below(0.5), uses=1, says="👑 …")
                    .skill(T("Kneel", "跪下"), "kneel", spell(1.0, ALL_FOES), p.may_give(0.5, b.WEAKNESS), p.every(3))
                    .attacks(p.when(p.TARGET_HAS_BOON, p.STEAL_BOON), p.drains(0.2)))
BOSS_DREAD_KNIGHT = (Monster(45, dread_knight, BOSS, T("The Dread Knight", "恐惧骑士", "恐懼騎士"), t.counters(0.15))
                     .skill(T("Nightfall", "夜幕降临", "夜幕降臨"), "nightfall", spell(1.1, ALL_FOES), p.may_give(0.3, b.SILENCE), p.every(4), says="💀 …")
                     .skill(T("Headsman's Stroke", "断头斩", "斷頭斬"), "headsmans_stroke", strike(2.0), p.may_give(0.6, b.BLEEDING), p.AT_WEAKEST, weight=300)
                     .attacks())

# The opening must end with its heroes beaten but standing, so the blow takes a share of what they have left.
OPENING_BOSS = (Monster(65, replace(dread_knight, attack=0.01), OMEN, T("The Dread Knight", "恐惧骑士", "恐懼騎士"), t.FOCUSED_WRATH, first_skill=300074, scale=1)
                .skill(T("End of Days", "末日"), "end_of_days", spell(0.1, ALL_FOES), p.plus_health_left(0.45), p.IGNORES_DEFENCE, p.NEVER_MISSES, p.NEVER_CRITICAL)
                .attacks())
