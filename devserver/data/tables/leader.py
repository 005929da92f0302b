"""What the main character's panel reads besides the main character itself."""

from authoring import T, constant, table

# Heroes and the main character advance alike, and share the words that explain it; whichever source says them first
# says them for both.
if "advanceTips" not in table("config_base"):
    constant("advanceTips", T(
        "Each grade asks for five items. Each one set in adds its attributes at once; with all five in, you advance "
        "and the next five are shown.",
        "每一阶需要五件材料。每镶入一件立即获得对应属性；五件齐全后即可进阶，并显示下一阶的材料。",
        "每一階需要五件材料。每鑲入一件立即獲得對應屬性；五件齊全後即可進階，並顯示下一階的材料。"))
