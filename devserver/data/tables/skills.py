"""The skills of the main character and the heroes, and the bonds between heroes."""

import buffs as b
import phrases as p
import traits as t
from authoring import FIRE, ICE, PHYSICAL, THUNDER, T, joined, table
from equipment import CLASSES
from kits import ALL_ALLIES, ALL_FOES, ALLY, BLADE, BOW, FOE_AFTER_FOE, GUN, HAMMER, SELF, SPEAR, STAFF, Kit, heal, spell, strike, upon

heroes = table("config_hero")
kits = {}


def hero(id, first_skill, weapon, **looks):
    """A hero fights with its first two skills, with the third after a break-through, and with a leader skill. No more count."""
    kits[id] = Kit(first_skill, heroes[id]["attrType"], weapon, **looks)
    return kits[id]


# The main character starts with the first two skills of a class, and break-throughs bring the others.
SWORDS, STAVES, BOWS = CLASSES
swordsman = Kit(100021, PHYSICAL, BLADE, SWORDS)
swordsman.basic(T("Slash", "斩击", "斬擊"), "slash")
swordsman.active(T("Crescent Cut", "月牙斩", "月牙斬"), "crescent_cut", strike(3.0), p.may_give(0.6, b.EXPOSED))
swordsman.active(T("Blade Storm", "剑刃风暴", "劍刃風暴"), "blade_storm", strike(1.4, ALL_FOES), p.may_give(0.4, b.BLEEDING), mp=3, cd=3)
swordsman.active(T("Hero's Charge", "英雄突击", "英雄突擊"), "heros_charge", strike(2.2), p.rallies(2), p.party_gains(b.MIGHT), mp=3, cd=4)

mage = Kit(100031, FIRE, STAFF, STAVES)
mage.basic(T("Spark", "火花"), "spark")
mage.active(T("Falling Star", "陨星", "隕星"), "falling_star", spell(2.7), p.splashes(0.2))
mage.active(T("Rain of Embers", "余烬之雨", "餘燼之雨"), "rain_of_embers", spell(1.45, ALL_FOES), p.may_give(0.4, b.BURN), mp=3, cd=3)
mage.active(T("Hearthlight", "炉火之光", "爐火之光"), "hearthlight", heal(1.2, ALL_ALLIES), p.gives(b.BARRIER), p.IF_ANYONE_HURT, mp=3, cd=4)

archer = Kit(100071, PHYSICAL, BOW, BOWS)
archer.basic(T("Quick Shot", "速射"), "quick_shot")
archer.active(T("Triple Shot", "三连射", "三連射"), "triple_shot", strike(1.05, hits=3))
archer.active(T("Arrow Rain", "箭雨"), "arrow_rain", strike(1.4, ALL_FOES), p.delays(0.15), mp=3, cd=3)
archer.active(T("Heartseeker", "穿心箭"), "heartseeker", strike(2.8), p.during_the_blow(b.DEADLY), p.NEVER_MISSES, p.AT_WEAKEST, mp=3, cd=4)

rowan = hero(1001, 200001, BLADE)
rowan.basic(T("Squire's Swing", "侍从挥砍", "侍從揮砍"), "squires_swing", p.may_give(0.2, b.TAUNT))
rowan.active(T("Shield Bash", "盾击", "盾擊"), "shield_bash", strike(1.8), p.plus_own_defence(1.5), p.may_give(0.6, b.STUN))
rowan.passive(T("Never Put It Down", "永不放手"), "never_put_it_down", t.covers_allies(0.12), t.parries(0.3, 0.4))
rowan.leader(T("Close Ranks", "列阵", "列陣"), "close_ranks", p.ANY_ALLY, defenceR=0.2)

aldric = hero(3002, 200009, BLADE)
aldric.basic(T("King's Edge", "王者之刃"), "kings_edge", p.afterwards(p.WEAKEST_ALLY, p.share_as_health(0.2)))
aldric.active(T("Sword of Dawn", "黎明圣剑", "黎明聖劍"), "sword_of_dawn", spell(2.2), p.plus_own_health(0.1), p.party_gains(b.IRON_SKIN),
              p.told(T("deals 30% more to chaos", "对混沌属性伤害提高30%", "對混沌屬性傷害提高30%")), mp=3)
