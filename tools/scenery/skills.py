"""Skill icons: each skill's own picture on a plate of its element's colour. The skill tables name them."""

from functools import partial
from math import cos, degrees, sin

import things as t
from pieces import GOLD, STEEL, WHITE, Ink

SIZE = 80
ICE, FIRE, HOLY, DARK, STORM, LEAF = "#aee4ff", "#ff7a2a", "#ffe070", "#8a5ad0", "#ffe040", "#5cc860"


def skill(c, plate, draw):
    c.picture(f"Sprites/plate_{plate}", SIZE / 2, SIZE / 2)
    i = Ink(c, 3)
    with i.at(SIZE / 2, SIZE / 2 + 1, 1.12):
        draw(i)


def at(x, y, scale, thing, turn=0, flip=False, **looks):
    """One thing, placed, as a step of a drawing."""
    def draw(i):
        with i.at(x, y, scale, turn, flip):
            thing(i, **looks)
    return draw


def of(*steps):
    def draw(i):
        for step in steps:
            step(i)
    return draw


def crossed(thing, spread=38, scale=0.9, **looks):
    return of(at(0, 0, scale, thing, -spread, **looks), at(0, 0, scale, thing, spread, flip=True, **looks))


def leaning(thing, turn=40, scale=1.0, **looks):
    return at(0, 0, scale, thing, turn, **looks)


def slashed(draw, color=WHITE):
    """With a sweep of motion behind it."""
    def arc(i):
        for k, width in enumerate((5, 3.5)):
            i.line(t.curve([(-28 + k * 6, 20), (-18 + k * 4, -10), (6, -28 + k * 6)]), color, width, outline=None, opacity=0.75)
    return of(arc, draw)


def whirl(color):
    """Sweeps of wind around the middle."""
    def draw(i):
        for first in (20, 140, 260):
            i.line(t.arc(0, 0, 26, 26, first, first + 80, 12), color, 3.5, outline=None, opacity=0.8)
    return draw


def glowing(color, radius=30):
    return lambda i: i.glow(0, 0, radius, color, 0.7)


def banner_of(cloth, emblem):
    return at(2, 0, 1.0, t.banner, cloth=cloth, emblem=emblem)


def dark(thing, **looks):
    return of(glowing(DARK, 34), thing if not looks else partial(thing, **looks))


# The main character's classes.
MAIN = [
    ("slash", "teal", slashed(leaning(t.sword, 40))),
    ("crescent_cut", "teal", of(at(-4, -2, 1.0, t.moon, -30, color="#e8f4ff"), at(6, 4, 0.75, t.sword, 45))),
    ("blade_storm", "teal", of(whirl(WHITE), *(at(14 * sin(turn), -14 * cos(turn), 0.55, t.sword, degrees(turn) + 100)
                                               for turn in (0.4, 2.5, 4.6)))),
    ("heros_charge", "teal", of(crossed(t.sword), at(0, 20, 0.45, t.burst, color=GOLD))),
    ("spark", "red", of(at(-4, 2, 0.95, t.staff, 20, orb="#ffb040"), at(12, -16, 0.6, t.sparks, count=2))),
    ("falling_star", "red", at(0, 0, 1.05, t.comet)),
    ("rain_of_embers", "red", of(at(0, 6, 0.9, t.volcano), at(-18, -20, 0.3, t.fireball, -60), at(18, -24, 0.3, t.fireball, -30))),
    ("hearthlight", "red", of(glowing(HOLY, 34), at(0, 4, 1.0, t.candle, flame_color="#ff8a2a"))),
    ("quick_shot", "teal", slashed(at(0, 0, 1.0, t.bow, 45))),
    ("triple_shot", "teal", of(*(at(dx, 0, 0.8, t.arrow_, 40 + dx) for dx in (-12, 0, 12)))),
    ("arrow_rain", "teal", of(at(0, -16, 0.8, t.cloud), *(at(dx, 14 + abs(dx) / 3, 0.5, t.arrow_, 180) for dx in (-16, 0, 16)))),
    ("heartseeker", "teal", of(at(0, 2, 0.9, t.heart), at(0, 0, 1.0, t.arrow_, 45))),
]

