"""Tasks: the growth tasks that the first lessons point at, the daily tasks that the other features advance, and the
two meals. The local server counts a task's progress by the actions of handlers/Tasks.cpp."""

from authoring import EQUIPMENT, T, award, table
from equipment import RINGS
from items import DIAMONDS, ENERGY, EXPERIENCE, GOLD, SKILL_BOOK, SUMMON_SCROLL

DAILY, GROWTH = 0, 1
# What a task counts: see handlers/Tasks.cpp.
MEAL, ARENA, STAGES, SUMMONS, STAGE, TRIAL, HEROES, EXPEDITION, BREAK, TOWER = 0, 1, 3, 7, 8, 12, 29, 46, 47, 48


def task(id, tab, event, need, name, text, *awards):
    return table("config_task").add(id, tab=tab, eventType=event, needCount=str(need), name=name, str=text,
                                    awards=list(awards), clear=0, needLevel=0, nextTask="", maxLevel=0, maxCount=0,
                                    startProgress="")


def stage_task(id, stage, *awards):
    return task(id, GROWTH, STAGE, stage, T("Onward", "勇往直前"),
                T("Clear stage {0} of the campaign.", "通关战役关卡{0}。", "通關戰役關卡{0}。").format(stage - 1010), *awards)


# The growth tasks, which the lessons claim one after another: a level that one of them brings comes in the middle of
# a lesson, whose guide goes on after the pop-ups.
stage_task(1, 1014, award(GOLD, 2000), award(RINGS[0], 1, EQUIPMENT), award(EXPERIENCE, 60))
stage_task(2, 1015, award(GOLD, 2500), award(SKILL_BOOK, 1), award(EXPERIENCE, 80))
task(6, GROWTH, TRIAL, 6, T("Into the Meadow", "草甸探险", "草甸探險"),
     T("Win a fight in the Charm Meadow.", "在幸运草甸赢得一场战斗。", "在幸運草甸贏得一場戰鬥。"),
     award(GOLD, 5000), award(DIAMONDS, 30))
stage_task(11, 1054, award(GOLD, 8000), award(SKILL_BOOK, 2))
stage_task(18, 1082, award(GOLD, 12000), award(DIAMONDS, 50), award(EXPERIENCE, 150))
task(204, GROWTH, ARENA, 1, T("First Blood", "初露锋芒"),
     T("Win a fight in the arena.", "在竞技场赢得一场战斗。", "在競技場贏得一場戰鬥。"), award(DIAMONDS, 50), award(GOLD, 5000))

# The daily tasks, which start afresh every day.
task(301, DAILY, SUMMONS, 1, T("A Call for Aid", "招募援手"),
     T("Summon once in the summoning hall.", "在召唤大厅召唤一次。", "在召喚大廳召喚一次。"), award(GOLD, 3000), award(EXPERIENCE, 40))
task(302, DAILY, STAGES, 3, T("Road Warden", "巡路人"),
     T("Win three campaign fights.", "赢得三场战役战斗。", "贏得三場戰役戰鬥。"), award(ENERGY, 20), award(GOLD, 3000))
task(303, DAILY, HEROES, 1, T("Training Day", "操练日", "操練日"),
     T("Raise a hero's level once.", "提升一次英雄等级。", "提升一次英雄等級。"), award(GOLD, 3000), award(EXPERIENCE, 40))
task(304, DAILY, TOWER, 1, T("Higher Still", "更上一层", "更上一層"),
     T("Clear a floor of the Sky Tower.", "通关一层通天塔。", "通關一層通天塔。"), award(DIAMONDS, 10), award(GOLD, 4000))
task(305, DAILY, EXPEDITION, 1, T("Far Afield", "远行", "遠行"),
     T("Win a fight on the expedition.", "在远征中赢得一场战斗。", "在遠征中贏得一場戰鬥。"), award(DIAMONDS, 10), award(GOLD, 4000))
task(306, DAILY, ARENA, 2, T("Sparring", "切磋"),
     T("Fight twice in the arena.", "在竞技场战斗两次。", "在競技場戰鬥兩次。"), award(SUMMON_SCROLL, 1), award(GOLD, 3000))
task(307, DAILY, BREAK, 1, T("Break the Mould", "突破自我"),
     T("Break through once with your leader.", "主角进行一次突破。", "主角進行一次突破。"), award(GOLD, 5000))

# The meals: claimable from noon and from six in the evening. They are shown and claimed outside the task screen.
task(100001, GROWTH, MEAL, 12, T("Lunch", "午餐"), T("A hot meal at noon.", "中午的一顿热饭。", "中午的一頓熱飯。"), award(ENERGY, 50))
task(100002, GROWTH, MEAL, 18, T("Supper", "晚餐"), T("A hot meal in the evening.", "傍晚的一顿热饭。", "傍晚的一頓熱飯。"),
     award(ENERGY, 50))
