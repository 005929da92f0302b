"""The heroes and the main character: who they are and how they grow. Their skills are in skills.py."""

from dataclasses import dataclass

from authoring import CHAOS, FIRE, HOLY, ICE, PHYSICAL, THUNDER, T, constant, joined, table
from items import CHARMS, CORES, HARD_STAGES, MOTES, SHARD, SKILL_BOOK, SOUL_SHARD, SUMMONS, item

MALE, FEMALE = 1, 2
TOP_STAR = 5
TOP_GRADE = 15
LEVEL_CAPS = [20, 30, 40, 50, 60, 80, 100]


@dataclass
class Calling:
    """What a hero is for. The three strengths are shares of an average hero's."""

    code: int
    health: float
    attack: float
    defence: float
    speed: int
    ratings: str
    advice: T
    runes: T


GUARD = Calling(1, 1.3, 0.8, 1.35, 94, "2,5,3,2", T("Stands in front and takes the blows.", "站在前排承受伤害。", "站在前排承受傷害。"),
                T("Vigour, Bastion", "活力、壁垒", "活力、壁壘"))
STRIKER = Calling(2, 0.92, 1.2, 0.9, 103, "5,2,2,3", T("Brings the enemy down fast.", "迅速击倒敌人。", "迅速擊倒敵人。"),
                  T("Fury, Edge", "狂怒、锋刃", "狂怒、鋒刃"))
HELPER = Calling(3, 1.05, 0.9, 1.0, 100, "2,3,5,3", T("Keeps the party on its feet.", "维持队伍的生存。", "維持隊伍的生存。"),
                 T("Vigour, Gale", "活力、疾风", "活力、疾風"))
TRICKSTER = Calling(4, 0.95, 1.05, 0.95, 108, "3,2,3,5", T("Strikes first and spoils the enemy's plans.", "抢先出手，打乱敌人。", "搶先出手，打亂敵人。"),
                    T("Gale, Focus", "疾风、专注", "疾風、專注"))


def strengths(calling, worth, share):
    """A share of the hero's health, attack and defence at level 1."""
    return {"hpMaxV": round(900 * calling.health * worth * share), "atkV": round(140 * calling.attack * worth * share),
            "defenceV": round(60 * calling.defence * worth * share)}