aldric.passive(T("The True Crown", "真王之冠"), "the_true_crown", t.opening_gift(b.STEADFAST), t.avenges(b.MIGHT), t.sturdy(0.3))
aldric.leader(T("Royal Banner", "王旗"), "royal_banner", p.ANY_ALLY, hpMaxR=0.1, atkR=0.1)

sylvi = hero(1003, 200017, BOW)
MARKED = b.buff(14111, T("Hunter's Mark", "猎人印记", "獵人印記"), "marked", b.BANE, b.WEAKENINGS, 3, t.open_to_skill(sylvi.next_id, 0.5), effect="marked", bone=b.ABOVE_HEAD)
sylvi.basic(T("True Shot", "精准射击", "精準射擊"), "true_shot", p.at_carrier_of(MARKED))
sylvi.active(T("One Arrow", "一箭足矣"), "one_arrow", strike(2.8), p.NEVER_MISSES, p.gives(MARKED))
sylvi.passive(T("Warden's Eye", "守林人之眼"), "wardens_eye", t.ambusher(0.8, 0.25), t.runs_down(0.5, 0.3))

borrum = hero(1004, 200025, HAMMER)
borrum.basic(T("Hammer Blow", "锤击", "錘擊"), "hammer_blow", p.when(p.TARGET_NEARLY_READY, p.push_back(0.15)))
borrum.active(T("Anvil Thunder", "铁砧惊雷", "鐵砧驚雷"), "anvil_thunder", spell(1.4, ALL_FOES), p.may_give(0.25, b.STUN), mp=3)
borrum.passive(T("Live Armour", "带电铠甲", "帶電鎧甲"), "live_armour", t.spiked(0.5, 0.5, p.Term("hit_thunder")), t.shield_breaker(0.5), t.when_struck(0.3, p.OWNER, b.CHARGED))

shade = hero(1006, 200033, BLADE)
shade.basic(T("Twin Fangs", "双牙", "雙牙"), "twin_fangs", p.may_give(0.2, b.POISON), blow=strike(0.72, hits=2))
shade.active(T("Final Invoice", "最后的账单", "最後的帳單"), "final_invoice", strike(1.2), p.flurry(3), p.AT_WEAKEST)
shade.passive(T("Paid in Full", "钱货两清", "錢貨兩清"), "paid_in_full", t.executes(0.3), t.momentum(0.4), t.kills_give_mp(1), t.extra_turn(0.2))

neve = hero(1005, 200042, STAFF)
neve.basic(T("Icicle", "冰锥", "冰錐"), "icicle", p.may_give(0.35, b.CHILL))
neve.active(T("Winter's Decree", "凛冬敕令", "凜冬敕令"), "winters_decree", spell(1.15, ALL_FOES), p.may_give(0.3, b.FREEZE), mp=3)
neve.passive(T("Frozen Throne", "冰封王座"), "frozen_throne", t.compounds(b.FREEZE.kind, b.CHILL), t.resists_those_with(b.CHILL.named, 0.25), t.calls_zone(0.5))

aurelia = hero(1007, 200049, SPEAR)
aurelia.basic(T("Gate Thrust", "守门突刺", "守門突刺"), "gate_thrust")
aurelia.active(T("None Shall Pass", "寸步不让", "寸步不讓"), "none_shall_pass", strike(1.1, ALL_FOES), p.may_give(0.6, b.TAUNT), p.user_gains(b.IRON_SKIN))
aurelia.passive(T("A Night and a Day", "一昼一夜", "一晝一夜"), "a_night_and_a_day", t.counters(0.25), t.second_wind(0.4, 0.06))
aurelia.leader(T("Dawn Watch", "黎明守望"), "dawn_watch", p.FRONT_LINERS, hpMaxR=0.15)

ember = hero(1002, 200058, STAFF)
ember.basic(T("Firebolt", "火焰弹", "火焰彈"), "firebolt", p.may_give(0.3, b.BURN))
ember.active(T("Failed Exam", "考试事故", "考試事故"), "failed_exam", spell(1.35, ALL_FOES), p.may_give(0.6, b.BURN), mp=3)
ember.passive(T("Playing with Fire", "玩火"), "playing_with_fire", t.exploits(b.BURN.named, 0.15), t.kills_explode(0.4))

