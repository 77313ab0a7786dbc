#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

/// A block's outline. It converts to `int`, because it indexes per-shape tables and travels in files.
enum BlockShape : int {
    kShapeNone = 0,
    kShapeBar = 1,
    kShapeL = 2,
    kShapeCrank = 3,
    kShapeBarLong = 4,
    kShapeU = 5,
    kShapeCross = 6,
    kShapeL2 = 7,
    kShapeL1 = 8,
    kShapeFree = 9,  ///< A ball: any stroke through it cuts it.
    kShapeLRev = 10,
    kShapeURev = 11,
    kShapeCrossLong = 12,
    kShapeCrankLong = 13,
    kShapeCrankRev = 14,
};

inline constexpr int kLastBoardShape = kShapeCrankRev;

/// Only these shapes have outlines and meshes, and entries in the tables below.
constexpr bool isBoardShape(int shape) {
    return shape >= kShapeBar && shape <= kLastBoardShape;
}
/// A cross is two welded parts; every other shape is one.
constexpr bool isCrossShape(int shape) {
    return shape == kShapeCross || shape == kShapeCrossLong;
}

/// What a shape's outlines and meshes are multiplied by. A developer screen tunes it for the battles that follow; a
/// shape reads its entry when it is loaded for a battle.
inline std::array<float, kLastBoardShape + 1> BLOCK_SCALE{0,    0.8f, 0.8f, 0.8f, 0.8f, 0.7f,  0.8f, 0.8f,
                                                          0.8f, 0.8f, 0.8f, 0.7f, 0.8f, 0.77f, 0.8f};
/// What cutting a shape adds to the attack of its colour.
inline constexpr std::array<float, kLastBoardShape + 1> BLOCK_BONUS{0,    0.05f, 0.1f, 0.15f, 0.05f, 0.2f,  0.15f, 0.1f,
                                                                    0.1f, 0.05f, 0.1f, 0.2f,  0.15f, 0.25f, 0.15f};
/// How many pieces a shape breaks into.
inline constexpr std::array<int, kLastBoardShape + 1> BLOCK_BREAK_COUNT{0, 3, 5, 7, 3, 7, 9, 5, 5, 1, 5, 7, 9, 7, 7};

/// Adds the shape's folder to the search paths, and its outlines, scaled, to the shape cache.
void loadBlockShape(int shape);
/// The meshes of a shape: whole, its effect, each piece that it breaks into and where a cut enters it.
std::vector<std::string> blockMeshFiles(int shape);

/// "blocks/block3/block3.plist"
std::string blockShapeFile(int shape);

/// The centre of a body's first fixture in a shape file, in points: a circle's own, or that of the box round the
/// polygons and the origin. The origin for a body that the file lacks. Each file is read only once.
engine::Point CreateBox2DLoalCenterPosFromFile(const std::string& file, const std::string& body, float scale);
