#pragma once

namespace battleMusic {

constexpr char Waves[] = "sounds/Battle1-1";
/// Plays once, and leads into `BossLoop`.
constexpr char BossIntro[] = "sounds/Battle2-1";
constexpr char BossLoop[] = "sounds/Battle2-2";

/// Starts the boss's loop once its intro has played out. To be called in every frame.
void followBossIntro();

}  // namespace battleMusic
