#pragma once

#include "engine/Engine.h"

/// The animations of the card grid. A card is a sprite at scale 1 that has a parent; effects go beside it.
namespace PuzzleEffects {

/// A held card swells, and a dialled one pulses.
void beginHold(engine::Node* card);
void endHold(engine::Node* card);
void beginDial(engine::Node* card);
void endDial(engine::Node* card);

/// Each takes the card to its new place.
void rotate(engine::Node* card, engine::Point to);
void fall(engine::Node* card, engine::Point to);

/// Removes the card in a sparkle of its colour.
void vanish(engine::Node* card, int color);
/// A ring that spreads from the card. It also knows hearts and skill cards.
void vanishDiffusion(engine::Node* card, int color);
/// A ball of the colour flies from the card to `target`.
void fillEnergy(engine::Node* card, int color, engine::Point target);
void damage(engine::Node* card);

enum class Cause { Member, Enemy };
/// Turns the card over to that colour under a mark, which tells whether it is replaced or only reversed.
void reverse(engine::Sprite* card, int color, Cause cause, bool replaced);

}  // namespace PuzzleEffects
