"""The effects of skills, each in every element.

A hit is centred on the target's chest and travels to the right. A cast, burst or strike stands at a fighter's feet,
and the enemy is to its right. A strike or an area effect lands `IMPACT` after it starts.
"""

from effect import Animation, heading, quickening, slowing, steady
from particles import CHAOS, FIRE, HOLY, ICE, LIFE, PHYSICAL, PLAIN, THUNDER

IMPACT = 0.3
CHEST = 90j
# Where the blows of an area effect come down, from back to front, around the middle of a side.
FIELD = (-115 + 85j, 110 + 80j, 5 + 10j, 125 - 85j, -120 - 90j)


def flash(effect, at, start=0, size=1):
    effect.add("haze", start, 0.35, at=at, size=(1.4 * size, 2.4 * size), alpha=0.7)
    effect.add("glow", start, 0.3, at=at, size=(1.6 * size, 2.8 * size))
    effect.add("burst", start, 0.24, at=at, size=(0.3 * size, 0.85 * size), turn=effect.vary(0, 90))


def debris(effect, at, start=0, count=7, reach=130, **options):
    mote = effect.palette.mote
    fall = {"flame": -50, "wisp": -40, "zigzag": 0}.get(mote, 50)
    effect.spray(mote, count, start, 0.5, reach, at, fall=fall, points=90 if mote in ("crystal", "zigzag") else None,
                 **options)


def hit(palette):
    effect = Animation("ani", 0.5, palette)
    flash(effect, 0j)
    effect.add("ring", 0, 0.3, size=(0.2, 0.95))
    effect.spray("streak", 6, 0, 0.25, 130, points=0, size=0.7)
    debris(effect, 0j)
    return effect


def slash(palette):
    effect = Animation("ani", 0.5, palette)
    flash(effect, 0j, 0.03, 0.7)
    effect.add("slash", 0, 0.3, at=(-55 + 30j, -5 - 5j), size=(0.75, 1.2), turn=(25, -35), wide=(1, 0.8))
    effect.add("streak", 0.03, 0.22, at=(-30 + 30j, 10 - 10j), wide=(1, 3), tall=(1.6, 0.5), turn=-42)
    debris(effect, 0j, 0.03, 6, angles=(-70, 80))
    return effect


def thrust(palette):
    effect = Animation("ani", 0.5, palette)
    flash(effect, 0j, 0.02, 0.7)
    for index in range(3):
        effect.add("ring", 0.04 * index, 0.28, at=(0j, 20 + 45 * index), size=(0.2, 0.8 - 0.17 * index), wide=0.35)
    effect.add("streak", 0, 0.28, at=(-90, 50), wide=(1.4, 2.8), tall=(2.6, 0.8))
    debris(effect, 0j, 0.02, 6, 170, angles=(-40, 45))
    return effect


def claw(palette):
    effect = Animation("ani", 0.45, palette)
    flash(effect, 0j, 0.03, 0.55)
    for index in (-1, 0, 1):
        across = heading(25, 32 * index)
        effect.add("slash", 0.02 * (index + 1), 0.32, at=(across - 25 + 35j, across - 8), size=(0.4, 0.75), wide=0.42,
                   turn=(35, 18))
    debris(effect, 0j, 0.03, 4, 100)
    return effect


def splat():
    effect = Animation("ani", 0.55, PLAIN)
    effect.add("puff", 0, 0.3, size=(0.6, 1.7), turn=(0, 30))
    effect.add("ring", 0, 0.3, size=(0.2, 0.8))
    effect.spray("drop", 10, 0, 0.55, 130, points=-90, fall=70, size=1.2)
    return effect


def cast(palette):
    effect = Animation("ani", 0.95, palette)
    effect.add("sigil", size=(0.4, 1.15), turn=(0, 140), flat=True, fade=(0.12, 0.3))
    effect.drift(palette.mote, 10, 0.5, 85 + 15j, 170j, over=0.45, size=0.8, spin=40)
    return effect


def charge():
    """Light gathers in whoever is about to use an active skill."""
    effect = Animation("w_e_all", 0.85, HOLY)
    effect.add("glow", at=CHEST, size=(1, 2.8), alpha=0.45, fade=(0.6, 0.3))
    for index in range(2):
        effect.add("ring", 0.2 * index, 0.45, size=(1.3, 0.3), flat=True, fade=(0.3, 0.3), pace=steady)
    for index in range(10):
        angle = 137 * index
        effect.add("streak", 0.04 * index, 0.3, at=(CHEST + heading(angle, 175), CHEST + heading(angle, 45)),
                   turn=angle + 180, size=(0.7, 0.35), fade=(0.3, 0.25), pace=quickening)
    effect.add("spark", 0.58, 0.26, at=CHEST + 55, size=(1, 3.2), turn=(0, 90))
    return effect


