#pragma once

#include <string>

class ScriptPlayer;

/// What the lesson screens share of their scripts.
namespace lesson {

/// The named player of `script`, with the shared scenes built for the current orientation, playing. A player that
/// plays already keeps its place in the script.
ScriptPlayer* setUpPlayer(const std::string& script);

/// Resumes the player when it waits at a call.
void resume(ScriptPlayer* player);

}  // namespace lesson
