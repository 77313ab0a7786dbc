#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class b2Body;

namespace engine {

/// Named outlines from shape files (property lists), ready to become the fixtures of physics bodies.
class ShapeCache {
public:
    /// Multiplies the polygon vertices and circle radii of the next file, and of that one only.
    void setScale(float scale) { scale_ = scale; }
    /// Adds the file's bodies, replacing those of the same names. False, and logged, when the file is unusable.
    bool addShapesWithFile(const std::string& path);
    bool hasShape(const std::string& name) const { return shapes_.contains(name); }
    /// False, and logged, for an unknown name.
    bool addFixturesToBody(b2Body* body, const std::string& name) const;
    /// The anchor of the picture that goes with the shape; the centre for an unknown name.
    Point anchorPointForShape(const std::string& name) const;

    /// One fixture, in metres: a convex polygon, or a circle when there are no vertices.
    struct Fixture {
        std::vector<Point> vertices;
        Point center;
        float radius = 0;
        float density = 0;
        float friction = 0;
        float restitution = 0;
        int categoryBits = 0;
        int maskBits = 0;
        int groupIndex = 0;
        int userValue = 0;
        bool isSensor = false;
    };

private:
    struct Shape {
        Point anchor;
        std::vector<Fixture> fixtures;
    };

    std::map<std::string, Shape> shapes_;
    float scale_ = 1;
};

ShapeCache& shapeCache();

}  // namespace engine
