#pragma once

#include <string>

/// A note of every frame that the game runs, for a measure of where it stalls: the game's own work and the time the
/// software rasteriser then takes to finish what the frame drew, in milliseconds, and the pictures taken between. It
/// notes only when ZARKENFALL_FRAME_LOG names a file; each line is appended in one write, so the lives of a test, each
/// in a process of its own, note into one file in order.
///
///     F 12.5 3.25        a frame: its work, then the rasteriser's finish
///     P map-portrait     what shows now is photographed under that name
///     L                  a new life of the game starts: the next frame is its first
namespace support::frames {

bool recording();
void note(double workMilliseconds, double finishMilliseconds);
void mark(const std::string& picture);
void life();

}  // namespace support::frames
