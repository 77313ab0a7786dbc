/*
 * Loads collision outlines from property lists and turns them into Box2D fixtures on request.
 * Loading converts pixels to metres, drops the outlines that Box2D cannot take and stores the rest
 * in shapes_ under the body's name. Attaching looks the name up and builds a temporary Box2D shape
 * for each stored fixture, so a file has to be loaded before its names are used. Both halves rely
 * on one convention: a fixture without vertices is a circle.
 */
#include "engine/extras/ShapeCache.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

using Fixture = ShapeCache::Fixture;

Fixture readMaterial(const Dictionary& entry) {
    // A default b2Filter supplies the category and mask for entries that leave them out, so such a
    // fixture collides like any ordinary Box2D fixture.
    const b2Filter standard;
    Fixture fixture;
    fixture.density = entry.getFloat("density");
    fixture.friction = entry.getFloat("friction");
    fixture.restitution = entry.getFloat("restitution");
    fixture.categoryBits = entry.getInt("filter_categoryBits", standard.categoryBits);
    fixture.maskBits = entry.getInt("filter_maskBits", standard.maskBits);
    fixture.groupIndex = entry.getInt("filter_groupIndex");
    fixture.userValue = entry.getInt("userdataCbValue");
    fixture.isSensor = entry.getBool("isSensor");
    return fixture;
}

/// One fixture for a circle, and one for each convex piece of a polygon.
std::vector<Fixture> readFixtures(const Value& body, float pixelsPerMetre, float scale) {
    std::vector<Fixture> fixtures;
    for (const Value& entry : body["fixtures"].asArray()) {
        const Fixture material = readMaterial(entry.asDictionary());
        if (entry["fixture_type"].asString() == "CIRCLE") {
            Fixture& circle = fixtures.emplace_back(material);
            circle.center = entry["circle"]["position"].asPoint() / pixelsPerMetre;
            circle.radius = entry["circle"]["radius"].asFloat() / pixelsPerMetre * scale;
            continue;
        }
        for (const Value& outline : entry["polygons"].asArray()) {
            Fixture& polygon = fixtures.emplace_back(material);
            for (const Value& vertex : outline.asArray()) {
                // With 32 pixels per metre and a scale of 2, a coordinate of 64 pixels becomes 64
                // / 32 * 2 = 4 metres.
                polygon.vertices.push_back(vertex.asPoint() / pixelsPerMetre * scale);
            }
        }
    }
    return fixtures;
}

/// The physics library does not survive a polygon without area or with too many corners.
bool isUsable(const Fixture& fixture) {
    const std::vector<Point>& corners = fixture.vertices;
    // A polygon outline read without corners also lands here, and its radius of 0 rejects it.
    if (corners.empty()) return fixture.radius > 0;
    float doubleArea = 0;
    // The cross products add up to twice the signed area, and the modulo closes the outline. A
    // square with sides of 1 metre gives 2 or -2 depending on its winding, hence the abs below.
    // One or two corners give 0 and are rejected.
    for (size_t i = 0; i < corners.size(); ++i) doubleArea += corners[i].cross(corners[(i + 1) % corners.size()]);
    return corners.size() <= b2_maxPolygonVertices && std::abs(doubleArea) > b2_linearSlop * b2_linearSlop;
}

void attach(b2Body& body, const Fixture& fixture, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = fixture.density;
    definition.friction = fixture.friction;
    definition.restitution = fixture.restitution;
    definition.filter.categoryBits = static_cast<uint16>(fixture.categoryBits);
    definition.filter.maskBits = static_cast<uint16>(fixture.maskBits);
    definition.filter.groupIndex = static_cast<int16>(fixture.groupIndex);
    definition.userData.pointer = static_cast<uintptr_t>(fixture.userValue);
    definition.isSensor = fixture.isSensor;
    // CreateFixture clones the shape, so the caller may pass a temporary. Box2D does not allow the
    // call while the world is stepping, for instance from a contact callback.
    body.CreateFixture(&definition);
}

b2CircleShape circleOf(const Fixture& fixture) {
    b2CircleShape circle;
    circle.m_p.Set(fixture.center.x, fixture.center.y);
    circle.m_radius = fixture.radius;
    return circle;
}

b2PolygonShape polygonOf(const Fixture& fixture) {
    std::vector<b2Vec2> corners;
    for (const Point vertex : fixture.vertices) corners.emplace_back(vertex.x, vertex.y);
    b2PolygonShape polygon;
    // Set builds the convex hull of the corners, so their order does not matter, but a notch would
    // be filled in. Each piece therefore has to be convex already.
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
}

}  // namespace

ShapeCache& shapeCache() {
    static ShapeCache instance;
    return instance;
}

bool ShapeCache::addShapesWithFile(const std::string& path) {
    // Taken before anything can fail, so a file that turns out unusable uses up the scale too.
    const float scale = std::exchange(scale_, 1.f);
    const Value file = fileUtils().readPropertyList(path);
    if (file.isNull()) return false;
    const float pixelsPerMetre = file["metadata"]["ptm_ratio"].asFloat();
    // Every length in the file is divided by this ratio, so zero must not get past here.
    if (pixelsPerMetre <= 0) {
        logMissing("ptm_ratio of shape file", path);
        return false;
    }
    for (const auto& [name, body] : file["bodies"].asDictionary()) {
        Shape shape{body["anchorpoint"].asPoint(), readFixtures(body, pixelsPerMetre, scale)};
        // Only the bad pieces go. A body that loses all of them is still stored: hasShape finds
        // it, and addFixturesToBody returns true without adding anything.
        if (std::erase_if(shape.fixtures, [](const Fixture& fixture) { return !isUsable(fixture); }) > 0) {
            logMissing("usable outline", name + " in " + path);
        }
        shapes_[name] = std::move(shape);
    }
    return true;
}

bool ShapeCache::addFixturesToBody(b2Body* body, const std::string& name) const {
    const auto found = shapes_.find(name);
    if (found == shapes_.end()) {
        logMissing("shape", name);
        return false;
    }
    for (const Fixture& fixture : found->second.fixtures) {
        if (fixture.vertices.empty()) {
            attach(*body, fixture, circleOf(fixture));
        } else {
            attach(*body, fixture, polygonOf(fixture));
        }
    }
    return true;
}

Point ShapeCache::anchorPointForShape(const std::string& name) const {
    const auto found = shapes_.find(name);
    return found == shapes_.end() ? anchor::Center : found->second.anchor;
}

}  // namespace engine
