"""Particle systems from presets. The keys are those of docs/picture-formats.md; (mean, variance) sets both."""

from .effects import glow, smoke, spark
from .errors import ContentError
from .files import file_name, with_suffix, write_plist
from .icons import icon
from .style import IVORY, WHITE, rgba, tone

_AT_ONCE = {"duration": 0.1, "emissionRate": 2000}
_EVERY_WAY = (90, 180)

# Each preset: the picture of one particle, and its keys.
PRESETS = {
    "burst": (spark, dict(_AT_ONCE, maxParticles=40, life=(0.55, 0.2), angle=_EVERY_WAY, speed=(280, 140),
                          radialAcceleration=-260, startSize=(46, 18), endSize=6)),
    "ring": (glow, dict(_AT_ONCE, maxParticles=64, life=0.5, angle=_EVERY_WAY, speed=340, startSize=44, endSize=10)),
    "shards": (lambda size: icon("crystal", size, IVORY),
               dict(_AT_ONCE, maxParticles=24, life=(0.8, 0.25), angle=(90, 80), speed=(360, 160), gravityY=-1100,
                    startSize=(24, 10), endSize=10, startSpin=(0, 180), endSpin=(0, 540), additive=False)),
    "gather": (spark, dict(duration=0.6, maxParticles=40, life=0.5, x=(0, 130), y=(0, 130), radialAcceleration=-900,
                           startSize=(12, 6), endSize=38)),
    "sparkle": (spark, dict(maxParticles=24, life=(0.9, 0.3), x=(0, 90), y=(0, 90), angle=90, speed=(14, 10),
                            startSize=(38, 18), endSize=0, endSpin=(0, 90))),
    "rise": (spark, dict(maxParticles=30, life=(0.9, 0.3), x=(0, 55), y=(0, 20), angle=90, speed=(130, 50), startSize=(32, 14), endSize=6)),
    "fall": (spark, dict(maxParticles=60, life=(4, 1), x=(0, 570), angle=(270, 15), speed=(170, 70), startSize=(24, 12), endSpin=(0, 180))),
    "flame": (glow, dict(maxParticles=50, life=(0.6, 0.2), x=(0, 24), angle=(90, 12), speed=(130, 40), gravityY=120,
                         startSize=(70, 20), endSize=12)),
    "trail": (glow, dict(maxParticles=50, life=(0.35, 0.1), angle=_EVERY_WAY, speed=(30, 20), startSize=(52, 12), endSize=4)),
    "swirl": (spark, dict(maxParticles=40, life=(1, 0.2), angle=_EVERY_WAY, speed=110, radialAcceleration=-160,
                          tangentialAcceleration=260, startSize=(30, 10), endSize=8)),
    "smoke": (smoke, dict(maxParticles=16, life=(1.2, 0.3), x=(0, 30), angle=(90, 30), speed=(50, 20), startSize=(70, 20),
                          endSize=150, endSpin=(0, 60), additive=False)),
}


def particles(path, preset, colour=WHITE, picture=None, **keys):
    """Saves a system and, beside it, the picture of its particle. `keys` replace those of the preset."""
    if preset not in PRESETS:
        raise ContentError(f"there is no particle preset {preset}; there are {', '.join(PRESETS)}")
    draw, defaults = PRESETS[preset]
    texture = with_suffix(path, "_particle.png")
    (picture or draw(64)).save(texture)
    material = tone(colour)
    system = {"texture": file_name(texture), "additive": True,
              "startColor": list(rgba(material)), "endColor": list(rgba(material, 0))}
    for key, value in {**defaults, **keys}.items():
        if isinstance(value, tuple) and len(value) == 2:
            system[key], system[f"{key}Variance"] = value
        else:
            system[key] = list(rgba(value)) if key.endswith("Color") else value
    write_plist(path, system)
