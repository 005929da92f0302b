"""The picture behind the seven-day event: a festival evening, with lanterns strung across a dusky sky."""

from canvas import HEIGHT, WIDTH
from nature import clouds, hills, motes, mountains, sky, stars, treeline, vignette


def lanterns(c, y, sag, count, colors):
    c.stroke(f"M-20 {y}Q{WIDTH / 2} {y + sag} {WIDTH + 20} {y}", "#2a1c3c", 3, 0.8)
    for index in range(count):
        t = (index + 0.5) / count
        x = -20 + t * (WIDTH + 40)
        drop = y + 4 * sag * t * (1 - t) * 0.5 + 14
        color = colors[index % len(colors)]
        c.glow(x, drop + 10, 46, color, 0.5, 0.35)
        c.fill(f"M{x - 11} {drop}h22q8 12 0 26h-22q-8-14 0-26Z", [color, "#a83c38"])
        c.fill(f"M{x - 6} {drop - 4}h12v4h-12ZM{x - 5} {drop + 26}h10v4h-10Z", "#3a2630")


def festival(c):
    sky(c, ["#1c1644", "#3c2c78", "#a85c8c", "#f4a878"], 520)
    stars(c, 120, 300)
    c.glow(568, 470, 520, "#ffc890", 0.6, 0.4)
    clouds(c, 4, 200, 330, "#e8a0b0", "#6c4488", opacity=0.5)
    mountains(c, 500, 170, "#4c3a84", "#a8709c")
    treeline(c, hills(c, 540, 12, ["#2c2260", "#231c50"]), 40, "#2c2260")
    treeline(c, hills(c, 610, 8, ["#1a1440", "#120e30"]), 60, "#1a1440")
    lanterns(c, 70, 120, 11, ["#ffb050", "#ff7060", "#ffd870"])
    lanterns(c, 150, 90, 8, ["#ff8a5c", "#ffc860"])
    motes(c, 24, "#ffd888", 300, 620)
    vignette(c, 0.4)


PICTURES = {"Textures/bg_008": festival}

PAINTS = [(PICTURES, WIDTH, HEIGHT)]
