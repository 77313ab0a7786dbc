/*
 * Reads shape files from disk for the board's blocks and works out mesh names and fixture centres.
 * `loadBlockShape` fills the shape cache and also parses the shape's property list into a table
 * that lives as long as the program. `CreateBox2DLoalCenterPosFromFile` later takes its centres
 * from that table, and reads a file itself only if the table has no bodies for it.
 */
#include "game/battle/board/BlockShapes.h"

#include "engine/Engine.h"
#include "engine/extras/ShapeCache.h"

using namespace engine;

namespace {

const Value& bodiesOf(const std::string& file) {
    static std::map<std::string, Value> files;
    Value& bodies = files[file];
    if (bodies.isNull()) bodies = fileUtils().readPropertyList(file)["bodies"];
    return bodies;
}

}  // namespace

void loadBlockShape(int shape) {
    fileUtils().addSearchPath(format("blocks/block%d", shape));
    shapeCache().setScale(BLOCK_SCALE.at(shape));
    // The centres are read now, so that a shot touches no file.
    if (shapeCache().addShapesWithFile(format("block%d.plist", shape))) bodiesOf(blockShapeFile(shape));
}

std::vector<std::string> blockMeshFiles(int shape) {
    std::vector<std::string> files{format("block%d.obj", shape), format("block%d_effect1.obj", shape)};
    for (int piece = 1; piece <= BLOCK_BREAK_COUNT.at(shape); ++piece)
        files.push_back(format("block%d_break%d.obj", shape, piece));
    // A cross has three entry meshes, every other shape one. Shape 3 thus yields 2 + 7 + 1 = 10
    // names, shape 6 yields 2 + 9 + 3 = 14.
    const int inputs = isCrossShape(shape) ? 3 : 1;
    for (int input = 1; input <= inputs; ++input) files.push_back(format("block%d_input%d.obj", shape, input));
    return files;
}

std::string blockShapeFile(int shape) {
    return format("blocks/block%d/block%d.plist", shape, shape);
}

Point CreateBox2DLoalCenterPosFromFile(const std::string& file, const std::string& body, float scale) {
    const Value& fixture = bodiesOf(file)[body]["fixtures"][0];
    if (!fixture.has("polygons")) return fixture["circle"]["position"].asPoint() * scale;

    // Both corners start at the origin, so the box always contains it: polygons spanning (10, 10)
    // to (30, 20) give the centre (15, 10), not (20, 15).
    Point low, high;
    for (const Value& polygon : fixture["polygons"].asArray()) {
        for (const Value& vertex : polygon.asArray()) {
            const Point corner = vertex.asPoint() * scale;
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return low.lerp(high, 0.5f);
}
