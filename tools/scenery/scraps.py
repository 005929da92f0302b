"""The scraps that are fed to a piece of one body part: a whetstone in the part's colour, starrier by grade."""

import trinkets
from wares import SIZE

PARTS = {"hair": "#b88a5a", "top": "#6aa86e", "low": "#8a7ac0", "weapon": "#c06a5a"}
GRADE_STARS = (0, 1, 3)

ICONS = {f"Icons/equip/scraps_{part}_{grade}": lambda c, color=color, stars=stars: trinkets.whetstone(c, color, stars)
         for part, color in PARTS.items() for grade, stars in enumerate(GRADE_STARS)}

PAINTS = [(ICONS, SIZE, SIZE)]
