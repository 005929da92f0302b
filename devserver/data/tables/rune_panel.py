"""What the rune panel says and charges."""

from authoring import T, constant

constant("runesDesc1", T(
    "Each hero and the main character have six rune slots, and a rune fits only the slot of its number. "
    "Runes of one set worn together give the set's bonus: two or four of them, as the set says. "
    "Taking a rune off costs gold, more for more stars.",
    "主角和每位英雄都有六个符文槽，符文只能装备在与其编号相同的槽位。"
    "同一套装的符文一起装备可获得套装效果，需要两件或四件，以套装说明为准。卸下符文需要消耗金币，星级越高消耗越多。",
    "主角和每位英雄都有六個符文槽，符文只能裝備在與其編號相同的槽位。"
    "同一套裝的符文一起裝備可獲得套裝效果，需要兩件或四件，以套裝說明為準。卸下符文需要消耗金幣，星級越高消耗越多。"))
constant("runesDesc2", T(
    "Divination turns gold into runes. Each rank that lights up gives better runes.",
    "占卜可用金币换取符文，点亮的等级越高，符文越好。",
    "占卜可用金幣換取符文，點亮的等級越高，符文越好。"))
constant("runesDesc3", T(
    "Strengthening raises a rune's level; a roll may fail and costs its gold all the same.",
    "强化可提升符文等级，强化可能失败，失败同样消耗金币。",
    "強化可提升符文等級，強化可能失敗，失敗同樣消耗金幣。"))
# By the rune's stars, from one to six.
constant("runesUnloadCost", "100,200,500,1000,2000,5000")
