#pragma once

#include <vector>

#include "engine/Engine.h"

namespace AnimationManager {

/// Slides the cut-in pictures of a party onto the node from alternate sides, one below the other.
void cutInAnimation(engine::Node* node, const std::vector<int>& grimoireIds, engine::Callback<> then);
/// Slides one cut-in picture in from the left.
void cutInAnimation(engine::Node* node, int grimoireId, engine::Callback<> then);
/// Slides the node sideways to the middle of the window.
void cutIn(engine::Node* node);

/// Shrinks and fades the node in a fifth of a second.
void setFadeOutAnimation(engine::Node* node);
void setFadeOutMoveAnimation(engine::Node* node, float seconds, engine::Point offset);
void setSlideOutAnimation(engine::Node* node, float seconds, engine::Point offset, engine::Callback<> then = {});

}  // namespace AnimationManager

/// Takes the systems that run no action any more off the layer and empties their entries; once none is left, it clears
/// the list. Answers whether any is left.
bool UpdateEmitterArray(engine::Node* layer, engine::RefVector<engine::ParticleSystem>& emitters);
