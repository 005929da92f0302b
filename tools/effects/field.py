"""Effects that belong to the field: entrances and exits, the turn marker, the close-up and the zones."""

from effect import Animation, steady
from particles import CHAOS, HOLY, ICE, PLAIN, Palette

NIGHT = Palette("night", "#ffffff", "#9a8cf0", "#17123a", "spark")
SCREEN = 568 + 320j


def turn_marker():
    effect = Animation("ani", 1.2, ICE, loops=True)
    effect.keep("ring", size=0.85, flat=True, waves=(("s0.04", 0),))
    effect.add("ring", size=(0.85, 1.25), flat=True, fade=(0.1, 0.8))
    effect.drift("spark", 4, 0.8, 75 + 12j, 80j, size=0.6)
    return effect


def block():
    effect = Animation("ani", 0.35, ICE)
    effect.add("dome", at=-25j, size=(2.0, 2.5), fade=(0.1, 0.7))
    effect.add("ring", at=85, size=(0.2, 0.65), wide=0.4)
    effect.spray("spark", 5, 0, 0.35, 90, 85, (-80, 80))
    return effect


def entrance_and_exit():
    """The pillar of light or the soul."""
    show = Animation("show_e_all", 0.7, HOLY)
    show.add("beam", 0, 0.55, at=-15j, wide=(2.2, 0.3), tall=1.7, stands=True)
    show.add("glow", 0.05, 0.4, at=110j, size=(2, 3.6), alpha=0.8)
    show.drift("spark", 8, 0.4, 75 + 70j, 110j, start=0.08, over=0.2, origin=100j)
    dead = Animation("dead_e_all", 1.0, PLAIN)
    dead.spray("puff", 7, 0, 0.6, 90, 45j, (-10, 190), size=1.5)
    dead.add("wisp", 0.1, palette=ICE, at=(60j, 290j), size=(1.5, 0.9), turn=180, alpha=0.85, waves=(("x14", 0),))
    return [show, dead]


def entrance_and_exit_ground():
    show = Animation("show_e_all", 0.7, HOLY)
    show.add("sigil", size=(0.5, 1.2), turn=(0, 90), flat=True)
    show.add("ring", 0.1, 0.45, size=(0.5, 1.7), flat=True)
    dead = Animation("dead_e_all", 0.6, CHAOS)
    dead.add("haze", size=(1.5, 3), flat=True)
    dead.add("ring", size=(0.3, 1.4), flat=True)
    return [show, dead]


def close_up():
    """A dark backdrop with speed lines. The fight shows it at twice its size."""
    effect = Animation("play", 0.5, NIGHT, loops=True)
    effect.keep("veil", wide=7.2, tall=4.4)
    effect.keep("glow", at=-30j, wide=4.6, tall=2.2, alpha=0.4)
    for index in range(22):
        height = ((index * 0.618) % 1 * 2 - 1) * 135j
        effect.add("streak", 0.5 * index / 22, 0.36, at=(340 + height, -340 + height), turn=180,
                   wide=effect.vary(1, 2.2), tall=effect.vary(0.12, 0.3),
                   alpha=effect.vary(0.35, 0.85), fade=(0.1, 0.1), pace=steady)
    return effect


def zone(palette):
    """Weather over the whole field."""
    effect = Animation("ani", 4.0, palette, loops=True)
    effect.keep("haze", at=-330j, wide=17, tall=4.5, alpha=0.5, waves=(("a0.1", 0),))
    travel = {"flame": 40 + 260j, "wisp": -30 + 200j, "zigzag": 10j}.get(palette.mote, -130 - 240j)
    life = 0.35 if palette.mote == "zigzag" else 2.6
    effect.drift(palette.mote, 26, life, SCREEN, travel, origin=-travel / 2, size=0.6,
                 spin=30 if travel.imag > 0 else 240, alpha=0.8)
    effect.drift("spark", 12, 1.2, SCREEN, travel / 4, size=0.45)
    return effect


FIXTURES = {"tishi": turn_marker(), "hit_204": block(), "ty_e_all": entrance_and_exit(),
            "ty_e_all_1": entrance_and_exit_ground(), "liuxian": close_up()}
