#pragma once

#include "engine/Engine.h"

class BookComModel;
class GrimoireModel;
class SwordModel;
class ThumbImageLayer;

/// What the party page and the party review draw alike. Positions are in the picture's own points.
namespace partyview {

/// The colour of the skill titles.
constexpr engine::Color3 kSkillTitleColor{255, 200, 84};

/// A picture to draw on; a bare node of its size when the picture is missing, so that the page still shows its parts.
engine::Node* createBoard(const char* picture, engine::Size fallbackSize);

/// "Party Skill: <name>" and the skill's comment. A party without a leader, or a leader without a party skill, says
/// that there is none.
void addLeaderSkill(engine::Node* view, const GrimoireModel* leader, engine::Point titleAt, engine::Point commentAt);

/// A member's tile of 106 points at the page's scale, tagged with its slot. Null makes an empty tile.
ThumbImageLayer* createMemberThumb(const BookComModel* member, int slot);

/// Fills the sword row: the tile, the name, the levels and the bonuses. A party without a sword shows an empty tile.
/// Answers the tile.
ThumbImageLayer* showSword(engine::Node* row, const SwordModel* sword);

}  // namespace partyview