pip = hero(1008, 200065, GUN)
pip.basic(T("Spark Gun", "电火枪", "電火槍"), "spark_gun", p.may_repeat(0.25, 3), blow=strike(1.1))
pip.active(T("Short Circuit", "短路"), "short_circuit", strike(2.3), p.locks_skills(1), p.may_give_either(0.8, b.STUN, b.SILENCE),
           p.told(T("gives 1 MP back if none is left", "若能量耗尽则返还1点", "若能量耗盡則返還1點")))
pip.passive(T("Spare Battery", "备用电池", "備用電池"), "spare_battery", t.opening_mp(1), t.hits_give_mp(0.15), t.turn_mp(0.25, 3), t.calls_zone(0.5))

liora = hero(2001, 200073, STAFF)
liora.basic(T("Stern Word", "训诫", "訓誡"), "stern_word", p.may_give(0.3, b.DAZZLED))
liora.active(T("Sunrise", "旭日"), "sunrise", heal(1.7, ALL_ALLIES), p.gives(b.PURITY), p.IF_ANYONE_HURT)
liora.passive(T("Bedside Manner", "医者仁心", "醫者仁心"), "bedside_manner", t.stronger_skills(0.15), t.when_ally_falters(0.4, p.OWNER, b.HASTE))

brandt = hero(2003, 200081, BLADE)
brandt.basic(T("Wild Chop", "狂劈"), "wild_chop")
brandt.active(T("Red Grin", "赤色狞笑", "赤色獰笑"), "red_grin", strike(2.8), p.reckless(0.8, 0.1))
brandt.passive(T("The Worse, the Better", "越战越勇", "越戰越勇"), "the_worse_the_better", t.berserk(0.005), t.cheats_death(0.3), t.cornered(0.25))

mika = hero(2004, 200089, STAFF)
mika.basic(T("Foxfire", "狐火"), "foxfire", p.when(p.TARGET_HAS_BOON, p.STEAL_BOON))
mika.active(T("The Long Way Home", "绕远的归途", "繞遠的歸途"), "the_long_way_home", spell(2.0), p.may_give(0.75, b.CHARM), p.gives(b.FUMBLING), p.AT_FITTEST)
mika.passive(T("Now You See Her", "若隐若现", "若隱若現"), "now_you_see_her", t.bonus(missOddsV=0.2), t.dodging_hastens(0.25), t.dodging_heals(0.04))

halvard = hero(2005, 200097, HAMMER)
halvard.basic(T("Cold Mace", "寒冰重锤", "寒冰重錘"), "cold_mace", p.plus_own_defence(0.6), blow=strike(1.0))
halvard.active(T("Behind Me", "到我身后", "到我身後"), "behind_me", upon(ALL_ALLIES), p.gives(b.WARDED), p.gives(b.BARRIER), p.IF_NOT_ALONE, cd=3)
halvard.passive(T("Glacier", "冰川"), "glacier", t.shielded(0.12), t.mends_shield(0.5, 0.25), t.spurred_by_blocks(0.1))
halvard.leader(T("Northern Wall", "北境之墙", "北境之牆"), "northern_wall", p.of_element(p.ELEMENTS[ICE]), hpMaxR=0.25)

vesper = hero(2006, 200105, BLADE)
vesper.basic(T("Little Reap", "小小收割"), "little_reap", p.drains(0.2))
vesper.active(T("Dinner Is Served", "开饭啦", "開飯啦"), "dinner_is_served", strike(2.7), p.drains(0.25), p.SHARES_DRAIN)
vesper.passive(T("Second Helping", "再来一份", "再來一份"), "second_helping", t.criticals_drain(0.3), t.kills_heal(0.2), t.trophies(0.15))

orrin = hero(2007, 200113, STAFF)
orrin.basic(T("Static", "静电", "靜電"), "static", p.afterwards(p.FITTEST_ALLY, p.push_on(0.1)))
orrin.active(T("As Foretold", "如我所言"), "as_foretold", spell(1.8, ALL_FOES), p.weakens_along(0.85), p.party_gains(b.HASTE), mp=3)
orrin.active(T("Your Hour Has Come", "时辰已到", "時辰已到"), "your_hour_has_come", upon(ALLY), p.gives(b.MIGHT), p.TARGET_ACTS_NOW, p.AT_MAIN_CHARACTER, p.IF_NOT_ALONE, cd=3)
orrin.leader(T("Reading the Stars", "观星", "觀星"), "reading_the_stars", p.of_element(p.ELEMENTS[THUNDER]), criOddsV=0.2)

