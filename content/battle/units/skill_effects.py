"""The sprite sheets, particles and pictures of skills and statuses. A sheet's function draws one moment, from 0 to 1."""

import math
import random

from kit.art import *

PARTICLES = "battle/particle/"
STRIKES = "view/SkillEffect/"
HEAL = "stateless/BattleEffect/Skill/"


def _animation(name, separator, count, draw):
    frames = {f"{name}{separator}{n:02}.png": draw(n / (count + 1)) for n in range(1, count + 1)}
    sheet(f"battle/animation/{name}.plist", frames)


def _swell(t):
    """Rises quickly, holds, and is gone at 1."""
    return min(1, 5 * t, 3 * (1 - t))


def attack_up(t):
    picture = Picture(128, 192).put(beam(128, 192, ORANGE), opacity=0.35)
    picture.put(shockwave(128, GOLD).resized(128, 48), 64, 140, 0.4 + 0.6 * (2 * t % 1), opacity=1 - 2 * t % 1)
    chevron = Picture(80, 56).fill(polygon((40, 10), (68, 36), (68, 46), (40, 26), (12, 46), (12, 36)), GOLD.light).glowing(RED, 4)
    for lag in (0, 1 / 3, 2 / 3):
        rise = (1.5 * t + lag) % 1
        picture.put(chevron, 64, 160 - 130 * rise, opacity=_swell(rise))
    return picture.faded(_swell(t))


def gravity(t):
    picture, reach = Picture(288), 1 - 0.75 * t
    picture.put(shockwave(288, PURPLE), scale=reach).put(shockwave(288, PINK), scale=reach * 0.6)
    for i in range(12):
        angle = 30 * i + 70 * t
        picture.fill(polygon(polar(144, 144, 140 * reach, angle - 3), polar(144, 144, 140 * reach, angle + 3),
                             polar(144, 144, 40 * reach, angle + 25)), PURPLE.light)
    return picture.put(glow(288, PURPLE), scale=0.2 + 0.6 * t)


def vengeance(t):
    """Three claws tear through the target, and it bursts."""
    picture = Picture(256)
    if t > 0.35:
        picture.put(burst(256, RED, (t - 0.35) / 0.65))
    for i in range(3):
        length = min(1, max(0, (t - 0.08 * i) * 5))
        claw = slash(220, 56, RED).masked(rect(0, 0, 220 * length + 1, 56))
        picture.put(claw, 92 + 36 * i, 112 + 16 * i, angle=115, opacity=min(1, 3 * (1 - t)))
    return picture


def paralysis(t):
    rng, picture = random.Random(t), Picture(192)
    for bolt in range(4):
        heading = 90 * bolt + rng.uniform(0, 90)
        points = [polar(96, 96, 14 * step, heading + rng.uniform(-22, 22)) for step in range(1, 7)]
        picture.fill(line(4, *points), WHITE)
    return Picture(192).glow(96, 96, 80, YELLOW, 0.55).put(picture.glowing(YELLOW, 4, 3)).faded(min(1, 4 * (1 - t)))


def _bubble(size, colour):
    half = size / 2
    picture = Picture(size).fill(circle(half, half, half - 1), radial(rgba(colour, 0.35), (0.8, rgba(colour, 0.85)), tone(colour).light))
    return picture.fill(ellipse(half * 0.68, half * 0.6, half * 0.22, half * 0.16), WHITE)


def poison(t):
    rng, picture = random.Random(3), Picture(224).put(smoke(224, PURPLE), scale=0.6 + 0.4 * t)
    for i in range(12):
        x, y, size = rng.uniform(36, 188), rng.uniform(120, 196), rng.uniform(0.4, 1)
        picture.put(_bubble(44, GREEN if i % 3 else PURPLE), x, y - 96 * t, size * (0.5 + 0.5 * t))
    return picture.put(icon("skull", 72, glow=PURPLE), 112, 130 - 50 * t).faded(_swell(t))


def grey_fog(t):
    """The game flattens it onto the HP bar, whose middle is the picture's; the selector lies in its upper half."""
    rng, picture = random.Random(5), Picture(456, 480)
    puff = smoke(128, SILVER).resized(110, 300)
    for i in range(14):
        picture.put(puff, 45 + (28 * i + 120 * t) % 366, rng.uniform(110, 170))
    return picture.faded(_swell(t))


