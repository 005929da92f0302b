"""The mine war's map: 24 rows of four cells from 1011, with pits of six classes among ground and rocks, the monsters
that guard a free pit, and the constants of holding and robbing."""

import json

from authoring import T, constant, joined, table
from items import DIAMONDS, GOLD, SOUL_SHARD
from monsters import ELITES, PLAIN

ROWS = 24
EMPTY, GROUND, TREE = 0, 1, 2
E, D, C, B, A, S = range(3, 9)
# The guards of a free pit; 1124 also stands in for a group that the table lacks.
FIRST_GROUP, FALLBACK_GROUP = 1101, 1124

CLASSES = {
    E: (T("Clay Pit", "黏土矿坑", "黏土礦坑"), 8, [(GOLD, 60)]),
    D: (T("Copper Seam", "铜矿脉", "銅礦脈"), 10, [(GOLD, 90), (SOUL_SHARD, 1)]),
    C: (T("Silver Vein", "银矿脉", "銀礦脈"), 14, [(GOLD, 130), (SOUL_SHARD, 1)]),
    B: (T("Gold Lode", "金矿床", "金礦床"), 18, [(GOLD, 180), (DIAMONDS, 1)]),
    A: (T("Crystal Cavern", "水晶洞窟", "水晶洞窟"), 24, [(GOLD, 240), (DIAMONDS, 2)]),
    S: (T("Star Mine", "星辰矿", "星辰礦"), 30, [(GOLD, 320), (DIAMONDS, 3)]),
}

# A row of the map for each line, top to bottom: the richest pits lie deepest.
LAYOUT = [
    "1E21", "E1D1", "21E2", "D1E1", "1D12", "E2D1", "1C1E", "D1C2", "2E1C", "C1D1", "1B2C", "D1B1",
    "2C1B", "B1C2", "1A1B", "C2A1", "1B2A", "A1B1", "2A1S", "B1A2", "1S2A", "A2S1", "0S1A", "S1A0",
]
KIND = {"0": EMPTY, "1": GROUND, "2": TREE, "E": E, "D": D, "C": C, "B": B, "A": A, "S": S}


def group_of(kind, row):
    """Deeper pits of a class bring stronger guards."""
    level = 6 + 2 * row + 4 * (kind - E)
    pack = [PLAIN[(row + place) % len(PLAIN)] for place in range(2 + (kind - E) // 2)]
    if kind >= B:
        pack.append(ELITES[(row + kind) % len(ELITES)])
    return pack, level


def power(kind, row):
    return 600 + 260 * row + 900 * (kind - E)


groups = {}
for row, line in enumerate(LAYOUT, start=1):
    for column, mark in enumerate(line, start=1):
        cell = 1000 + 10 * row + column
        kind = KIND[mark]
        if kind < E:
            table("config_kuangkeng").add(cell, typ=kind, award="0", monster=0, name="", zhandouli=0)
            continue
        name, hours, yields = CLASSES[kind]
        group = FIRST_GROUP + 6 * ((row - 1) // 4) + (kind - E)
        if group not in groups:
            groups[group] = group_of(kind, row)
        table("config_kuangkeng").add(
            cell, typ=kind, monster=group, zhandouli=power(kind, row), name=name,
            award=json.dumps({"hours": hours, "awards": [{"type": 0, "id": id, "count": count} for id, count in yields]}))

for group, (pack, level) in sorted(groups.items()):
    table("config_monster_group").add(group, monsterId=joined(pack), levels=joined([level] * len(pack)))
table("config_monster_group").add(FALLBACK_GROUP, monsterId=joined(PLAIN[:3]), levels=joined([10, 10, 10]))

constant("unlockKuangKeng", "12_100,20_300")
constant("kuangPlunderRate", "0.1")
constant("maxPlunderNum", 5)
constant("kuangMaxPlunderNums", 3)
constant("buyKuangOccupyNum", "30,40,50")
constant("maxKuangOccupyNum", 5)
constant("kuangwarDesc", T(
    "Hold up to three mines at once. A held mine yields its award hour by hour until its time is up; collect it then.\n"
    "Free mines are guarded by monsters. Mines held by other players can be robbed: a robbery takes a share of the "
    "yield, and a robbed mine gives its holder half.\nEach day brings a few holds and robberies; more holds can be "
    "bought with diamonds. Pit slots open as you rise in level.",
    "最多可同时占领三座矿坑。占领期间矿坑按小时产出奖励，时间结束后即可领取。\n空闲的矿坑由怪物看守。其他玩家占领的矿坑可以掠夺："
    "掠夺会夺走一部分产出，被掠夺过的矿坑只给占领者一半。\n每天有若干次占领和掠夺机会，占领次数可用钻石购买。等级提升后会开放更多矿坑栏位。",
    "最多可同時佔領三座礦坑。佔領期間礦坑按小時產出獎勵，時間結束後即可領取。\n空閒的礦坑由怪物看守。其他玩家佔領的礦坑可以掠奪："
    "掠奪會奪走一部分產出，被掠奪過的礦坑只給佔領者一半。\n每天有若干次佔領和掠奪機會，佔領次數可用鑽石購買。等級提升後會開放更多礦坑欄位。"))
