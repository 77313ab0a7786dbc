/*
 * Makes a widget listen for touches from its construction, and tests whether a touch hits it.
 */
#include "engine/widgets/Control.h"

namespace engine {

Control::Control() {
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);
    enableTouch(kTouchPriority);
}

bool Control::isHit(const Touch& touch) const {
    return enabled_ && isVisibleInTree() && containsWorldPoint(touch.location);
}

}  // namespace engine
