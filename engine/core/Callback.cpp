#include "engine/core/Callback.h"

namespace engine {

bool CallbackBase::sameAs(const CallbackBase& other) const {
    if (body_ == other.body_) return true;
    if (!body_ || !other.body_) return false;
    // A new object may have the address of a dead one.
    return body_->address == other.body_->address && target() == other.target() && body_->sameMember(*other.body_);
}

}  // namespace engine
