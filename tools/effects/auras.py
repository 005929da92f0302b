"""What buffs look like. Each is centred on the bone that its buff names: the chest, the feet or above the head."""

from blows import debris
from effect import Animation
from particles import BLOOD, CHAOS, FIRE, HOLY, ICE, LIFE, PLAIN, THUNDER, VENOM


def lasting(palette, length=1.6):
    return Animation("ani", length, palette, loops=True)


def shedding(shape, palette, travel, count=4, origin=0j, **options):
    effect = lasting(palette)
    effect.drift(shape, count, 1.1, 70 + 22j, travel, origin=origin, **options)
    return effect


def circling(shape, palette, count, size=1):
    effect = lasting(palette, 1.2)
    for index in range(count):
        phase = index / count
        effect.keep(shape, size=size, waves=(("x44 r25", phase), ("y10 s-0.15", phase + 0.25)))
    return effect


def bobbing(shape, palette, at=8j, size=1):
    effect = lasting(palette, 1.2)
    effect.keep(shape, at=at, size=size, waves=(("y5 s0.08", 0),))
    return effect


def encasing(shape, palette, **looks):
    """It grows into place, and then stays."""
    opening = Animation("ani_start", 0.18, palette)
    opening.add(shape, fade=(0.4, 0), **{**looks, "size": (0.3 * looks["size"], looks["size"])})
    effect = lasting(palette)
    effect.keep(shape, waves=(("a-0.08", 0),), alpha=0.9, **looks)
    effect.drift("spark", 3, 0.6, 60 + 70j, 15j, origin=100j if looks.get("stands") else 15j, size=0.7)
    return [opening, effect]


def burn():
    effect = lasting(FIRE, 0.9)
    effect.keep("glow", size=1.6, alpha=0.3, waves=(("a0.1", 0),))
    effect.drift("flame", 6, 0.6, 46 + 26j, 70j, origin=-30j, size=0.95)
    return effect


def fury():
    effect = lasting(BLOOD, 0.9)
    effect.keep("haze", at=100j, size=3, waves=(("a-0.2", 0),), alpha=0.8)
    effect.drift("flame", 9, 0.7, 80 + 20j, 170j, origin=30j, size=1.7, alpha=0.85)
    return effect


def halo():
    effect = lasting(HOLY)
    effect.keep("ring", size=0.5, flat=True, waves=(("y12", 0),))
    effect.drift("spark", 3, 0.8, 45 + 6j, -35j, size=0.6)
    return effect


def static():
    effect = lasting(THUNDER, 1.0)
    effect.drift("zigzag", 5, 0.22, 58 + 50j, 8j, spin=60, size=0.85)
    return effect


def tick(palette):
    effect = Animation("ani", 0.55, palette)
    effect.add("haze", size=(1, 2.2))
    effect.add("ring", 0, 0.35, size=(0.2, 0.75))
    debris(effect, 0j, count=9, reach=105, size=1.2)
    return effect


def mending():
    effect = Animation("ani", 0.8, LIFE)
    effect.add("ring", 0, 0.5, size=(0.3, 0.9), flat=True)
    effect.drift("plus", 5, 0.5, 55 + 25j, 110j, over=0.3, origin=60j, size=0.9)
    return effect


def elite_ring():
    effect = lasting(CHAOS, 2.0)
    effect.keep("sigil", size=0.7, turn=(0, 60), flat=True)
    effect.drift("wisp", 4, 1.1, 55 + 8j, 70j, size=0.45)
    return effect


def aim(name, size):
    effect = Animation(name, 1.4, BLOOD, loops=True)
    effect.keep("reticle", size=size, turn=(0, 90), waves=((f"s{0.08 * size:g}", 0),))
    return effect


AURAS = {
    "rise": shedding("chevron", PLAIN, 110j, 5, origin=25j, size=0.95),
    "sink": shedding("chevron", CHAOS, -110j, 5, origin=135j, size=0.95, turn=180),
    "regrowth": shedding("leaf", LIFE, 100j, origin=25j, spin=200, size=0.85),
    "poison": shedding("bubble", VENOM, 85j, 5),
    "plague": shedding("skull", VENOM, 75j, 2, origin=20j, size=0.8),
    "chill": shedding("crystal", ICE, -70j, origin=40j, size=0.8, spin=120),
    "stun": circling("star", THUNDER, 3, 0.85),
    "charm": circling("heart", BLOOD, 3, 0.7),
    "sleep": bobbing("snore", PLAIN, 30 + 5j),
    "taunt": bobbing("anger", PLAIN, 35 - 15j),
    "silence": bobbing("hush", PLAIN, -35 - 5j, 0.9),
    "marked": aim("ani", 0.45),
    "barrier": encasing("dome", ICE, at=12j, size=2.35),
    "frozen": encasing("block", ICE, at=-12j, size=1.05, stands=True),
    "burn": burn(), "fury": fury(), "halo": halo(), "static": static(),
    "flare": tick(FIRE), "poison_burst": tick(VENOM), "bleeding": tick(BLOOD), "mending": mending(),
    "zhenciguanghuan": elite_ring(),
    "miaozhun": aim("animation", 0.9),
}
