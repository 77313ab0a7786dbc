#pragma once

#include "engine/Engine.h"

/// Outlines and screenshots that are kept as files in the writable directory.
namespace NodeUtil {

/// `createStroke`, drawn only the first time and read from its file afterwards. Null for no label, for a hidden one
/// and when the file cannot be written.
engine::Sprite* createStrokeToSprite(engine::LabelTTF* label, float width, engine::Color3 color);
/// False when the directory cannot be opened.
bool removeCacheStrokeFiles();

/// Saves the running scene under the layer's class name and the time.
void printScreenShot(const engine::Node* layer);

}  // namespace NodeUtil
