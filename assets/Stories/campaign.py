"""The road to the Hollow King. A story has the id of its stage, with a 1 for before the fight or a 2 for after it."""

from authoring import T
from storytelling import PLAYER, Character, Story

EMBER = Character("ember", T("Ember", "安珀"))
ROWAN = Character("rowan", T("Rowan", "罗文", "羅文"))
KAIDA = Character("kaida", T("Kaida", "凯妲", "凱妲"))
FENN = Character("fenn", T("Fenn", "芬恩"))
LIORA = Character("liora", T("Liora", "莉奥拉", "莉奧拉"))
ZAHIR = Character("zahir", T("Zahir", "扎希尔", "扎希爾"))
ALDRIC = Character("aldric", T("Aldric", "奥德里克", "奧德里克"))
PACK_LEADER = Character("senlinlang", T("Pack Leader", "头狼", "頭狼"))
TREANT = Character("treant", T("Elder Treant", "远古树人", "遠古樹人"))
DRAKE = Character("drake", T("Cinder Drake", "烬火幼龙", "燼火幼龍"))
KING = Character("yase2", T("The Hollow King", "空冠之王"))
WOODS, DUNES, PEAKS = (f"Textures/bg_00{number}/tuceng02" for number in (1, 2, 3))


def joins(*heroes):
    names = heroes[0].name if len(heroes) == 1 else T("{0} and {1}", "{0}与{1}", "{0}與{1}").format(*(hero.name for hero in heroes))
    return Character("", ""), T("[f3cf7a]{0} joined your party![-]", "[f3cf7a]{0}加入了队伍！[-]", "[f3cf7a]{0}加入了隊伍！[-]").format(names)


(Story(10112, WOODS)
 .stage(left=KAIDA, right=FENN)
 .say(KAIDA, T("That was my wolf! I chased it for three valleys. You owe me a fight.",
               "那是我的猎物！我追了它三座山谷，你欠我一场架。", "那是我的獵物！我追了牠三座山谷，你欠我一場架。"))
 .say(FENN, T("She means that we would be glad to come along. The forest is ill, and I want to know why.",
              "她的意思是，我们很乐意同行。森林病了，我想知道原因。", "她的意思是，我們很樂意同行。森林病了，我想知道原因。"))
 .say(*joins(KAIDA, FENN)))

(Story(10141, WOODS)
 .stage(left=FENN, right=PACK_LEADER)
 .shake(PACK_LEADER)
 .say(FENN, T("I knew this one as a cub. Bring him down gently, if you can.",
              "它还是幼崽时我就认识它了。可以的话，下手轻些。", "牠還是幼崽時我就認識牠了。可以的話，下手輕些。")))

(Story(10222, WOODS)
 .stage(left=EMBER, right=KAIDA)
 .say(EMBER, T("There you are! Rowan went on to the dunes, and I've run out of things to burn.",
               "可找到你们了！罗文先去了沙丘，而我已经没东西可烧了。", "可找到你們了！羅文先去了沙丘，而我已經沒東西可燒了。"))
 .say(KAIDA, T("I like her.", "我喜欢她。", "我喜歡她。"))
 .say(*joins(EMBER)))

(Story(10301, WOODS)
 .stage(left=FENN, right=TREANT)
 .say(TREANT, T("A crown... in my roots... It whispers, and I cannot sleep.", "王冠……缠在我的根里……它低语不休，我无法安眠。", "王冠……纏在我的根裡……它低語不休，我無法安眠。"))
 .shake(TREANT)
 .say(PLAYER, T("Hold still, old one. We'll cut it out.", "别动，老人家。我们帮你把它挖出来。", "別動，老人家。我們幫你把它挖出來。")))

(Story(10302, WOODS)
 .stage(left=LIORA, right=FENN)
 .say(FENN, T("A splinter of the Hollow Crown. Listen: the birds are back.", "是空冠的碎片。听，鸟儿回来了。", "是空冠的碎片。聽，鳥兒回來了。"))
 .say(LIORA, T("And not one bandage among you! Another splinter fell in the dunes. You are not going without me.",
               "你们竟连一条绷带都没带！另一块碎片落在沙丘，休想丢下我。", "你們竟連一條繃帶都沒帶！另一塊碎片落在沙丘，休想丟下我。"))
 .say(*joins(LIORA)))

(Story(10311, DUNES)
 .stage(left=EMBER, right=LIORA)
 .say(EMBER, T("Sand, smoke and a smell of sulphur. It's just like school.", "黄沙、浓烟，还有硫磺味。跟学院里一模一样。", "黃沙、濃煙，還有硫磺味。跟學院裡一模一樣。"))
 .say(LIORA, T("Raiders ahead. Hats on, everybody.", "前面有劫掠者。大家把帽子戴好。", "前面有劫掠者。大家把帽子戴好。")))

(Story(10422, DUNES)
 .stage(left=ROWAN, right=EMBER)
 .say(ROWAN, T("Three days at the bottom of a well. I was guarding it, you understand.", "我在井底待了三天。你们要明白，我是在守卫它。", "我在井底待了三天。你們要明白，我是在守衛它。"))
 .say(*joins(ROWAN)))

(Story(10541, DUNES)
 .stage(left=KAIDA, right=DRAKE)
 .shake(DRAKE)
 .say(KAIDA, T("They fed the splinter to a hatchling! Spit it out, little cousin.", "他们竟把碎片喂给了幼龙！快吐出来，小表弟。", "他們竟把碎片餵給了幼龍！快吐出來，小表弟。")))

(Story(10542, DUNES)
 .stage(left=ZAHIR, right=KAIDA)
 .say(ZAHIR, T("You have given my kingdom back its nights. The rest of that crown sits in the peaks, and so does its king.",
               "你们让我的王国重获安宁。王冠余下的部分在雪峰之上，它的主人也在。", "你們讓我的王國重獲安寧。王冠餘下的部分在雪峰之上，它的主人也在。"))
 .say(*joins(ZAHIR)))

(Story(10551, PEAKS)
 .stage(left=ROWAN, right=FENN)
 .say(FENN, T("Spring won't follow me up here. It's waiting at the last bend.", "春天不肯跟我上来，它在上一个弯道等着。", "春天不肯跟我上來，它在上一個彎道等著。"))
 .say(ROWAN, T("Then let's not keep it long.", "那就别让它久等。", "那就別讓它久等。")))

(Story(10821, PEAKS)
 .stage(left=ALDRIC, right=KING)
 .say(ALDRIC, T("Brother, take it off. There is nothing left under it.", "兄长，摘下它吧。王冠之下已经什么都不剩了。", "兄長，摘下它吧。王冠之下已經什麼都不剩了。"))
 .shake(KING)
 .say(KING, T("Kneel.", "跪下。"))
 .say(PLAYER, T("We've walked too far for that.", "我们走了这么远，可不是来下跪的。", "我們走了這麼遠，可不是來下跪的。")))

(Story(10822, PEAKS)
 .stage(left=ALDRIC, right=FENN)
 .say(ALDRIC, T("He is at rest. Velmora owes you its morning, {user_name}.", "他安息了。{user_name}，是你为维尔莫拉带来了黎明。", "他安息了。{user_name}，是你為維爾莫拉帶來了黎明。"))
 .say(FENN, T("Look behind you. A snowdrop.", "看你身后，一朵雪花莲。", "看你身後，一朵雪花蓮。"))
 .say(*joins(ALDRIC)))
