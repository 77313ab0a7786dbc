/*
 * Lays out the page arrows and the label in one menu and keeps them in step with the owner. The
 * strip stores no page number: a tap runs the owner's callback through `turnPage`, and
 * `changeMenuEnable` then asks `pageQuery` for the new state. That query already runs during
 * creation, so it must be set and able to answer by then.
 */
#include "game/ui/buttons/PagingButtonLayer.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

namespace {

constexpr Size kStripSize{400, 50};
// Arrow distances from the strip's middle at 200, which puts the arrows at 30, 100, 300 and 370.
constexpr float kStepArrowX = 100;
constexpr float kEndArrowX = 170;

}  // namespace

bool PagingButtonLayer::init(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // The base version is called by name because the override also passes the priority to `menu_`,
    // which is still null here. `setButtons` hands it on.
    Layer::setTouchPriority(Menu::kTouchPriority);
    setButtons();
    return true;
}

void PagingButtonLayer::setButtons() {
    // The old arrows and label go with their menu. The callbacks do not change after `init`, so
    // the same arrows are made again and no pointer to an old one remains.
    if (menu_) menu_->removeFromParent();
    menu_ = add(Menu::create(), {0, 0});
    menu_->setAnchorPoint(anchor::BottomLeft);
    menu_->setContentSize(kStripSize);
    menu_->setTouchPriority(getTouchPriority());

    if (callbacks_.first) {
        first_ = addArrow("ArrowLastLeft.png", "ArrowLastLeftDisable.png", -kEndArrowX,
                          bind(this, &PagingButtonLayer::firstMenu_Tapped));
    }
    if (callbacks_.previous) {
        previous_ = addArrow("ArrowLeft.png", "ArrowLeftDisable.png", -kStepArrowX,
                             bind(this, &PagingButtonLayer::prevtMenu_Tapped));
    }
    if (callbacks_.next) {
        next_ = addArrow("ArrowRight.png", "ArrowRightDisable.png", kStepArrowX,
                         bind(this, &PagingButtonLayer::nextMenu_Tapped));
    }
    if (callbacks_.last) {
        last_ = addArrow("ArrowLastRight.png", "ArrowLastRightDisable.png", kEndArrowX,
                         bind(this, &PagingButtonLayer::lastMenu_Tapped));
    }

    label_ = LabelFactory::create(" ", 32, {100, 30}, TextAlign::Center, VerticalAlign::Center);
    menu_->add(MenuItemSprite::create(label_, nullptr, nullptr, {}), kStripSize.center());

    setContentSize(kStripSize);
    setIgnoreAnchorPointForPosition(false);
    changeMenuEnable();
}

MenuItem* PagingButtonLayer::addArrow(const char* frame, const char* disabledFrame, float x, MenuCallback tapped) {
    MenuItem* arrow =
        MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), Sprite::createWithSpriteFrameName(frame),
                               Sprite::createWithSpriteFrameName(disabledFrame), std::move(tapped));
    return menu_->add(arrow, kStripSize.center() + Point(x, 0));
}

void PagingButtonLayer::changeMenuEnable() {
    const int page = callbacks_.pageQuery(CurrentPage);
    const int count = callbacks_.pageQuery(PageCount);
    for (MenuItem* arrow : {first_, previous_}) {
        // On page 1 of 5 the left pair is off, on page 5 the right pair, and with a single page
        // all four.
        if (arrow) arrow->setEnabled(page > 1);
    }
    for (MenuItem* arrow : {next_, last_}) {
        if (arrow) arrow->setEnabled(page < count);
    }
    label_->setString(format("%d / %d", page, count));
}

void PagingButtonLayer::turnPage(const MenuCallback& turn, MenuItem* sender) {
    // The owner must have changed its page by the time this returns, or the label shows the old
    // number until the next `changeMenuEnable`.
    turn(sender);
    changeMenuEnable();
}

void PagingButtonLayer::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    menu_->setTouchPriority(priority);
}