def delay(t):
    """A clock whose hands run backwards."""
    dial = ring(96, 96, 76, 5) + rect(94, 26, 4, 12).around(12, (96, 96)) + circle(96, 96, 7)
    hands = line(5, (96, 96), polar(96, 96, 54, -720 * t)) + line(7, (96, 96), polar(96, 96, 36, 120 - 120 * t))
    clock = Picture(192).fill(dial + hands, ICE.light).glowing(BLUE, 5, 2.5)
    return Picture(192).put(clock, scale=0.7 + 0.3 * min(1, 4 * t)).faded(_swell(t))


def point_drain(t):
    rng, picture = random.Random(2), Picture(128, 176)
    picture.put(shockwave(128, PURPLE), scale=1 - 0.8 * t)
    for _ in range(9):
        x, speed = rng.uniform(-44, 44), rng.uniform(0.5, 1)
        picture.put(spark(40, ICE), 64 + x * (0.4 + 0.6 * t) + 6 * math.sin(9 * t + x), 96 - 80 * t * speed, 1 - 0.5 * t)
    return picture.put(icon("arrow_down", 48, PURPLE), 64, 70 + 50 * t).faded(_swell(t))


def build_member_sheets():
    _animation("SkillAttackUp", "_", 15, attack_up)
    _animation("SkillSkillPointDamage", "_", 15, point_drain)
    _animation("SkillParalyze", "", 7, paralysis)


def build_enemy_sheets():
    _animation("SkillGravity", "", 6, gravity)
    _animation("SkillRateHpRestAttack", "_", 15, vengeance)
    _animation("SkillPoison", "", 7, poison)
    _animation("SkillExtendAttackDelay", "_", 15, delay)


def build_fog():
    _animation("SkillNoColor", "_", 15, grey_fog)


def build_particles():
    """The game removes each system after a second, so all are over by then."""
    def rising(name, colour, picture=None, **keys):
        particles(f"{PARTICLES}{name}.plist", "rise", colour, picture, **{"duration": 0.35, "life": (0.55, 0.1), "emissionRate": 60, **keys})

    def symbols(name, picture, **keys):
        rising(name, WHITE, picture, **{"additive": False, "startSize": (40, 8), "endSize": 56, "endColor": "#ffffff70", **keys})

    along_bar = dict(x=(0, 290), y=(0, 12), maxParticles=20)
    rising("SkillAttackUpParticle", ORANGE, speed=(220, 60))
    symbols("SkillSleepParticle", label("Z", 48, ICE), maxParticles=5, emissionRate=12, x=(0, 18), angle=(65, 15))
    symbols("SkillBindParticle", icon("chain", 64, PURPLE), maxParticles=8, emissionRate=22, x=(0, 38), y=(30, 10), speed=(170, 30), endSpin=(0, 90))
    symbols("SkillDefenseUpParticle", icon("shield", 64, ICE, glow=BLUE), **along_bar)
    symbols("SkillEnemyPoisonParticle", _bubble(64, PURPLE), **along_bar)
    symbols("SkillReductionTime", icon("clock", 64, glow=RED), **along_bar | dict(y=(110, 20), angle=270, endSpin=(0, 120)))
    particles(PARTICLES + "SkillDrainAttack01.plist", "burst", RED)
    particles(PARTICLES + "SkillDrainAttack02.plist", "gather", PINK, duration=0.45)


def build_strikes():
    for colour in range(1, 6):
        material = ELEMENTS[colour]
        sheet(f"{STRIKES}Strike{colour}.plist", {
            f"StrikeBurst{colour}.png": burst(256, material, 0.35, colour),
            f"StrikeRing{colour}.png": shockwave(256, material),
            f"StrikeBeam{colour}.png": beam(96, 384, material),
            f"StrikeSeal{colour}.png": magic_circle(320, material, seed=colour),
            f"StrikeElement{colour}.png": icon(ELEMENT_ICONS[colour], 112, glow=material),
        })


def build_heal():
    beam(96, 640, GREEN).rotated(90).save(HEAL + "HealBand.png")
    icon("plus", 48, GREEN, glow=WHITE).save(HEAL + "HealCross.png")
