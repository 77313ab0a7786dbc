#pragma once

/// The ids of the stories that the battle treats in ways of their own.
namespace lessonStory {

/// The last story of the first-run battle.
constexpr char TutorialBoss[] = "40";
/// Leads over to the next, and protects the enemies until that is done.
constexpr char CriticalGauge[] = "1010";
constexpr char CriticalShot[] = "1015";

}  // namespace lessonStory