def eruption(effect, at, start, size=1):
    """What an element does to the ground where it lands."""
    palette = effect.palette
    effect.add("ring", start, 0.45, at=at, size=(0.3 * size, 1.6 * size), flat=True)
    if palette is FIRE:
        for offset, height in ((-55, 2), (55, 2.2), (-22, 3), (24, 3.5)):
            effect.add("flame", start, 0.55, at=(at + offset * 0.4 * size, at + offset * size), size=size,
                       wide=(1.4, height * 0.7), tall=(0.6, height), turn=-offset * 0.25, stands=True)
    elif palette in (ICE, LIFE):
        for lean, height in ((48, 0.55), (-50, 0.6), (22, 0.9), (-20, 0.8), (0, 1.15)):
            effect.add("spike", start - 0.04, 0.7, at=at - lean * 0.6 * size, size=size * height, tall=(0.2, 1),
                       turn=lean, stands=True, fade=(0.04, 0.3), pace=lambda age: slowing(min(1, 4 * age)))
    elif palette is HOLY:
        effect.add("beam", start, 0.55, at=at - 12j, size=1.3 * size, wide=(1.5, 0.5), stands=True)
    elif palette is CHAOS:
        for offset in (-50, 50, 0):
            effect.add("wisp", start, 0.6, at=(at + offset * 0.3 * size, at + (offset + 70j) * size),
                       size=(1.2 * size, 2.6 * size), turn=(0, -offset * 0.4), stands=True)
    elif palette is PHYSICAL:
        effect.spray("puff", 4, start, 0.55, 95 * size, at + 10j, (0, 180), size=1.3 * size, alpha=0.9)
    debris(effect, at + 30j, start, 6, 190 * size, angles=(15, 165))


def descent(effect, at, lands, lean, size=1):
    """What an element sends down from the sky, `lean` to one side of its mark."""
    palette = effect.palette
    start = max(0, lands - IMPACT)
    falling = {"fade": (0.2, 0.02), "pace": quickening}
    sky = heading(90 - lean, 520)
    if palette is FIRE:
        effect.add("comet", start, lands - start, at=(at + sky, at + 50j), size=1.7 * size, turn=-90 - lean, **falling)
    elif palette is THUNDER:
        effect.spray("zigzag", 3, start + 0.1, 0.25, 70, at, (20, 160), points=90)
        for delay, side in ((-0.04, 1), (0.07, -1)):
            effect.add("bolt", lands + delay, 0.2, at=at, size=1.25, wide=side * 0.7 * size, turn=3 * side, stands=True,
                       fade=(0.05, 0.4))
    elif palette is HOLY:
        effect.add("sword", start, 0.8, at=(at + 520j, at - 15j), size=size, stands=True, fade=(0.1, 0.3),
                   pace=lambda age: quickening(min(1, age * 0.8 / IMPACT)))
    elif palette is PHYSICAL:
        for index in range(3):
            turn = effect.vary(0, 360)
            effect.add("slash", lands + 0.11 * (index - 1), 0.3, at=at + CHEST * size, size=(0.6 * size, 1.2 * size),
                       turn=(turn, turn - 200), pace=steady)
    elif palette is CHAOS:
        effect.add("haze", start, 0.6, at=at + CHEST * size, size=(0.6, 3.2 * size), fade=(0.3, 0.4))
        effect.add("ring", start, IMPACT, at=at + CHEST * size, size=(1.3 * size, 0.15), fade=(0.4, 0.1),
                   pace=quickening)
        effect.add("skull", lands, 0.55, at=(at + CHEST * size, at + 2.1 * CHEST * size), size=(1, 2.2 * size),
                   alpha=0.85)
    elif palette is ICE:
        effect.add("crystal", start, lands - start, at=(at + sky, at + 50j), size=2.6 * size, turn=-lean, **falling)


def burst(palette):
    effect = Animation("ani", 0.7, palette)
    eruption(effect, 0j, 0.04, 0.8)
    effect.add("ring", 0, 0.35, at=CHEST, size=(0.4, 1.7))
    effect.spray("streak", 9, 0, 0.3, 220, CHEST, points=0, size=1.1)
    return effect


def strike(palette):
    effect = Animation("ani", 1.05, palette)
    effect.add("sigil", 0, 0.8, size=(0.5, 1.2), turn=(0, 100), flat=True)
    eruption(effect, 0j, IMPACT, 1.1)
    descent(effect, 0j, IMPACT, 28, 1.15)
    return effect


def arrows(effect, at, lands, lean, size):
    for index in range(5):
        mark = at + effect.vary(-70, 70) + 35j
        effect.add("arrow", lands - IMPACT + 0.05 * index, IMPACT - 0.05, at=(mark + heading(90 - lean, 560), mark),
                   size=1.4 * size, turn=-90 - lean, fade=(0.2, 0.02), pace=steady)


