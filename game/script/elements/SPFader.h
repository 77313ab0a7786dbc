#pragma once

#include "game/script/elements/SPElement.h"

namespace SPlayer {

/// Fades and flashes over the scene. What they look like is up to its layout.
class SPFader : public SPElement {
public:
    static SPFader* create() { return engine::make<SPFader>(); }

    void receiveAction(const std::string& type, const engine::Value& value) override;
};

}  // namespace SPlayer
