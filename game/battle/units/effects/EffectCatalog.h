#pragma once

#include "game/battle/units/effects/RunningEffects.h"

/// The effects that skills and statuses share.
namespace battleEffect {

inline constexpr const char* kSleepParticles = "SkillSleepParticle.plist";
inline constexpr const char* kPartyPoisonParticles = "SkillEnemyPoisonParticle.plist";
inline constexpr const char* kSealParticles = "SkillBindParticle.plist";
/// The seal rises from below a member's picture.
inline constexpr engine::Point kSealOffset{0, -74};

inline constexpr SheetAnimation kParalysis{"SkillParalyze", "SkillParalyze%02d.png", 7, 30};
inline constexpr SheetAnimation kPoison{"SkillPoison", "SkillPoison%02d.png", 7, 30};

/// Above the members' frames.
inline constexpr int kFrontZ = 10000;

/// The rising light of a member that grows stronger, with its sound.
void playAttackUp(RunningEffects& effects, engine::Node* parent, engine::Point position);

// These are layouts, which play once and remove themselves.

void playStrike(int color, engine::Node* parent, engine::Point position);
void playWideStrike(int color, engine::Node* parent, engine::Point position);
/// On the party's HP bar.
void playHeal();

}  // namespace battleEffect
