/*
 * Builds a shaking action from a table of corners, without touching a node itself.
 */
#include "game/ui/effects/CCActionFactory.h"

using namespace engine;

const CCActionFactory* CCActionFactory::GetInstance() {
    static const CCActionFactory factory;
    return &factory;
}

Action* CCActionFactory::CreateQuake(Point home, float step, float distance) const {
    std::vector<Action*> moves;
    for (const Point corner : {Point(1, 1), Point(-1, -1), Point(1, -1), Point(-1, 1), Point(0, 0)}) {
        moves.push_back(moveTo(step, home + corner * distance));
    }
    // Five moves played twice give ten steps, and the fifth, to (0, 0), ends at `home`.
    Action* shake = easeBounceInOut(sequence(moves));
    return sequence(shake, shake);
}
