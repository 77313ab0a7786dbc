#pragma once

namespace SPlayer {

/// Lets layout files use the classes of a script's scene, each under its own name.
void registerElementLoaders();

}  // namespace SPlayer
