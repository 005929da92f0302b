"""The commissions: timed jobs on which the player sends pieces of the kinds that each asks for. The better the pieces
fit, the more coins it pays; the VIP levels allow a few to be finished at once for diamonds every day."""

from authoring import T, constant, joined, table
from items import item
from equipment import CLASSES, HAT, LOW, RING, RINGS, TOP, WEAPON, piece_id
import progress  # noqa: F401 - the VIP levels, which the commissions' allowance joins

# The coins of a commission's award, as its pop-up shows them: gold, under an id of their own.
COMMISSION_COINS = item(7, "item/gold", 2, T("Gold", "金币", "金幣"),
                        T("What a commission has earned.", "委托所得的报酬。", "委託所得的報酬。"), page=0)

# The fit of a piece: its grade, or the best for rings.
FIT = {0: 10, 1: 30, 2: 50}
RING_FIT = {RINGS[0]: 20, RINGS[1]: 40, RINGS[2]: 80}


def score_equips(kinds):
    by_score = {}
    for kind in kinds:
        if kind == RING:
            for ring, score in RING_FIT.items():
                by_score.setdefault(score, []).append(ring)
            continue
        for weapon_class in CLASSES:
            for grade, score in FIT.items():
                by_score.setdefault(score, []).append(piece_id(kind, weapon_class, grade))
    return joined((f"{score}_{joined(sorted(set(ids)))}" for score, ids in sorted(by_score.items())), ";")


def commission(id, name, desc, keys, kinds, hours, diamonds, level, picture):
    table("config_weituo_task").add(
        id, name=name, desc=desc, keys=keys, img=picture, equip_type=joined(kinds, "_"), score_equips=score_equips(kinds),
        base_coin=2 + id, base_score=60 + 20 * id, need_time=int(hours * 3600), finish_rmb=diamonds, open_level=level,
        dropId=0, dropCount=0)


commission(1, T("Escort the Caravan", "护送商队", "護送商隊"),
           T("A merchant's wagons cross the woods at dusk.", "商人的马车将在黄昏穿过森林。", "商人的馬車將在黃昏穿過森林。"),
           T("A weapon and a coat", "武器与衣甲"), [WEAPON, TOP], 0.25, 30, 1, "npc/ditu_02")
commission(2, T("Clear the Old Mine", "清理旧矿", "清理舊礦"),
           T("Bats have taken the lower tunnels again.", "蝙蝠又占据了下层矿道。", "蝙蝠又佔據了下層礦道。"),
           T("Head to toe", "从头到脚", "從頭到腳"), [HAT, TOP, LOW], 1, 60, 10, "npc/ditu_01")
commission(3, T("Guard the Ford", "守卫渡口", "守衛渡口"),
           T("Raiders wait for the river to fall.", "劫匪在等待河水退去。", "劫匪在等待河水退去。"),
           T("A weapon and a ring", "武器与戒指", "武器與戒指"), [WEAPON, RING], 2, 100, 20, "npc/ditu_01")
commission(4, T("The King's Errand", "国王的差事", "國王的差事"),
           T("A sealed letter must reach the peaks unread.", "一封密信必须原封不动地送上雪峰。", "一封密信必須原封不動地送上雪峰。"),
           T("The finest you own", "你最好的装备", "你最好的裝備"), [HAT, TOP, LOW, WEAPON, RING], 4, 200, 40, "npc/ditu_02")

constant("xiangxingScoreMax", 50)
constant("weituoDesc", T(
    "Put pieces of the kinds that a commission asks for into its slots, and send them.\n"
    "The better they fit and the more they have grown, the more coins it pays when it is done.\n"
    "Pieces out on a commission cannot go on another.\n"
    "A commission can be finished at once for diamonds, fewer the less time is left; your VIP level says how often a day.",
    "将委托所需种类的装备放入槽位即可派遣。\n装备契合度越高、成长越多，完成时获得的金币越多。\n正在委托中的装备无法参加其他委托。\n"
    "可花费钻石立即完成委托，剩余时间越少花费越少；每日次数取决于VIP等级。",
    "將委託所需種類的裝備放入槽位即可派遣。\n裝備契合度越高、成長越多，完成時獲得的金幣越多。\n正在委託中的裝備無法參加其他委託。\n"
    "可花費鑽石立即完成委託，剩餘時間越少花費越少；每日次數取決於VIP等級。"))

# Each VIP level finishes one more commission a day at once, the later ones dearer.
for rank, row in table("config_vip").items():
    row["weituo_rmb_buy_time"] = [1 + times // 2 for times in range(1 + rank)]
