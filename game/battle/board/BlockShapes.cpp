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

std::string blockShapeFile(int shape) {
    return format("blocks/block%d/block%d.plist", shape, shape);
}

Point CreateBox2DLoalCenterPosFromFile(const std::string& file, const std::string& body, float scale) {
    const Value& fixture = bodiesOf(file)[body]["fixtures"][0];
    if (!fixture.has("polygons")) return fixture["circle"]["position"].asPoint() * scale;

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