HEROES = [
    # Rowan, the squire.
    ("squires_swing", "teal", slashed(leaning(t.sword, 40, 0.85, blade="#c8d0e0", hilt="#b8b0c8"))),
    ("shield_bash", "teal", of(at(10, -8, 0.6, t.burst, color="#ffe890"), at(-4, 4, 1.0, t.shield, -15))),
    ("never_put_it_down", "teal", of(at(-8, 2, 0.9, t.shield, -20, face="#c84848"), at(10, 8, 0.8, t.fist))),
    ("close_ranks", "teal", banner_of("#3a8ad0", t.shield)),
    # Aldric, the king.
    ("kings_edge", "gold", slashed(leaning(t.sword, 40, 1.0, blade="#fff0c0", hilt="#e84848"), "#fff4c0")),
    ("sword_of_dawn", "gold", of(at(0, -4, 1.0, t.sun), at(0, 4, 0.85, t.sword, 0, blade="#fff8e0"))),
    ("the_true_crown", "gold", of(glowing(HOLY), at(0, 2, 1.05, t.crown, jewel="#4ab0ff"))),
    ("royal_banner", "gold", banner_of("#c83a4a", t.crown)),
    # Sylvi, the warden.
    ("true_shot", "teal", at(0, 0, 1.0, t.bow, 45, wood="#5a8a3a")),
    ("one_arrow", "teal", of(at(-10, 10, 0.6, t.leaf, -40), at(4, -2, 1.0, t.arrow_, 45, feathers="#8ad860"))),
    ("wardens_eye", "teal", at(0, 0, 1.0, t.owl)),
    # Borrum, the smith.
    ("hammer_blow", "indigo", slashed(leaning(t.hammer, 35))),
    ("anvil_thunder", "indigo", of(at(-6, 4, 0.85, t.hammer, -30), at(14, -8, 0.6, t.bolt, 15))),
    ("live_armour", "indigo", of(at(0, 2, 1.0, t.gear), at(12, -10, 0.5, t.bolt), at(-14, 14, 0.35, t.bolt, 40))),
    # Shade, the collector.
    ("twin_fangs", "purple", crossed(t.dagger, 30, 1.0, blade="#d8c8f0")),
    ("final_invoice", "purple", of(at(-6, 0, 1.0, t.receipt), at(10, 4, 0.75, t.dagger, 35))),
    ("paid_in_full", "purple", at(0, 2, 1.0, t.purse)),
    # Neve, the frost queen.
    ("icicle", "blue", of(at(-10, -2, 0.75, t.icicle, 20), at(10, 2, 0.9, t.icicle, 20))),
    ("winters_decree", "blue", at(0, 0, 1.0, t.snowflake)),
    ("frozen_throne", "blue", of(glowing(ICE), at(0, 2, 1.05, t.crown, gold="#bfe8ff", jewel="#4a7ae0"))),
    # Aurelia, the gate guard.
    ("gate_thrust", "gold", slashed(leaning(t.spear, 40))),
    ("none_shall_pass", "gold", of(at(0, 2, 1.0, t.gate), at(0, 4, 0.8, t.spear, 0, shaft="#5a4060"))),
    ("a_night_and_a_day", "gold", of(at(-8, -6, 0.75, t.sun), at(10, 8, 0.75, t.moon, 0, color="#d8dcff"))),
    ("dawn_watch", "gold", banner_of("#ff9a48", t.sun)),
    # Ember, the student.
    ("firebolt", "red", at(0, 0, 1.0, t.fireball)),
    ("failed_exam", "red", of(at(0, -2, 1.0, t.burst, color="#ffb040"), at(4, 10, 0.6, t.scroll, 20))),
    ("playing_with_fire", "red", of(at(0, 4, 1.0, t.flame), at(16, -18, 0.5, t.sparks, count=2))),
    # Pip, the tinker.
    ("spark_gun", "indigo", of(at(2, 2, 1.0, t.pistol, -10), at(-18, -16, 0.5, t.sparks, count=1))),
    ("short_circuit", "indigo", of(at(-4, 4, 1.0, t.plug, 20), at(12, -14, 0.6, t.bolt))),
    ("spare_battery", "indigo", at(0, 0, 1.0, t.battery)),
    # Liora, the healer.
    ("stern_word", "gold", of(at(-8, 4, 0.85, t.book), at(12, -6, 0.8, t.staff, 20, orb=HOLY))),
    ("sunrise", "gold", of(at(0, 8, 0.8, t.sun), at(0, 8, 0.82, t.rays))),
    ("bedside_manner", "gold", of(glowing("#ffe070"), at(0, 2, 1.05, t.heart, color="#ffcc40"))),
    # Brandt, the berserker.
    ("wild_chop", "red", slashed(leaning(t.sword, 45, 0.95, blade="#e8d0c8", hilt="#8a5a4a"), "#ffb0a0")),
    ("red_grin", "red", at(0, 0, 1.05, t.axe, -15, head="#e8e0e8")),
    ("the_worse_the_better", "red", at(0, 0, 1.0, t.face)),
    # Mika, the fox.
    ("foxfire", "red", of(at(0, 0, 0.9, t.wisp, color="#9ad0ff"), at(14, -14, 0.45, t.sparks, count=2))),
    ("the_long_way_home", "red", at(0, 0, 1.0, t.paper_lantern)),
    ("now_you_see_her", "red", at(0, 0, 1.05, t.fox)),
    # Halvard, the wall.
    ("cold_mace", "blue", slashed(leaning(t.mace, 35), ICE)),
    ("behind_me", "blue", of(at(0, 6, 1.05, t.mountain, color="#9aa8d0"), at(0, 10, 0.55, t.shield, face="#4a7ae0"))),
    ("glacier", "blue", at(0, 0, 1.0, t.ice_block)),
    ("northern_wall", "blue", banner_of("#4a7ae0", t.snowflake)),
    # Vesper, the hungry.
    ("little_reap", "purple", at(0, 0, 1.0, t.scythe)),
    ("dinner_is_served", "purple", at(0, 2, 1.0, t.cloche)),
    ("second_helping", "purple", at(0, 4, 0.95, t.face, skin="#c87ae8", mood="grin")),
    # Orrin, the seer.
    ("static", "indigo", of(at(-4, 2, 0.95, t.staff, 15, orb="#ffe040"), at(12, -18, 0.5, t.bolt))),
    ("as_foretold", "indigo", at(0, 0, 1.1, t.storm)),
    ("your_hour_has_come", "indigo", of(glowing("#c8a8ff"), at(0, 0, 1.0, t.hourglass, sand="#c8a8ff"))),
    ("reading_the_stars", "indigo", banner_of("#5a4ab8", t.star_)),
    # Marina, the captain.
    ("cutlass", "blue", slashed(leaning(t.sabre, 35))),
    ("all_hands", "blue", at(0, 0, 1.0, t.anchor)),
    ("captains_share", "blue", of(at(-10, 16, 0.6, t.coin), at(4, -2, 1.0, t.parrot))),
    ("fair_wind", "blue", banner_of("#f0f0f8", t.wave)),
    # Morwen, the gravekeeper.
    ("grave_chill", "purple", of(at(-2, 4, 0.95, t.staff, 15, orb="#9affc8"), at(12, -12, 0.45, t.skull))),
    ("new_friends", "purple", of(at(-6, 2, 0.95, t.coffin, -10), at(14, 8, 0.5, t.skull))),
    ("a_small_donation", "purple", at(0, 0, 1.0, t.drop, color="#e8384a")),
    ("grave_company", "purple", banner_of("#3a3458", t.skull)),
    # Tao, the wanderer.
    ("sweep_the_path", "teal", slashed(leaning(t.spear, 50, 1.0, head="#e8f0ff", shaft="#c84848"))),
    ("a_thousand_li", "teal", at(0, 0, 1.0, t.bamboo)),
    ("empty_cup", "teal", at(0, 2, 1.0, t.teacup)),
    # Tilly, the snow hunter.
    ("snow_arrow", "blue", of(at(0, 0, 1.0, t.arrow_, 45, head="#aee4ff", feathers=WHITE), at(-12, 12, 0.4, t.snowflake))),
    ("pin_down", "blue", at(0, 0, 1.0, t.pin, 20, head="#4ab0ff")),
    ("long_ears", "blue", at(0, 4, 1.0, t.rabbit_ears)),
    # Zahir, the sand prince.
    ("dune_dance", "red", slashed(leaning(t.sabre, 30, 1.0, blade="#fff0d8"), "#ffe0a0")),
    ("noon_mirage", "red", of(at(0, -10, 0.7, t.sun), at(0, 8, 1.0, t.camel_dunes))),
    ("shifting_kingdom", "red", of(at(0, 6, 1.0, t.camel_dunes, sand="#e8b060"), at(-10, -14, 0.45, t.crown))),
    ("suns_own", "red", banner_of("#ffb040", t.sun)),
    # Celeste, the angel.
    ("golden_arrow", "gold", at(0, 0, 1.0, t.bow, 45, wood=GOLD)),
    ("not_only_watching", "gold", of(at(0, 0, 1.0, t.comet, color="#fff4b0", tail="#ffd060"), at(-16, 16, 0.4, t.star_))),
    ("grace", "gold", of(at(0, -20, 0.55, t.halo), at(-15, 6, 0.62, t.wing), at(15, 6, 0.62, t.wing, flip=True))),
    ("under_her_wing", "gold", banner_of("#f8f4ff", t.wing)),
    # Corvin, the undertaker.
    ("calling_card", "purple", at(0, 0, 1.0, t.card, sign="#3a3458")),
    ("six_condolences", "purple", of(at(-6, 8, 0.85, t.pistol, -30), at(8, -12, 0.7, t.top_hat))),
    ("ill_omen", "purple", at(0, 0, 1.0, t.feather, 30)),
    # Kaida, the dragon rider.
    ("storm_lance", "indigo", of(at(0, 0, 1.0, t.spear, 40), at(-12, 10, 0.5, t.bolt))),
    ("dragons_breath", "indigo", of(at(-6, -6, 0.8, t.dragon), at(12, 14, 0.55, t.heart, color="#6ae08a"))),
    ("dragon_dive", "indigo", at(0, 0, 1.05, t.dragon)),
    ("a_little_wild", "indigo", banner_of("#48b8a8", t.paw)),
    # Fenn, the gardener.
    ("seed_shot", "green", at(0, 0, 0.95, t.seed)),
    ("bramble_burst", "green", at(0, 0, 1.0, t.thorns)),
    ("spring_arrives", "green", at(0, 0, 1.0, t.blossom)),
    ("evergreen", "green", banner_of("#3a9a6a", t.fir)),
]

