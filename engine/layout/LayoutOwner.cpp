/*
 * Logs a member whose node is not of the wanted class, naming both classes.
 */
#include "engine/layout/LayoutOwner.h"

#include "engine/core/Log.h"

namespace engine {

void LayoutMember::reportMismatch(const std::type_info& wanted) const {
    logError("layout member %s is a %s, not a %s", name, className(node), demangledName(wanted));
}

}  // namespace engine