marina = hero(2009, 200121, BLADE)
marina.basic(T("Cutlass", "弯刀", "彎刀"), "cutlass", p.when(p.ON_CRITICAL, p.recover_time(0.3)))
marina.active(T("All Hands", "全员出击", "全員出擊"), "all_hands", strike(2.0), p.rallies(2), mp=3)
marina.passive(T("Captain's Share", "船长的份额", "船長的份額"), "captains_share", t.kills_give_loot(0.5), t.follows_up(0.15))
marina.leader(T("Fair Wind", "顺风", "順風"), "fair_wind", p.ANY_ALLY, speedR=0.08)

morwen = hero(3003, 200129, STAFF)
morwen.basic(T("Grave Chill", "墓穴寒意"), "grave_chill", p.prolongs(p.Term("1[012]", T("any burn, poison or bleeding", "持续伤害", "持續傷害")), 1))
morwen.active(T("New Friends", "新朋友"), "new_friends", spell(0.8, ALL_FOES), p.may_give(0.6, b.PLAGUE), p.may_give(0.5, b.BLIGHT), mp=3)
morwen.active(T("A Small Donation", "小小的捐献", "小小的捐獻"), "a_small_donation", upon(SELF), p.trades_health(0.15, 2), p.gives(b.BARRIER), p.IF_MP_NOT_FULL, mp=0, cd=4)
morwen.leader(T("Grave Company", "墓园同伴", "墓園同伴"), "grave_company", p.ANY_ALLY, effectHitR=0.2)

tao = hero(3004, 200137, SPEAR)
tao.basic(T("Sweep the Path", "扫径", "掃徑"), "sweep_the_path")
tao.active(T("A Thousand Li", "千里行"), "a_thousand_li", strike(0.85, hits=3), p.afterwards(p.USER, p.act_again(1), test=p.target_below(0.3)))
tao.passive(T("Empty Cup", "空杯"), "empty_cup", t.after_each_turn(0.25, b.POISED), t.cleaves(0.08, 2), t.calls_zone(0.4))

tilly = hero(3005, 200145, BOW)
tilly.basic(T("Snow Arrow", "雪箭"), "snow_arrow", p.may_give(0.35, b.CHILL))
tilly.active(T("Pin Down", "钉足箭", "釘足箭"), "pin_down", strike(2.5), p.delays_into(0.5, b.FREEZE))
tilly.passive(T("Long Ears", "长耳朵", "長耳朵"), "long_ears", t.hurried_by(b.CHILL.named, 0.15), t.preys_on(b.FREEZE.kind), t.keeps_pace(0.3, 0.1))

zahir = hero(3006, 200153, BLADE)
zahir.basic(T("Dune Dance", "沙丘之舞"), "dune_dance", p.may_give(0.25, b.BURN))
zahir.active(T("Noon Mirage", "正午蜃景"), "noon_mirage", strike(2.7), p.user_gains(b.VEILED), p.when(p.target_has(b.BURN.named), p.steal_time(0.3)))
zahir.passive(T("Shifting Kingdom", "流沙王国", "流沙王國"), "shifting_kingdom", t.cruel_to(b.BURN.kind, 0.3), t.dodging_grants(b.KEEN), t.calls_zone(0.5))
zahir.leader(T("Sun's Own", "烈日之民"), "suns_own", p.of_element(p.ELEMENTS[FIRE]), atkR=0.25)

celeste = hero(3007, 200161, BOW)
celeste.basic(T("Golden Arrow", "金色之箭"), "golden_arrow", p.afterwards(p.WEAKEST_ALLY, p.restore(0.04)))
celeste.active(T("Not Only Watching", "不再旁观", "不再旁觀"), "not_only_watching", spell(1.3, ALL_FOES), p.afterwards(p.PARTY, p.share_as_health(0.15)), mp=3)
celeste.passive(T("Grace", "神恩"), "grace", t.thrifty(0.25), t.last_gift(p.WOUNDED_ALLIES, b.BARRIER), t.calls_zone(0.5), t.SKY_BORN)
celeste.leader(T("Under Her Wing", "羽翼之下"), "under_her_wing", p.HERO_ALLIES, hpMaxR=0.12, effectEesistanceR=0.15)