# Monsters fight with these, and with an attack of their kind.
MONSTERS = [
    ("wolf_bite", "teal", at(0, 0, 1.0, t.paw)),
    ("savage_bite", "teal", at(0, 0, 1.0, t.fang)),
    ("boar_gore", "teal", at(0, 0, 1.0, t.tusk)),
    ("charge", "teal", of(at(4, 2, 1.0, t.tusk), at(-14, 10, 0.4, t.burst, color="#f0e0c0"))),
    ("slime_splash", "blue", at(0, 4, 0.9, t.slime)),
    ("shroom_slam", "purple", at(0, 0, 1.0, t.mushroom, cap="#a058d0")),
    ("bat_bite", "purple", at(0, 0, 1.0, t.bat)),
    ("lantern_flicker", "gold", at(0, 0, 0.95, t.wisp, color="#fff0b0")),
    ("kind_light", "gold", at(0, 0, 1.0, t.lantern)),
    ("storm_gaze", "indigo", at(0, 0, 0.9, t.eye, iris="#ffe040")),
    ("thunderclap", "indigo", at(0, 0, 1.05, t.storm, cloud_color="#7a80b0")),
    ("goblin_club", "teal", slashed(leaning(t.mace, 35, 1.0, head="#9a7a5a"))),
    ("grudge", "teal", at(0, 0, 0.95, t.anger)),
    ("bone_arrow", "blue", at(0, 0, 1.0, t.bow, 45, wood="#efe4c8")),
    ("rattling_volley", "blue", of(at(-8, 6, 0.7, t.bone), *(at(dx, -4, 0.6, t.arrow_, 45, shaft="#efe4c8") for dx in (0, 12)))),
    ("ash_curse", "red", at(0, 0, 0.95, t.staff, 20, orb="#ff5a3a", wood="#3a3050")),
    ("cinder_prayer", "red", of(at(0, -10, 0.7, t.flame), at(0, 14, 0.7, t.hand))),
    ("whelp_breath", "red", of(at(-8, -4, 0.75, t.dragon, scales="#e86a4a"), at(14, 12, 0.45, t.fireball, 100))),
    ("sentry_fist", "indigo", at(0, 0, 1.0, t.fist, skin="#a8a0b8", cuff="#5ac8e8")),
    ("sapling_lash", "green", at(0, 2, 0.9, t.oak)),
    ("hollow_blade", "purple", dark(t.sword, blade="#a8a0d8", hilt="#6a5a9a")),
    ("black_blade", "purple", dark(t.sword, blade="#5a5070", hilt="#c83a4a")),
    ("howl", "teal", of(at(8, -10, 0.75, t.full_moon), at(-8, 8, 0.75, t.wolf))),
    ("sic_them", "teal", of(at(0, 2, 1.0, t.wolf), at(16, -16, 0.4, t.anger))),
    ("last_of_the_pack", "teal", of(at(0, 0, 1.0, t.fang, gum="#7a3a5a"), at(14, -16, 0.4, t.moon))),
    ("stampede", "teal", of(at(-8, 0, 0.8, t.tusk), at(8, 4, 0.8, t.tusk), at(0, 20, 0.5, t.cloud, color="#e8d8c0"))),
    ("engulf", "blue", of(at(0, 2, 1.0, t.slime, color="#8ae0f0"), at(-16, -18, 0.3, t.drop), at(16, -20, 0.25, t.drop))),
    ("drowsy_spores", "purple", of(at(0, 8, 0.8, t.mushroom, cap="#c87ae8"), at(0, -20, 0.55, t.sparks, color="#e8c8ff", count=3))),
    ("crimson_feast", "purple", of(at(0, -6, 0.9, t.bat, color="#8a2a4a"), at(0, 16, 0.45, t.drop, color="#e8384a"))),
    ("vigil", "gold", at(0, 0, 1.0, t.candle)),
    ("chain_lightning", "indigo", of(at(-10, -4, 0.8, t.bolt, -15), at(10, 4, 0.8, t.bolt, 15))),
    ("get_the_healer", "teal", of(at(-6, 6, 0.75, t.anger), at(12, -10, 0.55, t.heart, color="#7ae08a"))),
    ("take_aim", "blue", of(at(0, 0, 0.95, t.eye, iris="#ff5a5a"), at(0, 0, 1.0, t.rays, color="#ffb0a0", count=4, inner=20, outer=30))),
    ("grave_shot", "blue", of(at(-8, 10, 0.55, t.skull), at(4, -2, 1.0, t.arrow_, 45, head="#efe4c8", feathers="#5a5070"))),
    ("pyre", "red", of(at(-12, 6, 0.65, t.flame), at(12, 6, 0.65, t.flame), at(0, -2, 0.85, t.flame))),
    ("take_root", "green", of(at(0, -4, 1.0, t.oak, leaves="#4aa04a"), at(0, 24, 0.5, t.thorns, 90))),
    ("thorn_quake", "green", of(at(0, 0, 1.0, t.thorns), at(12, 16, 0.45, t.rock))),
    ("firestorm", "red", of(at(0, 0, 1.0, t.swirl, color="#ffc070"), at(0, 4, 0.55, t.flame))),
    ("meteor", "red", at(0, 0, 1.05, t.comet, color="#ff9a48", tail="#e84830")),
    ("rune_storm", "indigo", of(at(0, 0, 0.95, t.gear, metal="#8a90b8"), at(0, 0, 0.7, t.bolt))),
    ("crush", "indigo", of(at(0, 6, 1.0, t.rock), at(0, -16, 0.5, t.burst))),
    ("empty_throne", "purple", dark(t.crown, gold="#a8a0d8", jewel="#3a3458")),
    ("kneel", "purple", of(at(0, -6, 0.85, t.dark_moon), at(0, 16, 0.5, t.crown, 180, gold="#a8a0d8"))),
    ("nightfall", "purple", of(at(0, 0, 1.0, t.dark_moon), at(14, -14, 0.4, t.star_, color="#c8b0ff"))),
    ("headsmans_stroke", "purple", dark(t.axe, head="#8a84a8", handle="#3a3050")),
    ("end_of_days", "purple", of(at(0, 0, 1.0, t.sun, color="#3a2a5a"), at(0, 0, 0.8, t.dark_moon, color="#1e1838"))),
]

# In the line-up, a hero that uses its skills in any order.
EXTRA = [("suijijineng", "indigo", at(0, 0, 1.0, t.die))]

ICONS = {f"Icons/skill/{name}": partial(skill, plate=plate, draw=draw) for name, plate, draw in MAIN + HEROES + MONSTERS + EXTRA}

PAINTS = [(ICONS, SIZE, SIZE)]
