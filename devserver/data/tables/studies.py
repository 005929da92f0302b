"""The books that skills are studied from, and what the pickers say about them."""
from authoring import T, constant
from items import item

UNIVERSAL_BOOK = item(162, "item/universal_tome", 5, T("Universal Tome", "万能技能书", "萬能技能書"),
                      T("Stands in for any skill book.", "可代替任意技能书。", "可代替任意技能書。"))
PRIMER = item(163, "item/heros_primer", 3, T("Hero's Primer", "英雄入门书", "英雄入門書"),
              T("Raises a skill of any hero.", "可提升任意英雄的技能。", "可提升任意英雄的技能。"))

constant("normalCompose", {"skillbook": {f"{rank}_{element}": {"produceId": PRIMER}
                                         for rank in range(2, 7) for element in range(1, 7)}})
constant("skillUpDesc", T("Choose a book. It raises one skill by a level.",
                          "选择一本技能书，使一项技能提升一级。", "選擇一本技能書，使一項技能提升一級。"))
constant("changeAtkType", T("Choose the element of your main character's attacks.",
                            "选择主角攻击的属性。", "選擇主角攻擊的屬性。"))