corvin = hero(3008, 200169, GUN)
corvin.basic(T("Calling Card", "名片"), "calling_card", p.when(p.ON_HIT, p.STRIP_BOON))
corvin.active(T("Six Condolences", "六声哀悼", "六聲哀悼"), "six_condolences", strike(1.0, FOE_AFTER_FOE, hits=6), mp=3)
corvin.passive(T("Ill Omen", "凶兆"), "ill_omen", t.lucky_criticals(0.5, 0.4), t.keen_with_mp(0.2), t.kills_give_turn(0.5), t.calls_zone(0.3))

kaida = hero(3013, 200182, SPEAR)
kaida.basic(T("Storm Lance", "风暴之枪", "風暴之槍"), "storm_lance")
kaida.active(T("Dragon's Breath", "龙息", "龍息"), "dragons_breath", heal(2.0), p.afterwards(p.TARGETS, p.cleanse(2)), p.IF_ANYONE_HURT, p.AT_WEAKEST, mp=1, cd=3)
kaida.active(T("Dragon Dive", "龙之俯冲", "龍之俯衝"), "dragon_dive", strike(3.0), p.splashes(0.15), mp=3)
kaida.leader(T("A Little Wild", "野性难驯", "野性難馴"), "a_little_wild", p.ANY_ALLY, atkR=0.15)

fenn = hero(3014, 200189, STAFF, leafy=True)
fenn.basic(T("Seed Shot", "种子弹", "種子彈"), "seed_shot", p.may_give(0.3, b.POISON))
fenn.active(T("Bramble Burst", "荆棘丛生", "荊棘叢生"), "bramble_burst", spell(1.3, ALL_FOES), p.may_give(0.5, b.WEAKNESS))
fenn.active(T("Spring Arrives", "春回大地"), "spring_arrives", heal(0.9, ALL_ALLIES), p.gives(b.REGROWTH), p.gives(b.ENTWINED), p.IF_ANYONE_HURT, cd=3)
fenn.leader(T("Evergreen", "常青"), "evergreen", p.ANY_ALLY, getReDamageRev=0.2)

for id, kit in kits.items():
    heroes[id]["skills"] = joined(kit.ids)


def bond(name, members, *traits):
    bonds = table("config_hero_relationship")
    shared = joined(b.carriers(name, traits))
    bonds.add(len(bonds) + 1, name=name, heroIds=joined(members), desc=p.sentences([trait.text for trait in traits]), atts=joined([shared] * len(members), ";"))


bond(T("Storm and Spring", "风暴与春天", "風暴與春天"), [3013, 3014], t.bonus(atkR=0.08), t.every_few_turns(4, b.REGROWTH))
bond(T("The Old Guard", "王国卫队", "王國衛隊"), [1001, 1007, 3002], t.bonus(defenceR=0.2), t.reflects(0.3, 0.3))
bond(T("Fire Hazard", "火灾隐患", "火災隱患"), [1002, 2003], t.hits_inflict(0.15, b.BURN))
bond(T("Workshop Rivals", "工坊对头", "工坊對頭"), [1004, 1008], t.quicker_skills(1))
bond(T("Northern Lights", "北境极光", "北境極光"), [1005, 2005, 3005], t.basics_inflict(0.12, b.FREEZE))
bond(T("Bad Company", "损友", "損友"), [1006, 3008], t.finisher(0.5, 0.2), t.hits_burn_mp(0.08))
bond(T("Heaven and the Other Place", "天使与恶魔", "天使與惡魔"), [2006, 3007], t.strength_in_numbers(p.HERO_ALLIES, b.KINSHIP))
bond(T("Fellow Travellers", "同路人"), [2004, 3004], t.bonus(missOddsV=0.1), t.dodging_helps(p.Term(3004, heroes[3004]["name"]), b.RAGE))
bond(T("Sand and Sea", "沙与海", "沙與海"), [2009, 3006], t.lucky_opening_mp(1, 0.25, 1))
bond(T("Second Opinions", "各执一词", "各執一詞"), [2001, 3003], t.when_recovering(p.OWNER, b.RAGE), t.when_healed(p.OWNER, b.STEADFAST))
