"""The three chapters with their hard tracks, and the activity chapters.

A chapter is a row of legs: three short stages and a main stage. The party's level follows from the stages that it has
cleared, and the monsters' levels follow the party's, so nothing has to be fought twice.
"""

from dataclasses import dataclass, replace
from itertools import count

import monsters as m
import stage_buffs
from authoring import EQUIPMENT, GEM, ITEM, RUNE, Loot, T, award, constant, drop, joined, table
from equipment import RINGS, WHETSTONES
from items import (CHARMS, DIAMONDS, EXPERIENCE, GOLD, HERO_EXPERIENCE, MOTES, PURSE, ROAST, SKILL_BOOK, SOUL_SHARD,
                   STAGES, STARTER_PACK, SUMMON_SCROLL, TONICS, item)
from progress import TOP_LEVEL

CAMPAIGN, ACTIVITY = 0, 1
FIRST_STAGE, LEG, HARD_OFFSET = 1011, 4, 1000
# Hard monsters are so many times stronger than the party that has cleared the chapter, less so further on.
HARD_LEVELS, HARD_EASING = 2.0, 0.15
# The lone wolf of the first stage has to outlast the lessons of that fight.
FIRST_WOLF_LEVEL = 4
FEW_FALLEN, FEW_ROUNDS = 1, 2
TEA = next(iter(TONICS))
# The picture of a chapter is shown at twice its size, with the stages on it.
MAP_ZOOM = 2
# The client knows a main stage by this word.
MAIN_STAGE_MARK = "普通"

SWEEP_TICKET = item(47, "item/sweep_ticket", 3, T("Sweep Ticket", "扫荡券", "掃蕩券"),
                    T("Clears a three-star stage without a fight.", "无需战斗即可通关三星关卡。", "無需戰鬥即可通關三星關卡。"),
                    sources=[STAGES])
constant("fullStarAward", [award(SWEEP_TICKET, 3)])
# Who joins the party at the first win of a stage. The first two come from the summons that the first lesson shows.
constant("stageRecruits", {"1022": [1002], "1030": [2001], "1042": [1001], "1054": [3006], "1082": [3002]})
GIFTS = {1011: [Loot(STARTER_PACK), Loot(SUMMON_SCROLL)], 1014: [Loot(RINGS[0], type=EQUIPMENT)], 1022: [Loot(charm) for charm in CHARMS[0][1:]],
         1026: [Loot(kind, type=RUNE, stars=1) for kind in (1, 2)], 1030: [Loot(SUMMON_SCROLL), Loot(ROAST, 2)],
         1054: [Loot(RINGS[1], type=EQUIPMENT), Loot(ROAST, 2)], 1082: [Loot(RINGS[2], type=EQUIPMENT)]}
# A story has the id of its stage, with a digit for before (1) or after (2).
STORIES_BEFORE, STORIES_AFTER = {1014, 1030, 1031, 1054, 1055, 1082}, {1011, 1022, 1030, 1042, 1054, 1082}

table("config_dungeon_random")
group_ids, drop_ids = count(1), count(100000)


def scenery(number):
    return f"Textures/bg_{number:03}/tuceng02"


def rule(loot):
    return drop(next(drop_ids), *loot) if loot else 0


def shown(loot):
    """As the stage's pop-up lists it: kind, row, the most, and for a range of items the least."""
    def entry(each):
        is_range = each.type == ITEM and each.most > each.least
        return joined([each.type, each.id, max(each.least, each.most), *[each.least] * is_range], "_")

    return joined(entry(each) for each in loot)


