"""Traits: what a buff does at some moment of a fight. Passive skills, bonds and monsters are made of them."""

from authoring import T
from phrases import Term, attribute_text, phrase


def trait(layout, english, simplified, traditional=None):
    return phrase("specialAction", layout, T(english, simplified, traditional))


def bonus(**amounts):
    return Term(amounts, attribute_text(amounts), "attId")


def shielded(share):
    return Term({"shieldV": f"{{bufferAddTo.hpMax}}*{share}"}, T("a shield of {0:.0%} of full health", "获得生命上限{0:.0%}的护盾", "獲得生命上限{0:.0%}的護盾").format(share), "attId")


# As the fight opens.
opening_gift = trait("14_{0}", "at the start every ally gains {0}", "开场时全体友方获得{0}", "開場時全體友方獲得{0}")
opening_gift_for = trait("14_2_{0}_{1}", "at the start {0} gains {1}", "开场时{0}获得{1}", "開場時{0}獲得{1}")
opening_curse = trait("77_{0}_1_{1}", "at the start {0} gets {1}", "开场时{0}获得{1}", "開場時{0}獲得{1}")
opening_mp = trait("56_{0}", "the fight starts with {0} more MP", "开场时额外获得{0}点能量", "開場時額外獲得{0}點能量")
lucky_opening_mp = trait("63_{0}_{1}_{2}", "the fight starts with {0} more MP, and a {1:.0%} chance of another {2}", "开场时额外获得{0}点能量，{1:.0%}几率再获得{2}点", "開場時額外獲得{0}點能量，{1:.0%}機率再獲得{2}點")
strength_in_numbers = trait("70_1_{0}_{1}", "starts with {1} for {0}", "开场时按{0}的数量获得{1}", "開場時按{0}的數量獲得{1}")
SKY_BORN = trait("82_0", "", "")()

# As a turn begins or ends.
turn_mp = trait("13_{0};1;{1}", "{0:.0%} chance of 1 MP each turn, up to {1} times", "每回合{0:.0%}几率获得1点能量，至多{1}次", "每回合{0:.0%}機率獲得1點能量，至多{1}次")
second_wind = trait("22_{0};{1}", "regains {1:.0%} of full health on a turn begun below {0:.0%}", "回合开始时若生命低于{0:.0%}，回复{1:.0%}的生命", "回合開始時若生命低於{0:.0%}，回復{1:.0%}的生命")
mends_shield = trait("26_{0};{1}", "mends {1:.0%} of the shield on a turn begun with under {0:.0%} of it", "回合开始时若护盾低于{0:.0%}，修复{1:.0%}", "回合開始時若護盾低於{0:.0%}，修復{1:.0%}")
every_few_turns = trait("28_{1}_{0}", "gains {1} every {0} turns", "每{0}回合获得{1}", "每{0}回合獲得{1}")
extra_turn = trait("15_{0}", "{0:.0%} chance of a second turn, never twice running", "{0:.0%}几率再次行动，不会连续触发", "{0:.0%}機率再次行動，不會連續觸發")
after_each_turn = trait("19_{0};{1}", "{0:.0%} chance of {1} after each turn", "回合结束时{0:.0%}几率获得{1}", "回合結束時{0:.0%}機率獲得{1}")
follows_up = trait("999_{0}", "{0:.0%} chance to follow an ally's basic attack with one more", "友方普通攻击后，{0:.0%}几率追击", "友方普通攻擊後，{0:.0%}機率追擊")
keeps_pace = trait("39_{0}_{1}", "{0:.0%} chance of {1:.0%} of the action bar after an ally's basic attack", "友方普通攻击后，{0:.0%}几率增加{1:.0%}行动条", "友方普通攻擊後，{0:.0%}機率增加{1:.0%}行動條")

# Paying for skills.
thrifty = trait("5_{0}", "{0:.0%} chance that a skill costs no MP", "技能有{0:.0%}几率不消耗能量", "技能有{0:.0%}機率不消耗能量")
costlier_skills = trait("50_{0}", "skills cost {0} more MP", "技能多消耗{0}点能量", "技能多消耗{0}點能量")
quicker_skills = trait("81_{0}", "cooldowns are {0} turn shorter", "技能冷却缩短{0}回合", "技能冷卻縮短{0}回合")
calls_zone = trait("68_{0}", "spending MP has a {0:.0%} chance to turn the field to this hero's element, which strengthens allies of that element", "消耗能量时有{0:.0%}几率展开本属性的领域，强化同属性友方", "消耗能量時有{0:.0%}機率展開本屬性的領域，強化同屬性友方")

