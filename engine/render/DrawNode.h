#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plain lines and figures, gathered as triangles. A `draw` member may fill one and draw it on the spot.
class Shapes {
public:
    void addLine(Point from, Point to, Color4 color, float width = 1);
    /// The closed outline.
    void addPolygon(std::span<const Point> corners, Color4 color, float width = 1);
    /// The polygon must be convex.
    void addSolidPolygon(std::span<const Point> corners, Color4 color);
    void addCircle(Point center, float radius, Color4 color, float width = 1);
    void addSolidCircle(Point center, float radius, Color4 color);
    void clear() { triangles_.clear(); }

    void draw(Renderer& renderer) const;

private:
    std::vector<Vertex> triangles_;
};

/// A node that keeps its shapes from frame to frame.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    Shapes& shapes() { return shapes_; }
    void draw(Renderer& renderer) override { shapes_.draw(renderer); }

private:
    Shapes shapes_;
};

}  // namespace engine
