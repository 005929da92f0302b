"""The frames over heroes' heads: the colour and lower studs tell the advance grade, the upper studs break-throughs."""

from functools import partial

from canvas import lit, star
from pieces import OUTLINE

SIZE = 88
GRADES = 16
MOST_BREAK_THROUGHS = 6
# The first grade of each quality, with its frame and the colour of its studs.
QUALITIES = [(0, "grey", "#c9cddb"), (1, "green", "#4cae45"), (3, "blue", "#3b86e0"), (6, "purple", "#9a50dc"),
             (11, "gold", "#f2a92e")]


def studs(c, count, y, color):
    for i in range(count):
        stud = star(SIZE / 2 + (i - (count - 1) / 2) * 10, y, 5, 3.5)
        c.stroke(stud, OUTLINE, 2)
        c.fill(stud, [lit(color, 0.8), color])


def frame(c, grade, break_throughs):
    first, quality, color = max(entry for entry in QUALITIES if entry[0] <= grade)
    c.picture(f"Sprites/frame_{quality}", SIZE / 2, SIZE / 2)
    studs(c, grade - first, SIZE - 6, color)
    studs(c, break_throughs, 6, "#f04848")


FRAMES = {f"Sprites/yxks_{grade}_{count}": partial(frame, grade=grade, break_throughs=count)
          for grade in range(GRADES) for count in range(MOST_BREAK_THROUGHS + 1)}

PAINTS = [(FRAMES, SIZE, SIZE)]
