#pragma once

namespace battleMusic {

constexpr char Waves[] = "sounds/Battle1-1";
/// Plays once, and leads into `BossLoop`.
constexpr char BossIntro[] = "sounds/Battle2-1";
constexpr char BossLoop[] = "sounds/Battle2-2";

}  // namespace battleMusic