# Striking.
harder_hits = trait("45_{0}", "deals {0:.0%} more damage", "伤害提高{0:.0%}", "傷害提高{0:.0%}")
stronger_basics = trait("57_1_{0}", "basic attacks are {0:.0%} stronger", "普通攻击效果提高{0:.0%}", "普通攻擊效果提高{0:.0%}")
stronger_skills = trait("57_2_{0}", "active skills are {0:.0%} stronger", "主动技能效果提高{0:.0%}", "主動技能效果提高{0:.0%}")
ambusher = trait("16_1;{0};{1}", "deals {1:.0%} more to a target above {0:.0%} health", "对生命高于{0:.0%}的目标伤害提高{1:.0%}", "對生命高於{0:.0%}的目標傷害提高{1:.0%}")
finisher = trait("16_2;{0};{1}", "deals {1:.0%} more to a target below {0:.0%} health", "对生命低于{0:.0%}的目标伤害提高{1:.0%}", "對生命低於{0:.0%}的目標傷害提高{1:.0%}")
shield_breaker = trait("71_{0}", "deals {0:.0%} more to a shielded target", "对有护盾的目标伤害提高{0:.0%}", "對有護盾的目標傷害提高{0:.0%}")
exploits = trait("66_{0};{1}_0", "deals {1:.0%} more for each {0} on the target", "目标每有一层{0}，伤害提高{1:.0%}", "目標每有一層{0}，傷害提高{1:.0%}")
next_blow = trait("67_{0}_1", "the next blow deals {0:.0%} more", "下一击伤害提高{0:.0%}", "下一擊傷害提高{0:.0%}")
FOCUSED_WRATH = trait("80_0", "the fewer the enemies, the harder each is hit", "敌人越少，伤害越高", "敵人越少，傷害越高")()
berserk = trait("6_{0}", "attack rises {0:.1%} for every 1% of health lost", "每损失1%生命，攻击提高{0:.1%}", "每損失1%生命，攻擊提高{0:.1%}")
desperate_speed = trait("78_{0}", "speed rises {0:.1%} for every 1% of health lost", "每损失1%生命，速度提高{0:.1%}", "每損失1%生命，速度提高{0:.1%}")
momentum = trait("30_{0}", "attack rises {0:.0%} with each new target of a flurry", "连击每转换一次目标，攻击提高{0:.0%}", "連擊每轉換一次目標，攻擊提高{0:.0%}")
trophies = trait("33_{0}", "attack rises {0:.0%} with each enemy felled", "每击倒一名敌人，攻击提高{0:.0%}", "每擊倒一名敵人，攻擊提高{0:.0%}")
runs_down = trait("46_{0}_-{1}_0", "a target below {0:.0%} health has {1:.0%} less dodge", "生命低于{0:.0%}的目标闪避降低{1:.0%}", "生命低於{0:.0%}的目標閃避降低{1:.0%}")
cleaves = trait("64_{0}_{1}", "{1} other enemies take {0:.0%} of each blow", "每次攻击对另外{1}名敌人造成{0:.0%}的伤害", "每次攻擊對另外{1}名敵人造成{0:.0%}的傷害")
hits_give_mp = trait("20_{0};1", "a hit has a {0:.0%} chance to give 1 MP", "命中时{0:.0%}几率获得1点能量", "命中時{0:.0%}機率獲得1點能量")
hits_burn_mp = trait("27_{0};1", "a hit has a {0:.0%} chance to cost the enemy 1 MP", "命中时{0:.0%}几率使敌方失去1点能量", "命中時{0:.0%}機率使敵方失去1點能量")
hits_grant = trait("36_1;{1}_{0}", "a hit has a {0:.0%} chance to grant {1}", "命中时{0:.0%}几率使自身获得{1}", "命中時{0:.0%}機率使自身獲得{1}")
hits_inflict = trait("36_2;{1}_{0}", "a hit has a {0:.0%} chance to inflict {1}", "命中时{0:.0%}几率附加{1}", "命中時{0:.0%}機率附加{1}")
basics_inflict = trait("58_1_{1}_{0}", "basic attacks have a {0:.0%} chance to inflict {1}", "普通攻击有{0:.0%}几率附加{1}", "普通攻擊有{0:.0%}機率附加{1}")
hurried_by = trait("43_{0}_1_{1}", "hitting a target with {0} gives {1:.0%} of the action bar", "命中带有{0}的目标时，增加{1:.0%}行动条", "命中帶有{0}的目標時，增加{1:.0%}行動條")
compounds = trait("3_{0};{1}", "inflicting {0} also inflicts {1}", "附加{0}时同时附加{1}", "附加{0}時同時附加{1}")
DROPS_BOONS = trait("51_1_0", "each blow hands one boon to its target", "每次攻击都会把一个增益送给目标", "每次攻擊都會把一個增益送給目標")()

