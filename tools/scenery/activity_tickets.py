"""The tickets of the timed events: the wheel's token and the treasure map of the first hunt. Each is a stub of card with a notch on either side, in its event's colour, and the event's mark on its face."""

import math

from canvas import lit, shaded
from pieces import GOLD, GOLD_INK, WHITE, Ink, box, circle

SIZE = 72


def stub(i, color):
    """A ticket turned a little, with the notches of its tear-off edge."""
    body = box(0, 0, 52, 36, 5)
    i.body(body, color, gloss=True)
    for x in (-26, 26):
        i.flat(circle(x, 0, 5), shaded(color, 0.45))
    i.flat(box(0, 0, 40, 26, 3), lit(color, 0.25), 0.55)


def wheel(i):
    i.body(circle(0, 0, 12), GOLD, outline=GOLD_INK)
    for spoke in range(6):
        turn = math.radians(spoke * 60)
        i.thread([(0, 0), (11 * math.sin(turn), -11 * math.cos(turn))], GOLD_INK, 1.6)
    i.body(circle(0, 0, 3.5), "#e04a3a")


def pick(i):
    i.line([(-10, 11), (9, -8)], "#8a5a32", 3.4)
    i.body([(-2, -14), (14, -12), (18, 0), (12, -6), (4, -9)], "#c0c8d8", gloss=True)


def ticket(c, color, mark):
    i = Ink(c, 2.2)
    with i.at(SIZE / 2, SIZE / 2, 1.0, turn=-12):
        stub(i, color)
        mark(i)
    i.sparkle(58, 16, 4.5)


TICKETS = {
    "Icons/item/wheel_token": lambda c: ticket(c, "#c84a8a", wheel),
    "Icons/item/hunt_map": lambda c: ticket(c, "#3a8ac8", pick),
}

PAINTS = [(TICKETS, SIZE, SIZE)]
