"""What invitations give, and the words of shard sharing."""

from authoring import T, award, constant, table
from items import DIAMONDS, ENERGY, GOLD

for id, (friends, title, icon, awards) in enumerate([
    (1, T("Invite a friend", "邀请一位好友", "邀請一位好友"), "item/diamonds", [award(DIAMONDS, 100), award(GOLD, 10000)]),
    (3, T("Invite three friends", "邀请三位好友", "邀請三位好友"), "item/gold", [award(DIAMONDS, 300), award(ENERGY, 60)]),
    (5, T("Invite five friends", "邀请五位好友", "邀請五位好友"), "item/energy",
     [award(DIAMONDS, 500), award(GOLD, 50000), award(ENERGY, 120)]),
], start=1):
    table("config_inviteAward").add(id, title=title, maxTimes=friends, awards=awards, img=icon)

constant("chipShareDesc", T(
    "Ask your friends for shards of one piece at a time. Friends give one shard each, and you collect them "
    "when you like. Everyone may give a few shards a day.",
    "每次可以向好友索要一件装备的碎片。好友每次赠送一片，你可以随时领取。每人每天可以赠送的碎片数量有限。",
    "每次可以向好友索要一件裝備的碎片。好友每次贈送一片，你可以隨時領取。每人每天可以贈送的碎片數量有限。"))
constant("inviteFirstAward", 50)

# The shards of the finer pieces, which friends give each other.
for piece, name, icon in [
    (10002, T("Knight's Sword Shard", "骑士长剑碎片", "騎士長劍碎片"), "Equip/w_equip_weapon_202"),
    (40011, T("Knight's Helm Shard", "骑士头盔碎片", "騎士頭盔碎片"), "Equip/w_equip_hair_202"),
    (50011, T("Knight's Armour Shard", "骑士铠甲碎片", "騎士鎧甲碎片"), "Equip/w_equip_top_202"),
]:
    table("config_item").add(10000000 + piece, name=name, icon=icon, rank=3, type=6, page=2, str=name, str1=name,
                             drops="0", useDrops=0, useCount=0)
