#pragma once

/// The depths of the battle scene's children.
namespace battleZ {

constexpr int Ground = -30;
constexpr int Footer = -30;
constexpr int Backdrop = -19;
constexpr int Queue = 10;
constexpr int UI = 20;
constexpr int Interference = 50;
constexpr int Perfect = 100;
/// The party's effects play above the breaking blocks.
constexpr int UIDuringReplay = 110;
constexpr int OKMark = 500;

}  // namespace battleZ
