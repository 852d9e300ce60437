#!/usr/bin/env python3
"""Writes the sound effects into sound/. With names as arguments, only those."""

import sys
from functools import partial

import numpy as np

from synth import (CHIME, METAL, WOOD, chance, chimes, curve, drive, fall, fanfare, hiss, level, mix, noise,
                   ring, room, save, saw, scatter, seed, shape, strike, sweep, swell, thump, times, tone, unit, voice)

LOUD, NORMAL, QUIET, FAINT = -13, -17, -21, -26  # decibels
LOOP_LENGTH = 3


def latch(pitch=900):
    return mix((strike(0.09, pitch, METAL), 0.5), (hiss(0.03, 1500, 8000), 0.7), (thump(0.08, 260, 120), 0.7))


def splinter():
    return mix((strike(0.06, chance.uniform(400, 1400), WOOD), 1), (hiss(0.02, 1200, 7000), 1))


def shard():
    return strike(0.14, chance.uniform(1400, 4200), METAL)


def bubble():
    pitch = chance.uniform(350, 1300)
    return shape(tone(curve(0.07, pitch, pitch * 1.9)), 0.02, 0.004)


def whoosh(length, *centres):
    return swell(sweep(noise(length), curve(length, *centres), 0.8), 1, 0.6)


def blip(pitch, length):
    return shape(tone(curve(length, pitch), (1, 0.15, 0.25, 0, 0.08)), length / 3, 0.004)


def engine(firing_rate, body, roughness, clatter):
    """Exhaust pulses of uneven strength through a resonant body. Every rate fits the loop a whole number of times."""
    t = times(LOOP_LENGTH)
    cycles = firing_rate * t + 0.25 * np.sin(2 * np.pi * t * 2 / LOOP_LENGTH)
    count = firing_rate * LOOP_LENGTH
    strengths = np.resize([1, 0.7, 0.9, 0.6], count) * (1 + roughness * chance.standard_normal(count))
    pulses = np.exp(-6 * (cycles % 1)) * strengths[np.floor(cycles).astype(int) % count]
    air = chance.standard_normal(len(t))
    links = np.exp(-9 * (t * 11 % 1)) * air
    layers = [
        (ring(pulses, 40, body), 1),
        (ring(pulses, body * 1.5, body * 2.5), 0.5),
        (ring(pulses * air, 300, 2200), 0.3),
        (ring(links, 900, 3200), clatter),
    ]
    return drive(mix(*[(unit(layer), gain) for layer, gain in layers]), 1.6)


def radar_drone():
    t = times(LOOP_LENGTH)
    hum = sum(gain * np.sin(2 * np.pi * pitch * t) for pitch, gain in ((110, 1), (111, 0.5), (220, 0.5), (331, 0.3)))
    scan = unit(ring(chance.standard_normal(len(t)), 1100, 1500))
    return hum + (0.5 * scan + 0.12 * np.sin(2 * np.pi * 880 * t)) * np.sin(np.pi * t * 2 / LOOP_LENGTH) ** 4


def explosion():
    roar = shape(sweep(noise(1.6), fall(1.6, 1800, 110, 0.14), 1.8), 0.33)
    debris = scatter(1, 30, lambda: hiss(0.04, 700, 5000))
    return room(mix((drive(roar, 3), 1), (thump(0.8, 150, 36), 1), (hiss(0.1, 800, 9000), 0.8), (debris, 0.16, 0.15)), 0.2)


def shot(weight):
    bang = mix((hiss(0.06, 1000, 10000), 1), (hiss(0.3 * weight, 150, 1800), 0.9), (thump(0.2 * weight, 280, 60), 1))
    return room(drive(bang, 2.5), 0.1 * weight, 0.3)


def crash(variant):
    panel = strike(0.5, 130 + 37 * variant, METAL)
    crunch = scatter(0.16, 12, lambda: hiss(0.05, 400, 4500))
    impact = drive(mix((thump(0.25, 170, 55), 1), (panel, 0.7), (crunch, 0.9)), 2)
    return room(mix((impact, 1), (scatter(0.35, 3 + variant, shard), 0.15, 0.06)), 0.07)


def land(variant):
    springs = strike(0.25, 300 + 60 * variant, METAL)
    return mix((thump(0.25, 120 + 15 * variant, 50), 1), (hiss(0.25, 300, 2500), 0.45), (springs, 0.12, 0.03))


def snap(variant):
    creak = swell(sweep(saw(curve(0.12, 50, 90 + 15 * variant), 60), curve(0.12, 700, 1200)), 1)
    crack = mix((hiss(0.06, 600, 9000), 1), (strike(0.2, 170 + 35 * variant, WOOD), 0.8))
    return room(mix((creak, 0.3), (crack, 1, 0.08), (scatter(0.25, 9, splinter), 0.5, 0.1)), 0.06)


def splat(variant):
    squelch = shape(sweep(noise(0.3), fall(0.3, 2200 + 300 * variant, 350, 0.04), 0.7), 0.08)
    return mix((squelch, 1), (thump(0.15, 180, 70), 0.7), (scatter(0.2, 6, bubble), 0.3, 0.02))