def area(palette, sent_down=descent):
    effect = Animation("ani", 1.3, palette)
    effect.add("haze", at=60j, size=9, tall=0.8, alpha=0.65, fade=(0.2, 0.4))
    effect.add("sigil", 0, 1.1, size=(1.2, 2.5), turn=(0, 70), flat=True, fade=(0.15, 0.35))
    effect.add("glow", IMPACT, 0.5, at=50j, size=(4, 8), alpha=0.55)
    for index, spot in enumerate(FIELD):
        lands = IMPACT + 0.06 * (index * 2 % len(FIELD))
        eruption(effect, spot, lands, 0.8)
        sent_down(effect, spot, lands, -32, 0.8)
    return effect


def heal():
    effect = Animation("ani", 1.0, LIFE)
    effect.add("glow", at=CHEST, size=(1.5, 3), alpha=0.5)
    effect.add("beam", at=-12j, wide=(0.8, 1.7), tall=(0.4, 0.9), stands=True, alpha=0.6)
    for index in range(2):
        effect.add("ring", 0.15 * index, 0.7, at=(0j, 150j * index), size=(0.5, 1 - 0.2 * index), flat=True)
    effect.drift("plus", 7, 0.6, 70 + 35j, 130j, over=0.4, origin=60j)
    effect.drift("leaf", 5, 0.6, 85 + 20j, 160j, over=0.4, origin=20j, spin=160)
    return effect


def bless():
    effect = Animation("ani", 0.9, HOLY)
    effect.add("glow", at=CHEST, size=(1.5, 3), alpha=0.5)
    effect.add("beam", at=-12j, wide=(0.6, 1.8), stands=True)
    for index in range(3):
        effect.add("ring", 0.12 * index, 0.6, at=(0j, 190j), size=(0.9, 0.55), flat=True)
    effect.drift("spark", 9, 0.5, 90 + 60j, 90j, over=0.4, origin=90j, size=1.3)
    return effect


def curse():
    effect = Animation("ani", 0.9, CHAOS)
    effect.add("haze", at=CHEST, size=(1.5, 3), fade=(0.2, 0.5))
    for index in range(3):
        effect.add("ring", 0.12 * index, 0.6, at=(210j, 0j), size=(0.5, 0.9), flat=True)
    effect.drift("wisp", 7, 0.5, 70 + 20j, -130j, over=0.4, origin=190j)
    return effect


def trail(effect, count, size):
    effect.drift(effect.palette.mote, count, 0.28, 6 + 16j, -125, origin=-20, size=size, spin=120, turn=70)


def orb(palette):
    effect = Animation("ani", 0.3, palette, loops=True)
    effect.keep("glow", size=1.5, waves=(("s0.15", 0),))
    trail(effect, 5, 0.75)
    effect.keep("comet", at=-36, size=0.72, waves=(("sy0.08", 0),))
    return effect


def arrow(palette):
    effect = Animation("ani", 0.3, palette, loops=True)
    effect.keep("glow", at=20, wide=1.5, tall=0.6)
    effect.keep("streak", at=-95, wide=1.5, tall=0.8, alpha=0.6)
    trail(effect, 3, 0.5)
    effect.keep("arrow", at=-20)
    return effect


def bullet(palette):
    effect = Animation("ani", 0.3, palette, loops=True)
    effect.keep("glow", size=0.9)
    effect.keep("streak", at=-75, wide=1.5, tall=1.2)
    trail(effect, 3, 0.55)
    effect.keep("orb", size=0.55)
    return effect


def swirl(palette):
    """The main character's flourish in the course of an active skill. That figure is drawn half as large again."""
    effect = Animation("ani", 1.2, palette)
    for index in range(3):
        effect.add("ring", 0.16 * index, 0.55, at=(0j, 230j), size=(1.3, 0.7), flat=True, fade=(0.2, 0.5))
    effect.add("glow", 0.45, 0.5, at=120 + 130j, size=(1, 3.4), fade=(0.6, 0.3), alpha=0.7)
    effect.add("spark", 0.62, 0.3, at=120 + 130j, size=(1.5, 4.5), turn=(0, 90))
    debris(effect, 120 + 130j, 0.72, 7, 220, angles=(-50, 60), size=1.3)
    return effect


IN_EVERY_ELEMENT = (hit, slash, thrust, claw, cast, burst, strike, area)
SHOTS = (orb, arrow, bullet)
OTHERS = {"splat": splat(), "heal": heal(), "bless": bless(), "curse": curse(), "w_e_all": charge(),
          "area_arrows": area(PHYSICAL, arrows), "swirl_physical": swirl(PHYSICAL), "swirl_fire": swirl(FIRE)}
