"""The summoning hall's effects: the chest that opens, the circle that calls a hero, the anvil that forges one piece or
ten, and the bursts of light that show what came, one for each quality. They are written as skeletons whose slots the
summon screen may empty, so no animation names an attachment."""

import math

# Fine, rare, epic and, for heroes, gold.
QUALITY_COLOURS = {"jingliang": "#6ee07a", "xiyou": "#5aa8ff", "shishi": "#c878ff", "huangse": "#ffc840"}
ORB_COLOURS = ["#6ee07a", "#5aa8ff", "#c878ff"]
# Where the summon screen lays out ten draws: five a line, 110 apart, two lines.
TEN_PLACES = [(-223 + 110 * (k % 5), 143 - 110 * (k // 5)) for k in range(10)]


def number(value):
    return f"{round(value, 2):g}"


def rays_svg(count=16, radius=150, spread=0.09):
    wedges = []
    for k in range(count):
        turn = k * math.tau / count
        reach = radius * (1 if k % 2 else 0.72)
        a = (reach * math.sin(turn - spread), -reach * math.cos(turn - spread))
        b = (reach * math.sin(turn + spread), -reach * math.cos(turn + spread))
        wedges.append(f"M0 0L{number(a[0])} {number(a[1])}L{number(b[0])} {number(b[1])}Z")
    return (f'<svg viewBox="{-radius} {-radius} {2 * radius} {2 * radius}"><defs><radialGradient id="r" '
            f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}"><stop offset="0" stop-color="#fff"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<path d="{"".join(wedges)}" fill="url(#r)"/></svg>')


def ring_svg(radius, width):
    size = radius + width
    return (f'<svg viewBox="{-size} {-size} {2 * size} {2 * size}"><circle r="{radius}" fill="none" stroke="#fff" '
            f'stroke-width="{width}"/></svg>')


def rune_circle_svg(radius):
    size = radius + 8
    marks = "".join(
        f'<path d="M{number(radius * 0.86 * math.sin(k * math.tau / 12))} {number(-radius * 0.86 * math.cos(k * math.tau / 12))}'
        f'm-6 0l6-9 6 9-6 9Z" fill="#fff"/>' for k in range(12))
    points = [(radius * 0.7 * math.sin(k * math.tau / 6), -radius * 0.7 * math.cos(k * math.tau / 6)) for k in range(6)]
    star = "".join(f"M{number(points[k][0])} {number(points[k][1])}L{number(points[(k + 2) % 6][0])} "
                   f"{number(points[(k + 2) % 6][1])}" for k in range(6))
    return (f'<svg viewBox="{-size} {-size} {2 * size} {2 * size}"><g fill="none" stroke="#fff">'
            f'<circle r="{radius}" stroke-width="5"/><circle r="{radius * 0.93}" stroke-width="2"/>'
            f'<circle r="{radius * 0.7}" stroke-width="3"/><path d="{star}" stroke-width="2.5"/></g>{marks}</svg>')


def orb_svg(radius=34):
    return (f'<svg viewBox="{-radius * 2} {-radius * 2} {radius * 4} {radius * 4}"><defs><radialGradient id="o" '
            f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius * 2}"><stop offset="0" stop-color="#fff"/>'
            f'<stop offset="0.3" stop-color="#fff" stop-opacity="0.85"/><stop offset="1" stop-color="#fff" '
            f'stop-opacity="0"/></radialGradient></defs><circle r="{radius * 2}" fill="url(#o)"/></svg>')


ANVIL_SVG = (
    '<svg viewBox="-120 -70 240 140"><g stroke="#140f2b" stroke-width="5" stroke-linejoin="round">'
    '<path d="M-86-40H80Q104-38 116-22L40-10 28 20 56 40V60H-56V40L-28 20-40-10-104-22Q-100-40-86-40Z" fill="#6a6880"/>'
    '<path d="M-80-34H74" stroke="#b8b4cc" stroke-width="5"/></g></svg>')
HAMMER_SVG = (
    '<svg viewBox="-40 -130 80 150"><g stroke="#140f2b" stroke-width="5" stroke-linejoin="round">'
    '<path d="M-6-80H6V14H-6Z" fill="#9a6440"/><path d="M-36-128H36V-84H-36Z" fill="#b8b4c8"/>'
    '<path d="M-8-130H8V-82H-8Z" fill="#f0c050"/></g></svg>')


class Skeleton:
    def __init__(self, comment):
        self.lines = [f"<!-- {comment} -->", "<skeleton>"]

    def add(self, line):
        self.lines.append("  " + line)

    def bone(self, name, x=0, y=0, parent=None):
        self.add(f'<bone name="{name}" at="{number(x)} {number(y)}"' + (f' parent="{parent}"' if parent else "") + "/>")

    def slot(self, name, art, color="#ffffffff", additive=False, bone=None):
        bone_part = f' bone="{bone}"' if bone else ""
        glow = ' additive="true"' if additive else ""
        if art.startswith("<svg"):
            self.add(f'<slot name="{name}"{bone_part}{glow} color="{color}">')
            self.add("  " + art)
            self.add("</slot>")
        else:
            self.add(f'<slot name="{name}"{bone_part}{glow} color="{color}" {art}/>')

    def animation(self, name, length, keys, waves=()):
        self.add(f'<animation name="{name}" length="{number(length)}">')
        for time, ease, settings, event in keys:
            parts = [f'time="{number(time)}"']
            if ease:
                parts.append(f'ease="{ease}"')
            parts += [f'{target}="{value}"' for target, value in settings.items()]
            if event:
                parts.append(f'event="{event}"')
            self.add("  <key " + " ".join(parts) + "/>")
        for wave in waves:
            self.add("  " + wave)
        self.add("</animation>")

    def text(self):
        return "\n".join(self.lines + ["</skeleton>", ""])


def key(time, ease=None, event=None, **settings):
    return time, ease, settings, event


def chest():
    s = Skeleton("The chest drops, shakes and bursts open (an1).")
    for name, y in (("glow", 20), ("rays", 20), ("chest", 0), ("flash", 20)):
        s.bone(name, 0, y)
    s.slot("glow", 'picture="Sprites/glow" size="460 460"', "#ffd06000", True)
    s.slot("rays", rays_svg(18, 230), "#ffe8a000", True)
    s.slot("chest", 'picture="Sprites/baoxiang01" size="240 220"')
    s.add('<attachment slot="chest" name="open" picture="Sprites/baoxiang02" size="240 220"/>')
    s.slot("flash", 'picture="Sprites/glow" size="300 300"', "#ffffff00", True)
    s.animation("an1", 1.5, [
        key(0, chest="y160 s0.7 a0 =chest", glow="s0.3 a0", rays="s0.2 r0 a0", flash="s0.2 a0"),
        key(0.25, "in", chest="y0 s1.05 a1"),
        key(0.32, "out", chest="s1 r0"),
        key(0.45, chest="r-7", glow="s0.8 a0.5"),
        key(0.55, chest="r7"),
        key(0.65, chest="r-9"),
        key(0.75, chest="r9 s1.04"),
        key(0.85, chest="r0 s0.96", glow="s1 a0.8"),
        key(0.9, "step", chest="=open"),
        key(0.95, "out", chest="s1.15", rays="s1.3 r20 a1", flash="s2.4 a1"),
        key(1.2, flash="s3 a0"),
        key(1.5, "linear", chest="s1.1 a0.6 =open", rays="s1.5 r50 a0", glow="s1.2 a0", flash="s3 a0"),
    ])
    return s.text()


def summoning_circle():
    s = Skeleton('A circle of runes turns and calls a pillar of light (chouka); "ende" is the moment of the flash. The '
                 "circles turn in their plane, which is tilted away.")
    s.bone("floor", 0, -40)
    s.bone("tilt", 0, -40)
    s.bone("ring", parent="tilt")
    s.bone("inner", parent="tilt")
    s.bone("pillar")
    s.bone("flash", 0, -40)
    s.slot("floor", 'picture="Sprites/glow" size="700 260"', "#8aa0ff00", True)
    s.slot("ring", rune_circle_svg(230), "#ffe09000", True)
    s.slot("inner", rune_circle_svg(130), "#c8b8ff00", True)
    s.slot("pillar", ('<svg viewBox="-90 -400 180 800"><defs><linearGradient id="p" x1="0%" y1="0%" x2="100%" y2="0%">'
                      '<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.5" stop-color="#fff"/>'
                      '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient></defs>'
                      '<path d="M-90-400H90V400H-90Z" fill="url(#p)"/></svg>'), "#fff0c000", True)
    s.slot("flash", 'picture="Sprites/glow" size="400 400"', "#ffffff00", True)
    s.animation("chouka", 2.1, [
        key(0, floor="a0 s0.4", tilt="sx0.3 sy0.1", ring="r0 a0", inner="r0 a0", pillar="sx0 a0", flash="s0.2 a0"),
        key(0.4, "out", floor="a0.8 s1", tilt="sx1 sy0.36", ring="a1", inner="a1"),
        key(1.0, "linear", ring="r-120", inner="r160"),
        key(1.1, "in", pillar="sx0.2 a0.4"),
        key(1.5, "out", tilt="sx1.15 sy0.42", ring="r-240", inner="r300", pillar="sx1 a1", flash="s2 a0.6"),
        key(1.8, "out", flash="s6 a1", event="ende"),
        key(2.1, "linear", floor="a0 s1.3", tilt="sx1.4 sy0.5", ring="r-300 a0", inner="r360 a0", pillar="sx1.6 a0",
            flash="s7 a0"),
    ])
    return s.text()


def anvil():
    s = Skeleton("The anvil: a blow of the hammer sends out one orb (CJ02) or ten (CJ04) in the colour of each draw's "
                 "quality. The screen empties the slots of the colours not drawn.")
    s.bone("veil")
    s.bone("anvil", 0, -150)
    s.bone("hammer", 70, -120)
    s.bone("spark", 0, -130)
    s.bone("orb", 0, -120)
    for k, (x, y) in enumerate(TEN_PLACES):
        s.bone(f"ten_{k}", 0, -120)
    s.slot("veil", 'picture="Sprites/white" size="1136 640"', "#0a082000")
    s.slot("anvil", ANVIL_SVG)
    s.slot("hammer", HAMMER_SVG)
    s.slot("spark", rays_svg(12, 120), "#ffe8a000", True)
    for quality, colour in enumerate(ORB_COLOURS, start=1):
        s.slot(f"one_____{quality}", orb_svg(40), colour + "00", True, bone="orb")
    for k in range(10):
        for quality, colour in enumerate(ORB_COLOURS, start=1):
            s.slot(f"ten_{k}___{quality}", orb_svg(24), colour + "00", True, bone=f"ten_{k}")
    ones = {f"one_____{q}": "a0" for q in (1, 2, 3)}
    strike = [
        key(0, veil="a0", anvil="y-40 a0", hammer="r40 a0", spark="s0.2 a0"),
        key(0.15, "out", veil="a0.75", anvil="y0 a1", hammer="r60 a1"),
        key(0.35, "in", hammer="r-12"),
        key(0.4, "out", hammer="r0", spark="s1.4 r30 a1"),
        key(0.7, spark="s1.8 r60 a0"),
    ]
    s.animation("CJ02", 1.6, strike + [
        key(0, orb="y0 s0.2", **ones),
        key(0.4, **{f"one_____{q}": "a1" for q in (1, 2, 3)}),
        key(1.2, "out", orb="y183 s1.4"),
        key(1.6, veil="a0.75", orb="y183 s1.6", hammer="r0 a0", anvil="a0", **{f"one_____{q}": "a0.6" for q in (1, 2, 3)}),
    ])
    flight = [key(0, **{f"ten_{k}": "x0 y0 s0.2" for k in range(10)},
                  **{f"ten_{k}___{q}": "a0" for k in range(10) for q in (1, 2, 3)})]
    for k, (x, y) in enumerate(TEN_PLACES):
        start, end = 0.4 + 0.07 * k, 1.2 + 0.07 * k
        flight.append(key(start, **{f"ten_{k}___{q}": "a1" for q in (1, 2, 3)}, **{f"ten_{k}": "x0 y0 s0.4"}))
        flight.append(key(end, "out", **{f"ten_{k}": f"x{x} y{y + 120} s1.2"}))
    flight.append(key(2.2, veil="a0.75", hammer="r0 a0", anvil="a0", **{f"ten_{k}": f"x{x} y{y + 120} s1.3" for k, (x, y) in
                                                          enumerate(TEN_PLACES)},
                      **{f"ten_{k}___{q}": "a0.5" for k in range(10) for q in (1, 2, 3)}))
    s.animation("CJ04", 2.2, strike + flight)
    return s.text()


def burst(colour):
    s = Skeleton("Light behind what was drawn: a flash (ani) and a slow turning glow (ani_1).")
    for name in ("glow", "rays", "ring", "twinkle"):
        s.bone(name)
    s.slot("glow", 'picture="Sprites/glow" size="520 520"', colour + "00", True)
    s.slot("rays", rays_svg(20, 300), colour + "00", True)
    s.slot("ring", ring_svg(120, 6), "#ffffff00", True)
    s.slot("twinkle", 'picture="Sprites/sparkle" size="640 640"', "#ffffff00", True)
    s.animation("ani", 0.6, [
        key(0, glow="s0.3 a0", rays="s0.2 r0 a0", ring="s0.2 a1", twinkle="s0.2 a0"),
        key(0.2, "out", glow="s1.1 a1", rays="s1.1 r15 a1", twinkle="s1 a0.8"),
        key(0.6, "out", glow="s1 a0.75", rays="s1 r25 a0.8", ring="s2.8 a0", twinkle="s1.2 a0"),
    ])
    s.animation("ani_1", 8, [
        key(0, "linear", glow="s1 a0.75", rays="s1 r25 a0.8", ring="a0", twinkle="a0"),
        key(8, "linear", glow="s1 a0.75", rays="s1 r385 a0.8", ring="a0", twinkle="a0"),
    ], waves=['<wave period="2" glow="s0.08 a0.15"/>'])
    return s.text()


def player(path):
    return f'<SkeletonAnimation source="{path}" loop="false"/>\n'


EFFECTS = {"SpineRes/UIEffects/xiangzi": chest, "SpineRes/UIEffects/zhaohuandonghua": summoning_circle,
           "SpineRes/UIEffects/lottery/jmtx3": anvil}
EFFECTS |= {f"SpineRes/UIEffects/{name}": (lambda colour=colour: burst(colour))
            for name, colour in QUALITY_COLOURS.items()}