# Critical hits.
executes = trait("12_{0}", "always critical on a target below {0:.0%} health", "对生命低于{0:.0%}的目标必定暴击", "對生命低於{0:.0%}的目標必定暴擊")
cornered = trait("29_{0}", "always critical while below {0:.0%} health", "自身生命低于{0:.0%}时必定暴击", "自身生命低於{0:.0%}時必定暴擊")
preys_on = trait("32_{0}", "always critical on a target with {0}", "对带有{0}的目标必定暴击", "對帶有{0}的目標必定暴擊")
cruel_to = trait("17_{0};{1}", "critical hits deal {1:.0%} more to a target with {0}", "对带有{0}的目标暴击伤害提高{1:.0%}", "對帶有{0}的目標暴擊傷害提高{1:.0%}")
lucky_criticals = trait("21_{0};{1}", "a critical hit has a {0:.0%} chance to deal {1:.0%} more", "暴击时{0:.0%}几率使伤害再提高{1:.0%}", "暴擊時{0:.0%}機率使傷害再提高{1:.0%}")
criticals_drain = trait("2_{0}", "critical hits heal by {0:.0%} of their damage", "暴击时回复伤害量{0:.0%}的生命", "暴擊時回復傷害量{0:.0%}的生命")
keen_with_mp = trait("75_1_criOddsR_{0}_2", "each MP in store makes critical hits {0:.0%} likelier", "己方每有1点能量，暴击率提升原值的{0:.0%}", "己方每有1點能量，暴擊率提升原值的{0:.0%}")

# Felling an enemy.
kills_give_mp = trait("9_{0}", "a kill gives {0} MP", "击倒敌人获得{0}点能量", "擊倒敵人獲得{0}點能量")
kills_give_loot = trait("65_1_{0}_1", "a kill gives 1 MP, with a {0:.0%} chance of another", "击倒敌人获得1点能量，{0:.0%}几率再获得1点", "擊倒敵人獲得1點能量，{0:.0%}機率再獲得1點")
kills_heal = trait("10_{0}", "a kill restores {0:.0%} of full health", "击倒敌人回复{0:.0%}的生命", "擊倒敵人回復{0:.0%}的生命")
kills_explode = trait("18_{0}", "a killing blow deals {0:.0%} of its damage to the other enemies", "击倒敌人时，其他敌人受到该伤害的{0:.0%}", "擊倒敵人時，其他敵人受到該傷害的{0:.0%}")
kills_give_turn = trait("24_{0}", "a kill has a {0:.0%} chance to give another turn", "击倒敌人后{0:.0%}几率再次行动", "擊倒敵人後{0:.0%}機率再次行動")
kills_grant = trait("44_{0}_{1}", "after a kill {0} gets {1}", "击倒敌人后{0}获得{1}", "擊倒敵人後{0}獲得{1}")

# Being struck.
parries = trait("61_{0}_{1}", "{0:.0%} chance to take {1:.0%} less from a blow", "{0:.0%}几率使受到的伤害降低{1:.0%}", "{0:.0%}機率使受到的傷害降低{1:.0%}")
reflects = trait("997_{0};{1}", "{0:.0%} chance to return {1:.0%} of a blow", "{0:.0%}几率反弹{1:.0%}的伤害", "{0:.0%}機率反彈{1:.0%}的傷害")
counters = trait("76_{0}", "{0:.0%} chance to strike back", "受击时{0:.0%}几率反击", "受擊時{0:.0%}機率反擊")
RIPOSTES = trait("79_0", "strikes back at the next attacker", "反击下一名攻击者", "反擊下一名攻擊者")()
spiked = trait("42_{1}_{0}_-1_{2}", "{0:.0%} chance to deal {1:.0%} of attack to a melee attacker", "{0:.0%}几率对近战攻击者造成{1:.0%}攻击的伤害", "{0:.0%}機率對近戰攻擊者造成{1:.0%}攻擊的傷害")
when_struck = trait("23_{0}_{2}_{1}", "when struck, {0:.0%} chance that {1} gets {2}", "受击时{0:.0%}几率使{1}获得{2}", "受擊時{0:.0%}機率使{1}獲得{2}")
resists_those_with = trait("31_{0};{1}", "takes {1:.0%} less from an attacker with {0}", "受到带有{0}的敌人的伤害降低{1:.0%}", "受到帶有{0}的敵人的傷害降低{1:.0%}")
safety_in_numbers = trait("52_2_{0}_{1}", "takes {1:.0%} less damage for {0}", "按{0}的数量，各减少{1:.0%}受到的伤害", "按{0}的數量，各減少{1:.0%}受到的傷害")
absorbs_basics = trait("72_{0}", "regains {0:.0%} of full health when hit by a basic attack", "受到普通攻击时回复{0:.0%}的生命", "受到普通攻擊時回復{0:.0%}的生命")
hardened_by_criticals = trait("11_{0}", "a critical hit taken mends {0:.0%} of the shield", "受到暴击后修复{0:.0%}的护盾", "受到暴擊後修復{0:.0%}的護盾")
spurred_by_blocks = trait("60_{0}", "{0:.0%} chance to act at once when the shield takes a blow", "护盾挡下攻击时{0:.0%}几率立即行动", "護盾擋下攻擊時{0:.0%}機率立即行動")
open_to_skill = trait("41_0_{0}_{1}", "takes {1:.0%} more from the marker's basic attacks", "受到标记者普通攻击的伤害提高{1:.0%}", "受到標記者普通攻擊的傷害提高{1:.0%}")
festers = trait("55_{0}", "takes {0:.0%} more from burns, poison and bleeding", "受到的持续伤害提高{0:.0%}", "受到的持續傷害提高{0:.0%}")
when_ally_falters = trait("53_{0}_{1}_{2}", "when an ally drops below {0:.0%} health, {1} gains {2}", "友方生命降至{0:.0%}以下时，{1}获得{2}", "友方生命降至{0:.0%}以下時，{1}獲得{2}")

