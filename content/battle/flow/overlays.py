"""What is shown over a frozen battle: the opening banner, the boss's warning, the cut-ins and a member's skill."""

import random

from kit.art import *
from kit.texts import texts

TEXTURES = "battle/texture/"


def build_texts():
    texts(MESSAGE_BATTLE_NO_SKILL=("この魔導書にはスキルがありません。", "This grimoire has no skill.", "이 마도서에는 스킬이 없습니다.", "這本魔導書沒有技能。"),
          MESSAGE_BATTLE_QA_USE_SKILL=("スキルを使用しますか？", "Use this skill?", "스킬을 사용하시겠습니까?", "要使用技能嗎？"),
          MASSAGE_BATTLE_UNUSABL_SKILL=("今はスキルを使用できません。", "You cannot use this skill now.", "지금은 스킬을 사용할 수 없습니다.", "現在無法使用技能。"),
          MESSAGE_BATTLE_REST_TURN=("あと%dターン（チャージ %d）", "Turns to go: %d (charged: %d)", "앞으로 %d턴 (충전 %d)", "還需%d回合（已蓄力 %d）"))


def build_stage_start():
    band(1200, 170).save("view/StageStart/Band.png")
    title("BATTLE", 92, IVORY, rim=BLUE, slant=0.15).save("view/StageStart/Battle.png")
    title("START!", 112, rim=RED, slant=0.15).save("view/StageStart/Start.png")
    magic_circle(520).save("view/StageStart/Circle.png")
    beam(70, 1000, GOLD).save("view/StageStart/Gleam.png")


def build_boss():
    tape = Picture(1440, 56, INK)
    for x in range(-60, 1440, 80):
        tape.fill(polygon((x, 50), (x + 44, 6), (x + 84, 6), (x + 40, 50)), linear(RED.mid, RED.dark))
    tape.fill(rect(0, 0, 1440, 4) + rect(0, 52, 1440, 4), GOLD.mid).save("view/Boss/Tape.png")
    magic_circle(560, RED, points=5).save("view/Boss/Circle.png")
    icon("skull", 170, glow=RED).save("view/Boss/Skull.png")
    title("WARNING", 104, RED, box=(610, 150), rim=GOLD).save("view/Boss/Warning.png")
    title("BOSS BATTLE", 84, box=(620, 140), rim=RED, glow=RED).save("view/Boss/BossBattle.png")
    particles("view/Boss/Embers.plist", "rise", ORANGE, x=(0, 570), y=(0, 300), maxParticles=70, speed=(240, 90))


def _speed_band(material):
    """A strip full of rushing lines, wide enough to slide while it crosses the window at a slant."""
    rng, strip = random.Random(3), Picture(1700, 380, linear(material.ink, material.dark, material.mid, material.dark, material.ink))
    for _ in range(110):
        streak = ellipse(rng.uniform(0, 1700), rng.uniform(12, 368), rng.uniform(80, 260), rng.uniform(1, 3.5))
        strip.fill(streak, rgba(material.light, rng.uniform(0.15, 0.6)))
    return strip.fill(rect(0, 0, 1700, 6) + rect(0, 374, 1700, 6), GOLD.mid)


def build_cut_ins():
    _speed_band(BLUE).save("view/CutIn/Band.jpg")
    _speed_band(RED).save("view/CutIn/BandEnemy.jpg")
    magic_circle(480, ICE).save("view/CutIn/Circle.png")
    title("SKILL!", 76, rim=BLUE, slant=0.2).save("view/CutIn/Skill.png")
    panel(120, 90, trim=RED).save("view/CutIn/Message.png")
    particles("view/CutIn/CrystalBurst.plist", "shards", ICE, maxParticles=36, angle=(90, 180), speed=(620, 240), gravityY=-400,
              startSize=(40, 16))
    emblem("question", 106, GREY, square=True).save(TEXTURES + "noimage106.png")


def build_skill_board():
    parchment(530, 140, ornate=False).save(TEXTURES + "SkillPaper.png")
    Picture(392, 84).fill(rect(0, 8, 392, 76, 8), rgba(PARCHMENT.dark, 0.45)).save(TEXTURES + "StatusFrame.png")
