/*
 * Turns shape definitions from a property list into Box2D fixtures and checks the result. A test
 * writes one shape with putShape, may set a scale, and calls load, which reads the list into the
 * cache and attaches the shape to a fresh body. Boxes are compared in world units, 10 file units
 * to one.
 */
#include <box2d/box2d.h>

#include "tests/engine/PackageTest.h"

namespace engine {
namespace {

struct ShapeFiles : PackageTest {
    void putShape(const Dictionary& fixture) {
        const Dictionary shape{{"anchorpoint", "{0.25,0.5}"}, {"fixtures", Array{fixture}}};
        put("shapes.plist", toPropertyList(Dictionary{{"metadata", Dictionary{{"ptm_ratio", 10}}},
                                                      {"bodies", Dictionary{{"shape", shape}}}}));
    }
    b2Fixture* load() {
        const b2BodyDef definition;
        b2Body* body = world.CreateBody(&definition);
        EXPECT_TRUE(cache.addShapesWithFile("shapes.plist"));
        EXPECT_TRUE(cache.addFixturesToBody(body, "shape"));
        return body->GetFixtureList();
    }

    ShapeCache cache;
    b2World world{{0, 0}};
};

TEST_F(ShapeFiles, TheScaleHoldsForOneFile) {
    const Array triangle{"{0,0}", "{40,0}", "{0,20}"};
    putShape({{"fixture_type", "POLYGON"},
              {"polygons", Array{triangle, triangle}},
              {"isSensor", true},
              {"filter_maskBits", 6}});
    cache.setScale(0.5f);
    const b2Fixture* scaled = load();
    // Box2D puts a new fixture at the head of the list, so a next one shows that both triangles
    // arrived.
    EXPECT_TRUE(scaled->GetNext());
    EXPECT_TRUE(scaled->IsSensor());
    EXPECT_EQ(scaled->GetFilterData().maskBits, 6);
    // 40 x 0.5 / 10 = 2. The second load reads the file again at scale 1, giving 40 / 10 = 4; the
    // tolerance covers the skin that Box2D adds round polygons.
    EXPECT_NEAR(scaled->GetAABB(0).upperBound.x, 2, 0.02);
    EXPECT_NEAR(load()->GetAABB(0).upperBound.x, 4, 0.02);
    EXPECT_EQ(cache.anchorPointForShape("shape"), Point(0.25, 0.5));
}

TEST_F(ShapeFiles, ACircleIsScaledWhereItStands) {
    putShape({{"fixture_type", "CIRCLE"}, {"circle", Dictionary{{"radius", 20}, {"position", "{50,0}"}}}});
    cache.setScale(0.5f);
    const b2AABB box = load()->GetAABB(0);
    // Only the radius is scaled: 20 x 0.5 / 10 = 1, about the unscaled centre 50 / 10 = 5.
    EXPECT_FLOAT_EQ(box.lowerBound.x, 4);
    EXPECT_FLOAT_EQ(box.upperBound.x, 6);
}

TEST_F(ShapeFiles, AnOutlineWithoutAreaIsReportedAndLeftOut) {
    const Value line = Array{"{0,0}", "{10,0}", "{20,0}"};
    putShape({{"fixture_type", "POLYGON"}, {"polygons", Array(1, line)}});
    EXPECT_FALSE(load());
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("shape in shapes.plist")));
}

}  // namespace
}  // namespace engine
