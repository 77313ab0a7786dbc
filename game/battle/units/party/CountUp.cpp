/*
 * Builds the hop that lifts a label by 50 and sets it back.
 */
#include "game/battle/units/party/CountUp.h"

using namespace engine;

Action* countUp::bounce(Point home, float cutTotal) {
    constexpr Point kHop{0, 50};
    const float haste = 0.02f * cutTotal;
    // After 2 cuts a move takes 0.16 s; from 4 on, 0.12 s.
    const float moveTime = std::max(0.2f - haste, 0.12f);
    const float scaleTime = std::max(0.12f - haste, 0.072f);
    return sequence(spawn(easeExponentialOut(moveTo(moveTime, home + kHop)), scaleTo(scaleTime, 1.5f)),
                    spawn(easeBackOut(moveTo(moveTime, home)), scaleTo(scaleTime, 1)));
}
