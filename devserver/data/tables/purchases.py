"""What the store sells for money: the diamond tiers and the prices of the cards, the fund and the limited packs.

A tier's `money` is its price in US dollars, and no two prices are alike, since an order names its price and the
store's product is found by it. Row 7 is the one-time offer, sold once per player. `rmb2xb` turns a price without a
tier into diamonds.
"""

from authoring import T, constant, table
from items import DIAMONDS

ONE_TIME_OFFER = 7
OFFER = T("{0} diamonds#Doubled the first time", "{0}钻石#首充双倍", "{0}鑽石#首儲雙倍")
ONE_TIME = T("{0} diamonds#Once only", "{0}钻石#限购一次", "{0}鑽石#限購一次")

for id, (diamonds, money, recommend) in enumerate([(120, 1.99, 0), (300, 4.99, 0), (680, 9.99, 1), (1480, 19.99, 0),
                                                   (3880, 49.99, 1), (8080, 99.99, 0), (100, 0.99, 1)], start=1):
    table("config_recharge").add(id, rmb=diamonds, money=money, first_rmb=diamonds, second_rmb=diamonds // 10,
                                 recommend=recommend,
                                 desc=(ONE_TIME if id == ONE_TIME_OFFER else OFFER).format(diamonds),
                                 icon=table("config_item")[DIAMONDS]["icon"], pay_sku=f"item{id}")

constant("rmb2xb", "60")
constant("yuekaPrice", "4.99")
constant("foreverYueKaPrice", "29.99")
constant("chengZhangJiJinPrice", "9.99,1000")
constant("monthCard", T("[ffd27a]300[-] diamonds at once, then 100 a day for 30 days#Monthly card",
                        "立得[ffd27a]300[-]钻石，之后30天每日100钻石#月卡", "立得[ffd27a]300[-]鑽石，之後30天每日100鑽石#月卡"))