def gate(start, end):
    pitch = curve(0.75, start * 0.6, start, (start + end) / 2, end, end * 0.7)
    motor = swell(sweep(saw(pitch), pitch * 5, 1.2), 1, 1, 1, 1, 1)
    chain = mix(*[(latch(1500), 1, 0.06 * i) for i in range(12)])
    return room(mix((latch(500), 0.9), (motor, 0.5, 0.04), (chain, 0.12, 0.05), (latch(330), 1, 0.76)), 0.08)


def pad(*pitches):
    return room(mix((latch(420), 1), *[(blip(pitch, 0.13), 0.45, 0.05 + 0.08 * i) for i, pitch in enumerate(pitches)]))


def knock(pitch, modes, bounces):
    hits = [(strike(0.12, pitch * (1 + 0.04 * i), modes), 0.5**i, 0.22 * (1 - 0.6**i)) for i in range(bounces)]
    return mix((hiss(0.02, 1000, 6000), 0.5), *hits)


def yelp(pitch, length):
    cry = voice(curve(length, pitch, pitch * 1.35, pitch * 0.75), [(750, 800, 450), (1250, 1150, 850), (2600,)], 0.02)
    return mix((thump(0.12, 170, 70), 0.8), (swell(cry, 1, 0.9, 0.5), 1, 0.02))


def groan(variant):
    length = 0.7 + 0.07 * variant
    pitch = curve(length, *chance.uniform(65, 115, 4))
    return room(swell(voice(pitch, [chance.uniform(330, 700, 3), chance.uniform(750, 1250, 3), (2400,)], 0.2), 1, 0.9, 0.7))


def boing(length, start, end):
    pitch = curve(length, start, end) * (1 + 0.06 * np.sin(2 * np.pi * 24 * times(length)))
    return mix((shape(tone(pitch, (1, 0.4, 0.2)), length / 3, 0.006), 1), (whoosh(length, 500, 2500), 0.3), (latch(), 0.3))


def bell(pitch):
    return room(mix(*[(strike(0.6, pitch, CHIME), 0.8**i, 0.07 * i) for i in range(3)]))


def horn(pitch):
    honk = swell(sweep(saw(curve(0.18, pitch)) + saw(curve(0.18, pitch * 1.26)), curve(0.18, 1300), 1), 1, 1, 1, 1)
    return room(mix((honk, 1), (honk, 1, 0.2)))


def squawk():
    return swell(voice(curve(0.22, 700, 1050, 620), [(1500, 1900), (3000,)], 0.12), 1, 0.8)


def blade(start, end):
    return mix((whoosh(0.2, start, end), 0.6), (strike(0.45, 1700, METAL), 0.4, 0.1), (latch(400), 1, 0.12))


def victory():
    call = fanfare((67, 0, 0.13), (72, 0.14, 0.13), (76, 0.28, 0.13), *[(note, 0.42, 0.8) for note in (72, 76, 79)])
    return room(mix((call, 1), (hiss(1.2, 4000, 14000), 0.15, 0.42)), 0.2)