# Sharing blows.
covers_allies = trait("34_{0}", "takes {0:.0%} of every blow aimed at an ally", "为友方分担{0:.0%}的伤害", "為友方分擔{0:.0%}的傷害")
guarded = trait("40_{0}", "the giver takes {0:.0%} of every blow", "施加者分担{0:.0%}的伤害", "施加者分擔{0:.0%}的傷害")
SHARES_BLOWS = trait("37_0", "blows are shared among all allies", "受到的伤害由全体友方均摊", "受到的傷害由全體友方均攤")()
TURNS_ON_ALLIES = trait("35_0", "attacks its own side", "攻击己方", "攻擊己方")()

# Dodging.
dodging_grants = trait("1_{0}", "dodging grants {0}", "闪避后获得{0}", "閃避後獲得{0}")
dodging_helps = trait("1_{1}_5_{0}", "dodging grants {0} {1}", "闪避后{0}获得{1}", "閃避後{0}獲得{1}")
dodging_hastens = trait("49_1_{0}", "dodging gives {0:.0%} of the action bar", "闪避后增加{0:.0%}行动条", "閃避後增加{0:.0%}行動條")
dodging_heals = trait("59_{0}", "dodging restores {0:.0%} of full health", "闪避后回复{0:.0%}的生命", "閃避後回復{0:.0%}的生命")
elusive = trait("48_{0}_{1}", "dodge rises {0:.1%} for every 1% of health lost, up to {1:.0%}", "每损失1%生命，闪避提高{0:.1%}，至多{1:.0%}", "每損失1%生命，閃避提高{0:.1%}，至多{1:.0%}")

# Healing.
when_healed = trait("47_{0}_{1}", "when healed by a skill, {0} gains {1}", "受到技能治疗时，{0}获得{1}", "受到技能治療時，{0}獲得{1}")
when_recovering = trait("54_{0}_{1}", "whenever health returns, {0} gains {1}", "回复生命时，{0}获得{1}", "回復生命時，{0}獲得{1}")

# Falling.
cheats_death = trait("7_{0}", "{0:.0%} chance to survive a killing blow", "{0:.0%}几率在致命一击下存活", "{0:.0%}機率在致命一擊下存活")
sturdy = trait("25_{0}", "cannot be felled in one blow from above {0:.0%} health", "生命高于{0:.0%}时不会被一击击倒", "生命高於{0:.0%}時不會被一擊擊倒")
avenges = trait("62_{0}", "gains {0} when an ally falls", "友方倒下时获得{0}", "友方倒下時獲得{0}")
last_gift = trait("73_2_{0}_{1}", "on falling, {0} gains {1}", "倒下时{0}获得{1}", "倒下時{0}獲得{1}")
last_curse = trait("73_4_1_{0}", "on falling, every enemy gets {0}", "倒下时全体敌方获得{0}", "倒下時全體敵方獲得{0}")
falling_burns_mp = trait("74_2_-{0}", "on falling, costs the enemy {0} MP", "倒下时敌方失去{0}点能量", "倒下時敵方失去{0}點能量")
OUTLIVES_ITS_HOST = trait("38_0", "moves to the weakest ally on death", "宿主倒下时转移给其最虚弱的同伴", "宿主倒下時轉移給其最虛弱的同伴")()
arms_the_summoned = trait("69_{0}", "whoever is summoned to this side gains {0}", "被召唤的友方获得{0}", "被召喚的友方獲得{0}")
