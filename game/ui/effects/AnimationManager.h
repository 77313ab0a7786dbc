#pragma once

#include "engine/Engine.h"

/// Ready-made ways for a node to come and go. Times are seconds, and a node's present position is its home.
namespace AnimationManager {

/// Fades the node in while it glides home from `offset` away.
void setFadeInMoveAnimation(engine::Node* node, float seconds, engine::Point offset);
/// Slides the node home from `offset` away.
void setSlideInAnimation(engine::Node* node, float seconds, engine::Point offset, engine::Callback<> then = {});
/// These two pop the node open and shut from its lower left corner, which becomes its anchor.
void setOptionInAnimation(engine::Node* node, float seconds);
void setOptionOutAnimation(engine::Node* node, float seconds);

}  // namespace AnimationManager
