"""A new player wakes by the old road."""

from authoring import T
from storytelling import PLAYER, Character, Story

EMBER = Character("ember", T("Ember", "安珀"))
ROWAN = Character("rowan", T("Rowan", "罗文", "羅文"))
WOLF = Character("senlinlang", T("Forest Wolf", "森林狼"))
WOODS = "Textures/bg_001/tuceng02"

(Story(1001, WOODS)
 .scroll(T("Three nights after the keep fell, the old road out of the Whispering Woods lay quiet again.\n\n"
           "A traveller slept in the ferns beside it, sword still in hand, dreaming of fire.",
           "要塞陷落三夜之后，低语森林外的古道重归寂静。\n\n一名旅人躺在路旁的蕨丛中，手里仍握着剑，梦里尽是火光。",
           "要塞陷落三夜之後，低語森林外的古道重歸寂靜。\n\n一名旅人躺在路旁的蕨叢中，手裡仍握著劍，夢裡盡是火光。"))
 .stage(left=EMBER, right=ROWAN)
 .say(EMBER, T("Oh, good, you're alive! You were shouting about a burning keep in your sleep.",
               "太好了，你还活着！你在梦里一直喊着什么燃烧的要塞。", "太好了，你還活著！你在夢裡一直喊著什麼燃燒的要塞。"))
 .say(ROWAN, T("The keep fell three nights ago, stranger. What do they call you?",
               "要塞三天前就陷落了，旅人。你叫什么名字？", "要塞三天前就陷落了，旅人。你叫什麼名字？"))
 .say(PLAYER, T("I'm {user_name}. I think I was meant to walk this road.",
                "我叫{user_name}。我觉得，我注定要走这条路。", "我叫{user_name}。我覺得，我註定要走這條路。"))
 .stage(left=EMBER, right=WOLF)
 .shake(WOLF)
 .say(EMBER, T("Wolves! The Hollow King has turned them wild. Can you fight?",
               "是狼群！空冠之王让它们发了狂。你能战斗吗？", "是狼群！空冠之王讓牠們發了狂。你能戰鬥嗎？"))
 .choose(T("Stand behind me.", "躲到我身后。", "躲到我身後。"), 1002, T("I'm about to find out.", "马上就知道了。", "馬上就知道了。"), 1003))

(Story(1002, WOODS)
 .stage(left=EMBER, right=WOLF)
 .say(EMBER, T("Behind you? And miss all the fun?", "躲在你身后？那多没意思！", "躲在你身後？那多沒意思！"))
 .then(1004))

(Story(1003, WOODS)
 .stage(left=EMBER, right=WOLF)
 .say(EMBER, T("That's how I learned, too. Mostly it works!", "我也是这么学会的，多半管用！", "我也是這麼學會的，多半管用！"))
 .then(1004))

(Story(1004, WOODS)
 .stage(left=ROWAN, right=WOLF)
 .say(ROWAN, T("Here they come. [f3cf7a]Weapons out![-]", "它们来了。[f3cf7a]拿起武器！[-]", "牠們來了。[f3cf7a]拿起武器！[-]")))
