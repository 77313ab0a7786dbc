#pragma once

#include "engine/Engine.h"
#include "game/script/player/DeviceOrientation.h"

namespace SPlayer {

/// Places a picture as its entry in an asset list asks, which may differ between the orientations.
class SPTransformer : public engine::Object {
public:
    static SPTransformer* create() { return engine::make<SPTransformer>(); }

    void setTransformObject(engine::Dictionary entry) { entry_ = std::move(entry); }
    const engine::Dictionary& getTransformObject() const { return entry_; }

    void applyTransform(engine::Node* node, DEVICE_ORIENTATION orientation) const;
    /// A key with too few numbers is ignored.
    static void transformNode(engine::Node* node, const engine::Dictionary& transform);

private:
    engine::Dictionary entry_;
};

}  // namespace SPlayer