def star_steps(shard):
    steps = {"chipId": shard}
    for step in range(TOP_STAR * 10):
        gain = 0.01 if step >= 10 else 0
        steps[f"s{step / 10:g}"] = {"num": 1 + step // 10 * 2, "star_hpMaxV": gain, "star_atkV": gain, "star_defenceV": gain}
    return steps


def grades(calling, worth):
    def slots(grade):
        gains = [*strengths(calling, worth, 0.04 + 0.01 * grade).items(), ("speedV", 1), ("criOddsV", 0.004)]
        return [{"id": charm, "num": 1 + (grade - 1) % 5, "att": {name: amount}}
                for charm, (name, amount) in zip(CHARMS[(grade - 1) // 5], gains)]

    return [{"lv": grade, "rune": slots(grade), "att": strengths(calling, worth, 0.05)} for grade in range(1, TOP_GRADE + 1)]


def break_throughs(calling, worth, element):
    """Entry n has the gain per level after n break-throughs, and the price of the next."""
    return [{"lv": done + 1, "limit": 2 * done + 1, "needCoin": 5000 * 2**done,
             "need": [{"itemId": (MOTES if done < 3 else CORES)[element - 1], "count": 5 * (1 + done % 3)}],
             "att": strengths(calling, worth, 0.07 + 0.01 * done)} for done in range(len(LEVEL_CAPS))]


def growth_columns(calling, worth, element, shard):
    base = {**strengths(calling, worth, 0.93), "speedV": calling.speed, "hitV": 1, "criOddsV": 0.1, "criMore": 0.5,
            "effectHitR": 0.05, "effectEesistanceR": 0.05}
    return {
        "attid": {"baseAtt": base, "grow": ["hpMaxV", "atkV", "defenceV"]},
        "growth": star_steps(shard),
        "advanced": grades(calling, worth),
        "sublimation": {"getPoint": 5, "needChipNum": 20},
        "sublimationAtt": {"hpMaxR": 0.01, "atkR": 0.01, "defenceR": 0.01, "speedV": 1, "criOddsV": 0.005},
        "breakThrough": break_throughs(calling, worth, element),
    }


# The handbook tells more of each hero than a line: what came after the deed that made them known.
STORIES = {
    1001: T("A squire who picked up a fallen knight's shield and never put it down. The knight's name is still painted "
            "on the inside, and Rowan says it to himself before every charge.",
            "拾起阵亡骑士之盾的侍从，从此再未放下。盾牌内侧仍写着那位骑士的名字，罗文每次冲锋前都会默念一遍。",
            "拾起陣亡騎士之盾的侍從，從此再未放下。盾牌內側仍寫著那位騎士的名字，羅文每次衝鋒前都會默念一遍。"),
    1002: T("Expelled from three academies, two of which are still standing. The third sends her a letter every "
            "winter, asking her kindly to stay away.",
            "被三所学院开除，其中两所还没被烧掉。第三所每年冬天都会给她寄信，客气地请她别再回来。",
            "被三所學院開除，其中兩所還沒被燒掉。第三所每年冬天都會給她寄信，客氣地請她別再回來。"),
    1003: T("Warden of the Whispering Woods. She has never needed a second arrow. The trees tell her where the enemy "
            "hides, and she tells the trees nothing at all.",
            "低语森林的守林人，从不需要第二支箭。树木会告诉她敌人藏在哪里，而她从不对树木透露半句。",
            "低語森林的守林人，從不需要第二支箭。樹木會告訴她敵人藏在哪裡，而她從不對樹木透露半句。"),
    1004: T("A smith who caught lightning on his anvil and hammered it flat. The storm has wanted it back ever since, "
            "and follows him from town to town.",
            "把闪电按在铁砧上锤扁的铁匠。从那以后，风暴一直想把它要回去，追着他从一座城走到另一座城。",
            "把閃電按在鐵砧上錘扁的鐵匠。從那以後，風暴一直想把它要回去，追著他從一座城走到另一座城。"),
    1005: T("Heir to a frozen throne, travelling until it thaws. She writes to her court every week; the letters "
            "arrive as snow.",
            "冰封王座的继承人，在它融化之前四处旅行。她每周都给宫廷写信，信件总是化作雪花落下。",
            "冰封王座的繼承人，在它融化之前四處旅行。她每週都給宮廷寫信，信件總是化作雪花落下。"),
    1006: T("Nobody remembers hiring him. Everybody remembers paying. He keeps every coin in a separate pocket, and "
            "knows each by the job that earned it.",
            "没人记得雇过他，但人人都记得付过钱。他把每枚硬币放进不同的口袋，记得每一枚是哪桩差事挣来的。",
            "沒人記得僱過他，但人人都記得付過錢。他把每枚硬幣放進不同的口袋，記得每一枚是哪樁差事掙來的。"),
    1007: T("She held the Dawn Gate alone for a night and a day. When help came at last, she asked only for "
            "breakfast, and for someone else to take the next watch.",
            "她曾独守黎明之门一昼夜。援军终于赶到时，她只要了一份早餐，并请别人接下一班岗。",
            "她曾獨守黎明之門一晝夜。援軍終於趕到時，她只要了一份早餐，並請別人接下一班崗。"),
    1008: T("Most of his inventions work. The rest are even more useful in a fight. His workshop has no door, only a "
            "hole where the door used to be.",
            "他的发明大多能用，不能用的在战斗中更有用。他的工坊没有门，只有一个原本装着门的大洞。",
            "他的發明大多能用，不能用的在戰鬥中更有用。他的工坊沒有門，只有一個原本裝著門的大洞。"),
    2001: T("A sister of the sun who scolds as well as she heals. The wounded say the lecture hurts more than the "
            "wound, and heals them twice as fast.",
            "太阳教会的修女，训人和治疗一样拿手。伤员们说她的训斥比伤口还疼，却让人好得快一倍。",
            "太陽教會的修女，訓人和治療一樣拿手。傷員們說她的訓斥比傷口還疼，卻讓人好得快一倍。"),
    2003: T("The worse the fight goes, the wider he grins. His company lost every battle for a year and won the war, "
            "and he still cannot say how.",
            "战况越糟，他笑得越欢。他的队伍一年来每仗皆败，却赢下了整场战争，至今他也说不清是怎么回事。",
            "戰況越糟，他笑得越歡。他的隊伍一年來每仗皆敗，卻贏下了整場戰爭，至今他也說不清是怎麼回事。"),
    2004: T("Her lantern leads travellers home, by the longest way. Those who follow it arrive late, but they arrive, "
            "and they have seen a great deal on the way.",
            "她的灯笼会带旅人回家，只是绕最远的路。跟着它走的人总会迟到，但都能到家，而且一路见识颇多。",
            "她的燈籠會帶旅人回家，只是繞最遠的路。跟著它走的人總會遲到，但都能到家，而且一路見識頗多。"),
    2005: T("Avalanches go around him. So do most of his friends, since he took up singing in the mountains.",
            "雪崩见了他都要绕道。自从他开始在山里唱歌，大多数朋友也开始绕着他走。",
            "雪崩見了他都要繞道。自從他開始在山裡唱歌，大多數朋友也開始繞著他走。"),
    2006: T("An imp who came to collect a soul and stayed for the cooking. The soul's owner now runs an inn, and "
            "Vesper guards its kitchen against all comers.",
            "本来是来收灵魂的小恶魔，却为美食留了下来。灵魂的主人如今开了家客栈，薇丝珀替它把守厨房，谁也别想进。",
            "本來是來收靈魂的小惡魔，卻為美食留了下來。靈魂的主人如今開了家客棧，薇絲珀替它把守廚房，誰也別想進。"),
    2007: T("He foretells storms, and makes sure of being right. The farmers pay him to keep his forecasts to "
            "himself.",
            "他预言风暴，并亲手确保预言成真。农夫们付钱给他，只求他别把预报说出口。",
            "他預言風暴，並親手確保預言成真。農夫們付錢給他，只求他別把預報說出口。"),
    2009: T("Captain of the northern sea, for now without a ship. She knows exactly where it sank, and means to lift "
            "it, with the kraken that sank it still inside.",
            "北海的船长，只是暂时没有船。她清楚船沉在哪儿，打算把它捞上来，连同击沉它的海怪一起。",
            "北海的船長，只是暫時沒有船。她清楚船沉在哪兒，打算把它撈上來，連同擊沉它的海怪一起。"),
    3002: T("The last true king, sworn to lay his hollow brother to rest. He wears no crown until it is done; the "
            "empty place on his brow is his vow.",
            "最后的真王，誓要让空冠的兄长安息。大事未成之前他不戴王冠，额前空出的位置便是他的誓言。",
            "最後的真王，誓要讓空冠的兄長安息。大事未成之前他不戴王冠，額前空出的位置便是他的誓言。"),
    3003: T("She makes friends easily, usually with a spade. Her friends are very loyal, and very quiet, and come "
            "when she calls them.",
            "她很会交朋友，通常用一把铲子。她的朋友们非常忠诚，非常安静，一唤就来。",
            "她很會交朋友，通常用一把鏟子。她的朋友們非常忠誠，非常安靜，一喚就來。"),
    3004: T("He owns a hat, a glaive and the whole of the road. Bandits who ask him for a toll are told the price of "
            "passing him instead.",
            "他拥有一顶斗笠、一柄长刀和整条道路。向他收过路费的山贼，反倒会被告知从他身边经过的价钱。",
            "他擁有一頂斗笠、一柄長刀和整條道路。向他收過路費的山賊，反倒會被告知從他身邊經過的價錢。"),
    3005: T("She hears a snowflake land at a hundred paces. In a blizzard she hears everything at once, and smiles.",
            "她能听见百步之外雪花落地。在暴风雪里，她同时听见一切，然后微微一笑。",
            "她能聽見百步之外雪花落地。在暴風雪裡，她同時聽見一切，然後微微一笑。"),
    3006: T("A prince whose kingdom moves with the dunes. Every map of it is wrong by morning, which suits him, and "
            "baffles his enemies.",
            "他的王国随沙丘迁移。每张地图到了早上都会失准，这正合他意，也让敌人摸不着头脑。",
            "他的王國隨沙丘遷移。每張地圖到了早上都會失準，這正合他意，也讓敵人摸不著頭腦。"),
    3007: T("Sent down to watch, she found that she could not only watch. Her reports to the heavens grow shorter each "
            "year, and her list of friends longer.",
            "她奉命下凡旁观，却无法袖手旁观。她呈给天界的报告一年比一年短，朋友的名单却一年比一年长。",
            "她奉命下凡旁觀，卻無法袖手旁觀。她呈給天界的報告一年比一年短，朋友的名單卻一年比一年長。"),
    3008: T("Bad news, impeccably dressed. He never raises his voice; by the time he has to, it is over.",
            "衣着考究的坏消息。他从不提高嗓门，等到需要提高时，一切早已结束。",
            "衣著考究的壞消息。他從不提高嗓門，等到需要提高時，一切早已結束。"),
    3013: T("Raised by storm dragons, who thought her a little wild. She visits them every spring, and they still "
            "hide the good silver.",
            "由风暴巨龙养大，连龙都嫌她太野。她每年春天都回去探望，巨龙们至今还会把值钱的银器藏起来。",
            "由風暴巨龍養大，連龍都嫌她太野。她每年春天都回去探望，巨龍們至今還會把值錢的銀器藏起來。"),
    3014: T("Spring follows him about, a few steps behind. Where he sleeps, the grass is green by morning, however "
            "deep the winter.",
            "春天总是跟在他身后几步。无论冬天多么严寒，他睡过的地方第二天早上都会冒出青草。",
            "春天總是跟在他身後幾步。無論冬天多麼嚴寒，他睡過的地方第二天早上都會冒出青草。"),
}


def hero(id, model, sex, rank, element, calling, name, story):
    item(id, f"HeroChip/{id}", rank, T("{0}'s Shard", "{0}碎片").format(name),
         T("Gather enough to recruit {0} or to add stars.", "集齐后可招募{0}或为其升星。", "集齊後可招募{0}或為其升星。").format(name),
         page=SHARD, sources=[HARD_STAGES, SUMMONS])
    table("config_hero").add(
        id, name=name, desc=story, stroy=STORIES[id], recommend=calling.advice, recommendRunes=calling.runes,
        model=f"{model}/{model}", modelScale=0.85, effectScale=1, bufferScale=1, hpHeight=200, sex=sex, rank=rank,
        attrType=element, extraType=calling.code, nengli=calling.ratings, constellation=1 + id % 12,
        initialStar=max(1, rank - 3), chipId=id, fragment=10 * 2 ** (rank - 3), skillbookId=SKILL_BOOK,
        **growth_columns(calling, 1 + 0.07 * (rank - 3), element, id))


hero(1001, "rowan", MALE, 3, PHYSICAL, GUARD, T("Rowan", "罗文", "羅文"),
     T("A squire who picked up a fallen knight's shield and never put it down.", "拾起阵亡骑士之盾的侍从，从此再未放下。", "拾起陣亡騎士之盾的侍從，從此再未放下。"))
hero(1002, "ember", FEMALE, 3, FIRE, STRIKER, T("Ember", "安珀"),
     T("Expelled from three academies, two of which are still standing.", "被三所学院开除，其中两所还没被烧掉。", "被三所學院開除，其中兩所還沒被燒掉。"))
hero(1003, "sylvi", FEMALE, 3, PHYSICAL, STRIKER, T("Sylvi", "希尔薇", "希爾薇"),
     T("Warden of the Whispering Woods. She has never needed a second arrow.", "低语森林的守林人，从不需要第二支箭。", "低語森林的守林人，從不需要第二支箭。"))
hero(1004, "borrum", MALE, 3, THUNDER, GUARD, T("Borrum", "博鲁姆", "博魯姆"),
     T("A smith who caught lightning on his anvil and hammered it flat.", "把闪电按在铁砧上锤扁的铁匠。", "把閃電按在鐵砧上錘扁的鐵匠。"))
hero(1005, "neve", FEMALE, 3, ICE, TRICKSTER, T("Neve", "妮芙"),
     T("Heir to a frozen throne, travelling until it thaws.", "冰封王座的继承人，在它融化之前四处旅行。", "冰封王座的繼承人，在它融化之前四處旅行。"))
hero(1006, "shade", MALE, 3, CHAOS, STRIKER, T("Shade", "夜影"),
     T("Nobody remembers hiring him. Everybody remembers paying.", "没人记得雇过他，但人人都记得付过钱。", "沒人記得僱過他，但人人都記得付過錢。"))
hero(1007, "aurelia", FEMALE, 3, HOLY, GUARD, T("Aurelia", "奥蕾莉", "奧蕾莉"),
     T("She held the Dawn Gate alone for a night and a day.", "她曾独守黎明之门一昼夜。", "她曾獨守黎明之門一晝夜。"))
hero(1008, "pip", MALE, 3, THUNDER, TRICKSTER, T("Pip", "皮普"),
     T("Most of his inventions work. The rest are even more useful in a fight.", "他的发明大多能用，不能用的在战斗中更有用。", "他的發明大多能用，不能用的在戰鬥中更有用。"))
hero(2001, "liora", FEMALE, 4, HOLY, HELPER, T("Liora", "莉奥拉", "莉奧拉"),
     T("A sister of the sun who scolds as well as she heals.", "太阳教会的修女，训人和治疗一样拿手。", "太陽教會的修女，訓人和治療一樣拿手。"))
hero(2003, "brandt", MALE, 4, FIRE, STRIKER, T("Brandt", "布兰特", "布蘭特"),
     T("The worse the fight goes, the wider he grins.", "战况越糟，他笑得越欢。", "戰況越糟，他笑得越歡。"))
hero(2004, "mika", FEMALE, 4, FIRE, TRICKSTER, T("Mika", "米卡"),
     T("Her lantern leads travellers home, by the longest way.", "她的灯笼会带旅人回家，只是绕最远的路。", "她的燈籠會帶旅人回家，只是繞最遠的路。"))
hero(2005, "halvard", MALE, 4, ICE, GUARD, T("Halvard", "哈尔瓦", "哈爾瓦"),
     T("Avalanches go around him.", "雪崩见了他都要绕道。", "雪崩見了他都要繞道。"))
hero(2006, "vesper", FEMALE, 4, CHAOS, STRIKER, T("Vesper", "薇丝珀", "薇絲珀"),
     T("An imp who came to collect a soul and stayed for the cooking.", "本来是来收灵魂的小恶魔，却为美食留了下来。", "本來是來收靈魂的小惡魔，卻為美食留了下來。"))
hero(2007, "orrin", MALE, 4, THUNDER, HELPER, T("Orrin", "欧林", "歐林"),
     T("He foretells storms, and makes sure of being right.", "他预言风暴，并亲手确保预言成真。", "他預言風暴，並親手確保預言成真。"))
hero(2009, "marina", FEMALE, 4, ICE, STRIKER, T("Marina", "玛琳娜", "瑪琳娜"),
     T("Captain of the northern sea, for now without a ship.", "北海的船长，只是暂时没有船。", "北海的船長，只是暫時沒有船。"))
hero(3002, "aldric", MALE, 6, HOLY, GUARD, T("Aldric", "奥德里克", "奧德里克"),
     T("The last true king, sworn to lay his hollow brother to rest.", "最后的真王，誓要让空冠的兄长安息。", "最後的真王，誓要讓空冠的兄長安息。"))
hero(3003, "morwen", FEMALE, 5, CHAOS, TRICKSTER, T("Morwen", "莫雯"),
     T("She makes friends easily, usually with a spade.", "她很会交朋友，通常用一把铲子。", "她很會交朋友，通常用一把鏟子。"))
hero(3004, "tao", MALE, 5, PHYSICAL, STRIKER, T("Tao", "阿涛", "阿濤"),
     T("He owns a hat, a glaive and the whole of the road.", "他拥有一顶斗笠、一柄长刀和整条道路。", "他擁有一頂斗笠、一柄長刀和整條道路。"))
hero(3005, "tilly", FEMALE, 5, ICE, TRICKSTER, T("Tilly", "缇莉", "緹莉"),
     T("She hears a snowflake land at a hundred paces.", "她能听见百步之外雪花落地。", "她能聽見百步之外雪花落地。"))
hero(3006, "zahir", MALE, 5, FIRE, STRIKER, T("Zahir", "扎希尔", "扎希爾"),
     T("A prince whose kingdom moves with the dunes.", "他的王国随沙丘迁移。", "他的王國隨沙丘遷移。"))
hero(3007, "celeste", FEMALE, 6, HOLY, HELPER, T("Celeste", "塞莱丝", "塞萊絲"),
     T("Sent down to watch, she found that she could not only watch.", "她奉命下凡旁观，却无法袖手旁观。", "她奉命下凡旁觀，卻無法袖手旁觀。"))
hero(3008, "corvin", MALE, 5, CHAOS, STRIKER, T("Corvin", "科尔文", "科爾文"),
     T("Bad news, impeccably dressed.", "衣着考究的坏消息。", "衣著考究的壞消息。"))
hero(3013, "kaida", FEMALE, 6, THUNDER, STRIKER, T("Kaida", "凯妲", "凱妲"),
     T("Raised by storm dragons, who thought her a little wild.", "由风暴巨龙养大，连龙都嫌她太野。", "由風暴巨龍養大，連龍都嫌她太野。"))
hero(3014, "fenn", MALE, 5, PHYSICAL, HELPER, T("Fenn", "芬恩"),
     T("Spring follows him about, a few steps behind.", "春天总是跟在他身后几步。", "春天總是跟在他身後幾步。"))

table("config_role").add(1, skillBookId=SKILL_BOOK, **growth_columns(STRIKER, 1, PHYSICAL, SOUL_SHARD))

constant("heroBreakThroughMaxLevel", joined(LEVEL_CAPS))
constant("lihui", joined(table("config_hero")))
constant("roleChangeAtkTypePrice", 100)
