/*
 * Builds a panel as large as its background picture, with a description hanging from the top and a
 * period line near the bottom. The texts are replaced after creation; the size does not depend on
 * them.
 */
#include "game/shop/gacha/GachaDescriptionLayout.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

namespace {

constexpr Size kDescriptionBox{510, 130};
constexpr float kDescriptionBelowTop = 10, kPeriodAboveBottom = 30;
constexpr Color3 kPeriodColor{250, 207, 91};

}  // namespace

bool GachaDescriptionLayout::init() {
    if (!Node::init()) return false;
    Sprite* panel = Sprite::create("stateless/Gacha/bgi_description.png");
    // Without the picture there is no size to lay the labels out by, so init fails.
    if (!panel) return false;
    const Size size = panel->getContentSize();
    setContentSize(size);
    add(panel, size.center());

    description_ = LabelFactory::create("", 26, kDescriptionBox, TextAlign::Center);
    // Anchored at its top, so the box extends downwards from 10 below the panel's edge.
    description_->setAnchorPoint(anchor::Top);
    add(description_, {size.width / 2, size.height - kDescriptionBelowTop});

    // Stands until setLimitedTimeOffer replaces it.
    period_ = LabelFactory::create("開催期間 2099年12月15日まで", 27);
    period_->setColor(kPeriodColor);
    add(period_, {size.width / 2, kPeriodAboveBottom});
    return true;
}

void GachaDescriptionLayout::setDescriptionMessage(const std::string& text) {
    description_->setString(text);
}

void GachaDescriptionLayout::setLimitedTimeOffer(const std::string& text) {
    period_->setString(text);
}