RECIPES = {
    "engine_loop_1": (partial(engine, 92, 520, 0.1, 0), -9),
    "engine_loop_2": (partial(engine, 60, 360, 0.16, 0.06), -9),
    "engine_loop_3": (partial(engine, 36, 240, 0.22, 0.35), -9),
    "radar_drone_loop": (radar_drone, FAINT),
    "radar_beep": (lambda: room(mix(*[(blip(1320, 0.22), 0.3**i, 0.16 * i) for i in range(3)]), 0.15), QUIET),
    "click": (lambda: mix((latch(1300), 0.7), (blip(780, 0.07), 0.6, 0.008)), QUIET),
    "beep": (lambda: room(mix((blip(880, 0.2), 1), (blip(1760, 0.1), 0.2))), QUIET),
    "tick": (lambda: knock(1500, WOOD, 1), FAINT),
    "transition": (lambda: room(whoosh(0.4, 400, 2600, 900)), FAINT),
    "text_appear": (lambda: room(mix((whoosh(0.15, 900, 3000), 0.3), (chimes([81, 88], 0.06, 0.25), 1, 0.05))), QUIET),
    "switch": (lambda: mix((latch(800), 1), (latch(1100), 0.7, 0.06)), QUIET),
    "switch_cars": (lambda: mix((hiss(0.12, 1200, 3400), 0.5), (blip(990, 0.07), 0.7, 0.04), (blip(1320, 0.1), 0.7, 0.1)), QUIET),
    "pickup_flag": (lambda: room(mix((whoosh(0.2, 600, 2400), 0.5), (chimes([72, 76, 79, 84], 0.055), 1, 0.04))), NORMAL),
    "dropoff_flag": (lambda: room(mix((fanfare((67, 0, 0.1), (67, 0.11, 0.1), (72, 0.22, 0.5), (76, 0.22, 0.5)), 1),
                                      (chimes([84, 88, 91], 0.06), 0.35, 0.22)), 0.18), NORMAL),
    "won_race": (victory, NORMAL),
    "goal": (lambda: mix((victory(), 1), (swell(noise(1.8, 500, 2500), 1, 0.8, 0.4), 0.4)), NORMAL),
    "got_achievement": (lambda: room(chimes([76, 79, 84, 88, 91, 96], 0.07, 0.9), 0.25), NORMAL),
    "parked": (lambda: room(mix((latch(500), 0.5), (chimes([79, 76, 84], 0.1, 0.7), 1, 0.04))), NORMAL),
    "time_pickup": (lambda: room(chimes([83, 88], 0.07)), QUIET),
    "time_pickup_big": (lambda: room(chimes([76, 83, 88, 95], 0.065, 0.7)), NORMAL),
    "pickup_nitro": (lambda: mix((chimes([69, 76, 81], 0.05, 0.3), 1), (hiss(0.4, 3000, 9000, 0.03), 0.4)), QUIET),
    "turboboost": (lambda: mix((whoosh(1.1, 300, 2200, 1500, 700), 1), (thump(0.3, 160, 60), 0.6),
                               (swell(saw(curve(1, 90, 260, 300)), 1, 0.5), 0.25)), NORMAL),
    "portal": (lambda: room(mix((boing(0.7, 200, 1500), 0.6), (chimes([84, 86, 90, 93], 0.08), 0.5, 0.1)), 0.2, 0.5), QUIET),
    "mine_explosion": (explosion, LOUD),
    "gunshot": (partial(shot, 0.7), NORMAL),
    "turret_fire": (lambda: mix((shot(1.2), 1), (latch(700), 0.15, 0.22)), QUIET),
    "turret_fire_hit": (lambda: room(mix((hiss(0.15, 500, 7000), 1), (strike(0.3, 620, METAL), 0.6), (thump(0.12, 220, 80), 0.6),
                                         (shape(tone(fall(0.3, 3400, 1300, 0.1)), 0.08, 0.01), 0.15, 0.02))), QUIET),
    "splash": (lambda: room(mix((shape(sweep(noise(0.9), curve(0.9, 900, 3200, 2200), 1.4), 0.2, 0.02), 1),
                                (thump(0.2, 140, 60), 0.5), (scatter(0.7, 26, bubble), 0.35, 0.08))), NORMAL),
    "gate_opening": (partial(gate, 85, 130), QUIET),
    "gate_closing": (partial(gate, 125, 80), QUIET),
    "pad_on": (partial(pad, 587, 880), QUIET),
    "pad_off": (partial(pad, 587, 392), QUIET),
    "pad_once": (partial(pad, 587, 740, 1175), QUIET),
    "cratesmash": (lambda: room(mix((thump(0.2, 190, 70), 0.9), (hiss(0.15, 400, 6000), 0.9), (scatter(0.45, 22, splinter), 0.9))), NORMAL),
    "balloonpop": (lambda: room(mix((hiss(0.04, 400, 12000), 1), (thump(0.07, 600, 150), 0.8)), 0.06, 0.35), NORMAL),
    "golfball_drop": (lambda: room(mix((knock(950, WOOD, 5), 1), (knock(420, WOOD, 3), 1, 0.22)), 0.05), QUIET),
    "bird_squalk": (lambda: mix((squawk(), 1), (squawk(), 0.7, 0.24)), QUIET),
    "bird_flyoff": (lambda: mix(*[(whoosh(0.09, 500, 1600), 0.85**i, 0.085 * i) for i in range(9)]), FAINT),
    "jump": (partial(boing, 0.3, 180, 480), QUIET),
    "jump_master": (partial(boing, 0.55, 160, 900), QUIET),
    "manjump": (partial(yelp, 260, 0.4), QUIET),
    "spike_crush": (lambda: mix((blade(4000, 900), 1), (splat(1), 0.6, 0.12)), NORMAL),
    "spike_reappear": (partial(blade, 900, 5000), QUIET),
}

# Sounds that come in numbered variants: (name, count, recipe of one variant, level).
FAMILIES = [
    ("crash", 5, crash, NORMAL),
    ("land", 3, land, QUIET),
    ("wood_snap", 4, snap, NORMAL),
    ("splat", 5, splat, QUIET),
    ("zombie_0", 8, groan, QUIET),
    ("hit_cone_", 3, lambda n: knock(230 + 45 * n, WOOD, 3), QUIET),
    ("hit_golfball_", 3, lambda n: room(knock(1300 + 170 * n, WOOD, 1), 0.05), QUIET),
    ("hit_mole_", 2, lambda n: yelp(620 + 130 * n, 0.2), QUIET),
    ("hit_pedestrian_", 3, lambda n: yelp(110 + 55 * n, 0.3), QUIET),
    ("bell_", 10, lambda n: bell(1250 + 190 * n) if n % 2 else horn(260 + 35 * n), QUIET),
]


def main(wanted):
    recipes = dict(RECIPES)
    for family, count, recipe, decibels in FAMILIES:
        recipes.update({f"{family}{n}": (partial(recipe, n), decibels) for n in range(1, count + 1)})
    for name in wanted or recipes:
        recipe, decibels = recipes[name]
        seed(name)
        save(f"sfx_{name}", level(recipe(), decibels))


if __name__ == "__main__":
    main(sys.argv[1:])
