"""The icons of the workshop's, the temple's, the forge's and re-rolling's own things: universal shards and books and
the essences they are made of, relics, plans and re-roll stones. Each family shares one drawing and differs in colour and mark."""

from functools import partial

from canvas import shaded
from pieces import GOLD, OUTLINE, WHITE, Ink, box, circle, spikes
from provisions import book, seal, sheet
from trinkets import crystal, whetstone

SIZE = 72
# By kind: warrior, mage, ranger, guardian, mystic.
KIND_COLORS = ["#e85a4a", "#5a8cf0", "#5cc04a", "#e8b040", "#b060f0"]
# The rank shows in the light of the stone and in the pips on the book.
RANK_LIGHTS = {2: "#ffffff", 3: "#fff3c4", 4: "#ffe08a"}


def pips(i, count, y):
    for k in range(count):
        i.body(circle(36 + (k - (count - 1) / 2) * 9, y, 3.4, corners=12), GOLD, line=1.2)


def universal_shard(i, rank, kind):
    color = KIND_COLORS[kind - 1]
    crystal(i, color, RANK_LIGHTS[rank], shaded(color, 0.45))
    pips(i, rank - 1, 62)


def universal_book(i, rank, kind):
    color = KIND_COLORS[kind - 1]
    book(i, color, lambda c: c.body(circle(0, 0, 7 + rank, corners=20), RANK_LIGHTS[rank], line=1.4))
    pips(i, rank - 1, 62)


def shard_essence(i):
    """A five-sided crystal, cut like the workshop's own mark of it, so that the counter and the item look alike."""
    i.glow(36, 38, 32, "#b060f0", 0.8)
    outline = [(36, 7), (56, 27), (49, 65), (23, 65), (16, 27)]
    i.body(outline, "#b060f0", outline=None)
    i.flat([(36, 7), (56, 27), (16, 27)], "#f6d8ff", 0.6)
    i.thread([(36, 7), (36, 65)], "#5a2a96", 1.4)
    i.thread([(16, 27), (56, 27)], "#5a2a96", 1.4)
    i.thread(outline + outline[:1], OUTLINE, 2.2)
    i.sparkle(27, 17, 4.5)
    i.sparkle(58, 52, 3.4)


def book_essence(i):
    i.glow(36, 36, 32, "#5ab0ff", 0.7)
    book(i, "#3a8ce8", lambda c: c.body(spikes(0, 0, 11, 4.6, 5), "#fff3c4", line=1.4))


def relic(i, color):
    with i.at(36, 36):
        seal(i, color, lambda c: c.body(circle(0, 0, 4, corners=12), WHITE, line=1))


def plan(i, color):
    with i.at(36, 36, 1, -8):
        sheet(i, 44, 52, lines=5)
        i.body(box(10, 14, 14, 14, 2, corners=3), color, line=1.4)


def stone(i, color, grade):
    whetstone(i, color, grade)


def glowing(i, color):
    i.glow(36, 36, 30, color, 0.8)
    with i.at(36, 36):
        i.body(circle(0, 0, 14, corners=28), color)
        i.flat(circle(-4, -4, 4, 2, corners=12), WHITE, 0.85)


DRAWINGS = {f"craft_shard_{rank}_{kind}": partial(universal_shard, rank=rank, kind=kind)
            for rank in (2, 3, 4) for kind in range(1, 6)}
DRAWINGS |= {f"craft_book_{rank}_{kind}": partial(universal_book, rank=rank, kind=kind)
             for rank in (2, 3, 4) for kind in range(1, 6)}
DRAWINGS |= {"craft_shard_essence": shard_essence, "craft_book_essence": book_essence}
DRAWINGS |= {f"craft_relic_{n + 1}": partial(relic, color=color)
             for n, color in enumerate(["#e85a4a", "#5a8cf0", "#5cc04a", "#b060f0"])}
DRAWINGS |= {"craft_incense": partial(glowing, color="#f0a860"), "craft_talisman": partial(glowing, color="#60d0c0"),
             "craft_crest": partial(relic, color="#ffd060"), "craft_sigil": partial(relic, color="#c0c8e0")}
DRAWINGS |= {f"craft_plan_{part}": partial(plan, color=color)
             for part, color in [("hair", "#b88a5a"), ("top", "#6aa86e"), ("low", "#8a7ac0"), ("weapon", "#c06a5a")]}
STONES = ["reroll_stone", "base_stone", "random_stone", "reroll_dust", "reroll_oil", "reroll_flux", "base_seal",
          "lock_pin", "universal_stone", "reroll_ash", "inherit_seal"]
STONE_COLORS = ["#8ab4f0", "#f0c060", "#b080f0", "#a0a0b0", "#60c0a0", "#f08060", "#e8d070", "#c0c0d0", "#f070c0",
                "#909090", "#ffd860"]
DRAWINGS |= {f"craft_{name}": partial(stone, color=color, grade=n % 3)
             for n, (name, color) in enumerate(zip(STONES, STONE_COLORS))}


def item(c, draw):
    draw(Ink(c, 2.2))


PAINTS = [({f"Icons/item/{name}": partial(item, draw=draw) for name, draw in DRAWINGS.items()}, SIZE, SIZE)]