def stage(id, name, waves, level, party_level, energy, background, loot, hero_exp, first_loot=(), **columns):
    groups = [table("config_monster_group").add(next(group_ids), monsterId=joined(wave), levels=joined([level] * len(wave)))
              for wave in waves]
    loot = [*loot, Loot(GOLD, energy * (30 + 6 * level))]
    learning = [Loot(EXPERIENCE, energy * (6 + level // 3)), Loot(HERO_EXPERIENCE, hero_exp)]
    party = min(5, 3 + party_level // 4)
    table("config_dungeon").add(id, **{
        "name": name, "str": "", "monsterGroups": joined(groups), "showMonster": waves[-1][0], "needEnergy": energy,
        "needScore": party * (300 + 30 * party_level), "fightBackground": scenery(background), "showDrop": shown(loot),
        "dropId": str(rule(loot + learning)), "firstDropId": str(rule(first_loot)), "starCondition": "0",
        "defaultTuCao": "0", **columns})
    return id


def party_level(step):
    """Of a party that has cleared so many stages. It stays below the first break-through."""
    return 1 + 19 * (step / 72) ** 0.85


def experience_at(level):
    whole = min(int(level), TOP_LEVEL - 1)
    start, end = (table("config_level")[each]["heroExp"] for each in (whole, whole + 1))
    return round(start + (end - start) * (level - whole))


def lesson(step):
    return max(20, experience_at(party_level(step + 1)) - experience_at(party_level(step)))


def star_conditions(rounds, diamonds):
    return [{"type": FEW_FALLEN, "value": 0, "awards": [award(GOLD, 100 * diamonds)]},
            {"type": FEW_ROUNDS, "value": rounds, "awards": [award(DIAMONDS, diamonds)]}]


def star_awards(legs, worth):
    return {str(legs): [award(GOLD, 3000 * worth), award(TEA, 3 * worth)],
            str(2 * legs): [award(SWEEP_TICKET, 10), award(ROAST, worth)],
            str(3 * legs): [award(DIAMONDS, 100 * worth), award(SUMMON_SCROLL, worth)]}


@dataclass
class Leg:
    """`leader` waits at its main stage, and `shard` is the hero whose shards the hard one drops."""

    name: T
    foes: list
    leader: int
    icon: int
    shard: int
    condition: int = 0

    def pack(self, size, turn):
        return [self.foes[(turn + place) % len(self.foes)] for place in range(size)]

    def waves(self, size):
        return [self.pack(size, 0), [self.leader, *self.pack(size - 1 if self.leader in m.ELITES else 2, 1)]]


def add_leg(leg, first, places, background, number):
    """Gives the ids of its normal stages, and of its hard one."""
    for id, (x, y) in enumerate(places, start=first):
        step = id - FIRST_STAGE
        is_main = step % LEG == LEG - 1
        party = round(party_level(step))
        level = max(1, round(party * 0.75)) if step else FIRST_WOLF_LEVEL
        size = 2 if step < 4 else 3 if step < 20 else 4
        columns = {"mapX": round(x / MAP_ZOOM), "mapY": round(y / MAP_ZOOM),
                   "startStoryId": 10 * id + 1 if id in STORIES_BEFORE else 0,
                   "finishStroyId": 10 * id + 2 if id in STORIES_AFTER else 0}
        gifts = GIFTS.get(id, [])
        if not is_main:
            stage(id, leg.name + f" {step % LEG + 1}", [leg.pack(size if step else 1, step)], level, party, 3, background,
                  [Loot(TEA, weight=40)], lesson(step), gifts, **columns)
            continue

        columns |= {"defaultTuCao": f"icon{leg.icon}", "add_buff_id": leg.condition}
        charm = CHARMS[0 if number < 3 else 1][step // LEG % 5]
        extra = Loot(SKILL_BOOK, weight=30) if step // LEG % 2 else Loot(SWEEP_TICKET, weight=30)
        rounds = 60 if leg.leader in m.BOSSES else 20 + 5 * size
        stage(id, leg.name, leg.waves(size), level, party, 6, background, [Loot(charm, 1, 2), Loot(TEA, 1, 2), extra],
              lesson(step), [*gifts, Loot(DIAMONDS, 20)], str=MAIN_STAGE_MARK, starCondition=star_conditions(rounds, 10), **columns)
        hard_party = max(party, 7 * number) + 1
        hard_level = round(hard_party * (HARD_LEVELS - HARD_EASING * (number - 1)))
        # The power that it asks for is that of a party as strong as its monsters.
        stage(id + HARD_OFFSET, leg.name, leg.waves(4), hard_level, hard_level, 10, background,
              [Loot(leg.shard, 1, 2), Loot(SOUL_SHARD, weight=40)], 2 * lesson(step), [Loot(DIAMONDS, 40)], clean_up_score=3,
              starCondition=star_conditions(rounds + 20, 20), **{**columns, "startStoryId": 0, "finishStroyId": 0})
    return range(first, id + 1), id + HARD_OFFSET


def chapter(number, first, name, text, background, places, legs):
    normal, hard = [], []
    for index, leg in enumerate(legs):
        stages, hard_stage = add_leg(leg, first + LEG * index, places[LEG * index:LEG * (index + 1)], background, number)
        normal += stages
        hard.append(hard_stage)
    table("config_chapter").add(
        1000 + number, tag=CAMPAIGN, name=name, str=text, frameImg=f"chapter/{1000 + number}", dungeon=joined(normal),
        dungeonHard=joined(hard), limitedWeapon="0", openLevel=3 * number - 2, hardOpenLevel=3 * number + 2,
        normalStarAwards=star_awards(len(legs), number), hardStarAwards=star_awards(len(legs), number + 1))


chapter(1, 1011, T("Whispering Woods", "低语森林", "低語森林"),
        T("The beasts of the old forest have turned wild.", "古老森林中的野兽发了狂。", "古老森林中的野獸發了狂。"), 1,
        # The first lessons point at the second to the fifth of these.
        [(-410, 90), (-312, 104), (-228, 84), (-130, 38), (-204, -46), (-280, -92), (-268, -166), (-166, -176), (-76, -166), (-16, -120),
         (10, -56), (50, 30), (136, 62), (196, 10), (186, -66), (226, -160), (320, -160), (372, -100), (386, -26), (412, 70)],
        [Leg(T("The Old Road", "古道"), [m.WOLF, m.SLIME], m.ELITE_WOLF, 0, 1001),
         Leg(T("Bristle Thicket", "荆棘丛", "荊棘叢"), [m.BOAR, m.WOLF], m.ELITE_BOAR, 1, 1003),
         Leg(T("Dewdrop Ford", "露珠浅滩", "露珠淺灘"), [m.SLIME, m.BAT], m.ELITE_SLIME, 2, 1002),
         Leg(T("Toadstool Dell", "毒菇谷"), [m.SHROOM, m.TREANT, m.BOAR], m.ELITE_SHROOM, 3, 2001),
         Leg(T("Heart of the Woods", "森林之心"), [m.TREANT, m.SHROOM, m.WOLF], m.BOSS_TREANT, 4, 3014, stage_buffs.HIGH_GROUND)])
chapter(2, 1031, T("Cinder Dunes", "烬火沙丘", "燼火沙丘"),
        T("A cult feeds a fire beneath the sand.", "邪教徒在黄沙之下供养着烈火。", "邪教徒在黃沙之下供養著烈火。"), 2,
        [(-428, 70), (-351, 96), (-274, 111), (-219, 55), (-243, -15), (-311, -55), (-345, -119), (-290, -177), (-211, -187), (-132, -174),
         (-65, -135), (-46, -57), (-15, 18), (39, 77), (110, 103), (178, 57), (200, -15), (171, -89), (209, -153), (283, -180),
         (359, -160), (417, -104), (434, -26), (412, 50)],
        [Leg(T("Raiders' Pass", "劫掠者隘口"), [m.GOBLIN, m.BOAR], m.ELITE_GOBLIN, 10, 1008),
         Leg(T("Thunder Flats", "雷鸣荒原", "雷鳴荒原"), [m.STORM_EYE, m.GOBLIN], m.ELITE_STORM_EYE, 11, 1004, stage_buffs.TAILWIND),
         Leg(T("The Dry Wells", "枯井"), [m.BAT, m.GOBLIN, m.STORM_EYE], m.ELITE_BAT, 12, 1006),
         Leg(T("Buried Temple", "沉沙神殿"), [m.GOLEM, m.CULTIST], m.BOSS_GOLEM, 13, 2007, stage_buffs.FORTIFIED),
         Leg(T("Altar of Ash", "灰烬祭坛", "灰燼祭壇"), [m.CULTIST, m.DRAKE], m.ELITE_CULTIST, 15, 2003),
         Leg(T("The Drake's Nest", "龙巢", "龍巢"), [m.DRAKE, m.CULTIST, m.GOBLIN], m.BOSS_DRAKE, 14, 3006, stage_buffs.HIGH_GROUND)])
chapter(3, 1055, T("Hollow Peaks", "空冠雪峰"),
        T("The Hollow King waits on his frozen throne.", "空冠之王端坐于冰封的王座。", "空冠之王端坐於冰封的王座。"), 3,
        [(-448, -170), (-420, -102), (-398, -30), (-411, 44), (-387, 104), (-315, 121), (-245, 103), (-219, 34), (-206, -39), (-210, -114),
         (-178, -174), (-105, -192), (-35, -173), (-8, -107), (3, -31), (-6, 43), (22, 103), (96, 117), (163, 94), (182, 22),
         (194, -52), (201, -126), (246, -180), (319, -184), (388, -158), (424, -94), (428, -19), (402, 50)],
        [Leg(T("Howling Slope", "呼啸山坡", "呼嘯山坡"), [m.WOLF, m.SLIME, m.BONE_ARCHER], m.ELITE_WOLF, 20, 3005),
         Leg(T("Lantern Trail", "提灯小径", "提燈小徑"), [m.GHOST, m.BAT, m.BONE_ARCHER], m.ELITE_GHOST, 21, 2004, stage_buffs.THICK_FOG),
         Leg(T("Field of Bones", "白骨原"), [m.BONE_ARCHER, m.HOLLOW_KNIGHT], m.ELITE_BONE_ARCHER, 22, 3003),
         Leg(T("Mirror Lake", "镜湖", "鏡湖"), [m.SLIME, m.STORM_EYE, m.GHOST], m.ELITE_SLIME, 23, 1005),
         Leg(T("The Black Gate", "黑铁之门", "黑鐵之門"), [m.BLACK_GUARD, m.BONE_ARCHER], m.BOSS_DREAD_KNIGHT, 25, 2005, stage_buffs.FORTIFIED),
         Leg(T("Hall of Echoes", "回声大厅", "回聲大廳"), [m.HOLLOW_KNIGHT, m.BAT, m.CULTIST], m.ELITE_BAT, 26, 3013),
         Leg(T("The Empty Throne", "空王座"), [m.HOLLOW_KNIGHT, m.BLACK_GUARD], m.BOSS_HOLLOW_KING, 24, 3002, stage_buffs.HALLOWED)])
constant("chapterMax", len(table("config_chapter")))

EVERY_DAY = "7"
DEGREES = [T("{0}: Novice", "{0}·初级", "{0}·初級"), T("{0}: Adept", "{0}·中级", "{0}·中級"), T("{0}: Master", "{0}·高级", "{0}·高級")]
TRIES = T("\nThree wins a day.", "\n每日可通关三次。", "\n每日可通關三次。")


def activity(id, first, name, text, opens_at, background, foes, leaders, loot, week=EVERY_DAY):
    """Its stages rise in degree; `loot` has a list for each."""
    stages = []
    for degree, (title, leader, spoils) in enumerate(zip(DEGREES, leaders, loot)):
        level = opens_at + 6 * degree
        stages.append(stage(first + degree, title.format(name), [[leader, *foes]], round(level * 0.8), level, 8, background, spoils,
                            20 * level, openCondition=f"1_{level}"))
    table("config_chapter").add(
        id, tag=ACTIVITY, name=name, str=text + TRIES, frameImg=f"chapter/{id}", dungeon=joined(stages), week=week,
        beginTime="2000-01-01 00:00:00", endTime="2038-01-01 00:00:00", dailyTimes=3, buyTime=2, buyTimePrice=30, limitedWeapon="0")


def rising(*loot):
    return [[replace(each, least=each.least * degree, most=each.most * degree) for each in loot] for degree in (1, 2, 3)]


activity(1, 31001, T("The Gold Vault", "黄金宝库", "黃金寶庫"), T("Goblins hoard what they stole.", "哥布林在此囤积赃物。", "哥布林在此囤積贓物。"),
         6, 4, [m.GOBLIN] * 2, [m.ELITE_GOBLIN] * 3, rising(Loot(PURSE, 2, 3)))
activity(2, 32001, T("The Proving Ground", "突破试炼", "突破試煉"), T("Win the motes that heroes need to break through.", "赢取英雄突破所需的微尘。", "贏取英雄突破所需的微塵。"),
         10, 5, [m.BLACK_GUARD, m.GOLEM], [m.ELITE_BOAR, m.ELITE_BONE_ARCHER, m.BOSS_DREAD_KNIGHT],
         rising(*(Loot(mote, 1, 2, weight=60) for mote in MOTES[:3])))
activity(6, 37001, T("The Charm Meadow", "幸运草甸", "幸運草甸"), T("Charms grow wild here.", "这里遍地都是进阶材料。", "這裡遍地都是進階材料。"),
         6, 8, [m.SLIME, m.SHROOM], [m.ELITE_SLIME, m.ELITE_SHROOM, m.BOSS_TREANT], [[Loot(charm) for charm in grade] for grade in CHARMS])
activity(11, 33001, T("The Armoury", "军械库", "軍械庫"), T("The fallen keep's stores are still guarded.", "陷落要塞的库房仍有守卫。", "陷落要塞的庫房仍有守衛。"),
         7, 13, [m.BLACK_GUARD, m.BONE_ARCHER], [m.ELITE_BONE_ARCHER] * 3, [[Loot(ring, type=EQUIPMENT, weight=50)] for ring in RINGS], week="1,3,5,0")
activity(12, 34001, T("The Gem Caves", "宝石洞窟", "寶石洞窟"), T("Bats nest among the crystals.", "蝙蝠在水晶之间筑巢。", "蝙蝠在水晶之間築巢。"),
         12, 4, [m.BAT, m.GOLEM], [m.ELITE_BAT] * 3, rising(*(Loot(gem, type=GEM, weight=50) for gem in (1, 2, 3))), week="2,4,6,0")
activity(13, 35001, T("The Quarry", "采石场", "採石場"), T("Its stones put an edge on anything.", "这里的石头能磨利一切。", "這裡的石頭能磨利一切。"),
         8, 2, [m.GOLEM] * 2, [m.ELITE_BOAR, m.ELITE_GOBLIN, m.BOSS_GOLEM], [[Loot(stone, type=EQUIPMENT)] for stone in WHETSTONES])
activity(14, 20401, T("The Hall of Gods", "诸神殿", "諸神殿"), T("Dawn, dusk and stone test the worthy.", "黎明、暮色与磐石考验着勇者。", "黎明、暮色與磐石考驗著勇者。"),
         16, 27, [m.GHOST, m.HOLLOW_KNIGHT], [m.ELITE_GHOST, m.ELITE_BAT, m.BOSS_TREANT], [[Loot(MOTES[element], 3, 5)] for element in (5, 4, 0)], week="6,0")
activity(15, 20301, T("The Elemental Rift", "元素裂隙"), T("Fire, frost and storm pour through.", "烈焰、寒霜与风暴从中涌出。", "烈焰、寒霜與風暴從中湧出。"),
         14, 9, [m.DRAKE, m.STORM_EYE], [m.ELITE_CULTIST, m.ELITE_SLIME, m.ELITE_STORM_EYE], [[Loot(MOTES[element], 3, 5)] for element in (1, 2, 3)])
