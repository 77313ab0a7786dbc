/*
 * Checks the easing curves by calling them through one function pointer type, with a time, the
 * start and end of the time span, and the values at both. The rows hold expected values, and the
 * loops turn them into calls. The smooth curves are also probed outside their span, the swinging
 * ones at hand-picked rates.
 */
#include <gtest/gtest.h>

#include "game/ui/graphics/OVInterpolation.h"

namespace {

using Ease = OVInterpolation;
using Curve = float (*)(float, float, float, float, float);

TEST(Easing, CurvesPassThroughTheirValuesAndHoldTheirEnds) {
    // From 0 to 100, at a quarter and at three quarters of the span.
    const struct {
        // In this toolkit EaseIn is quick first and EaseOut slow first: a quarter in, quadEaseIn
        // gives 1 - 0.75² = 43.75 % and quadEaseOut 0.25² = 6.25 %.
        Curve curve;
        float early, late;
    } cases[] = {
        {Ease::linear, 25, 75},
        {Ease::quadEaseIn, 43.75f, 93.75f},
        {Ease::quadEaseOut, 6.25f, 56.25f},
        {Ease::quadEase, 12.5f, 87.5f},
        {Ease::cubicEaseIn, 57.813f, 98.438f},
        {Ease::cubicEaseOut, 1.563f, 42.188f},
        {Ease::cubicEase, 6.25f, 93.75f},
        {Ease::quarEaseIn, 68.359f, 99.609f},
        {Ease::quarEaseOut, 0.391f, 31.641f},
        {Ease::quarEase, 3.125f, 96.875f},
        {Ease::quinEaseIn, 76.27f, 99.902f},
        {Ease::quinEaseOut, 0.098f, 23.73f},
        {Ease::quinEase, 1.563f, 98.438f},
        {Ease::sinEaseIn, 38.268f, 92.388f},
        {Ease::sinEaseOut, 7.612f, 61.732f},
        {Ease::sinEase, 14.645f, 85.355f},
        {Ease::expEaseIn, 82.322f, 99.448f},
        {Ease::expEaseOut, 0.552f, 17.678f},
        {Ease::expEase, 1.563f, 98.438f},
        {Ease::circEaseIn, 66.144f, 96.825f},
        {Ease::circEaseOut, 3.175f, 33.856f},
        {Ease::circEase, 6.699f, 93.301f},
    };
    for (const auto& row : cases) {
        // The row's index comes from its address, so the loop must take rows by reference.
        SCOPED_TRACE(&row - cases);
        EXPECT_NEAR(row.curve(3, 2, 6, 0, 100), row.early, 0.002);
        EXPECT_NEAR(row.curve(5, 2, 6, 10, 110), row.late + 10, 0.002);
        EXPECT_EQ(row.curve(1, 2, 6, 10, 110), 10);
        EXPECT_EQ(row.curve(7, 2, 6, 10, 110), 110);
        // A span of no length gives the end value instead of dividing by zero.
        EXPECT_EQ(row.curve(2, 2, 2, 10, 110), 110);
    }
    // At the very end the formula still counts: 1024 * (1 - 2^-10) = 1023.
    EXPECT_NEAR(Ease::expEaseIn(1, 0, 1, 0, 1024), 1023, 0.001);
}

TEST(Easing, CompositeCurvesSwingAroundTheirEnd) {
    const struct {
        Curve curve;
        float rate, value;
    } cases[] = {
        {Ease::backEaseOut, 0.6f, 115},       {Ease::backEaseOut, 0.8f, 107.5f},     {Ease::backEaseOut, 2, 100},
        {Ease::backEaseIn, 0.4f, -15},        {Ease::backEase, 0.2f, -7.5f},         {Ease::backEase, 0.8f, 107.5f},
        {Ease::bounceEaseOut, 0.2f, 29.289f}, {Ease::bounceEaseOut, 0.55f, 80},      {Ease::bounceEaseOut, 0.775f, 95},
        {Ease::bounceEaseOut, 0.925f, 98},    {Ease::bounceEaseOut, 1, 100},         {Ease::bounceEaseOut, 1.1f, 0},
        {Ease::bounceEaseIn, 0.45f, 20},      {Ease::bounceEase, 0.775f, 90},        {Ease::elasticEaseOut, 0.15f, 140},
        {Ease::elasticEaseOut, 0.3f, 85},     {Ease::elasticEaseOut, 0.75f, 102.5f}, {Ease::elasticEaseOut, 1.1f, 0},
        {Ease::elasticEaseIn, 0.85f, -40},    {Ease::elasticEase, 0.575f, 120},
    };
    // A rate of 0.6 becomes time 2.2 between 1 and 3. The In rows mirror Out: 100 - 115 = -15.
    for (const auto& row : cases) {
        EXPECT_NEAR(row.curve(1 + 2 * row.rate, 1, 3, 0, 100), row.value, 0.01) << "row " << &row - cases;
    }
}

}  // namespace
