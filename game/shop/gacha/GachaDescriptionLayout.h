#pragma once

#include <string>

#include "engine/Engine.h"

class LabelFactory;

/// The panel under a premium gacha's line-up: its description and its period.
class GachaDescriptionLayout : public engine::Node {
public:
    static GachaDescriptionLayout* create() { return engine::make<GachaDescriptionLayout>(); }
    bool init() override;

    void setDescriptionMessage(const std::string& text);
    void setLimitedTimeOffer(const std::string& text);

private:
    LabelFactory* description_ = nullptr;
    LabelFactory* period_ = nullptr;
};
