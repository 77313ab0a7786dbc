/*
 * Shows the settings button and the counts of drops and mana over the battle, and places them for
 * either orientation. init builds the nodes and SetPos places them; SetPos can run again after a
 * turn. A counter's place depends on the width of its text, so SetPointFont moves both counters
 * after each change.
 */
#include "game/battle/flow/hud/BattleHeader.h"

#include "game/battle/flow/BattleManager.h"
#include "game/ui/screens/OrientedLayout.h"

using namespace engine;

namespace {

struct Places {
    WindowPoint menu, grimoireIcon, manaIcon;
};

constexpr Places kPortrait{fromTopLeft(70, -30), fromTopLeft(181, -30), fromTopLeft(360.5f, -30)};
constexpr Places kLandscape{fromBottom(-407, 36.5f), fromBottom(-455, 88.8f), fromBottom(-455, 136)};

constexpr float kCounterScale = 0.7f;
constexpr float kCounterRise = 4;
constexpr float kDeveloperItemX = 100;
constexpr float kDeveloperItemPitch = 40;
constexpr float kDimmerHeight = 300;
constexpr WindowPoint kDimmerPlace = fromTop(0, 90);

// Sets the counter against the icon's right edge: both are centred on their positions, so the
// distance is half of each width. An icon 40 wide and a counter 60 wide lie 50 apart.
void placeBeside(Node& counter, const Node& icon) {
    const float distance = (icon.getContentSize().width + counter.getScaledSize().width) / 2;
    counter.setPosition(icon.getPosition() + Point(distance, kCounterRise));
}

}  // namespace

bool BattleHeader::init() {
    dimmer_ = add(Sprite::create("one_pixel.png"), {});
    menu_ = add(Menu::create(MenuItemImage::create("HlSettingOption.png", "HlSettingOption.png",
                                                   bind(this, &BattleHeader::MenuFunction))),
                {});
    grimoireIcon_ = add(Sprite::create("BattleHeaderGrimoire.png"), {});
    manaIcon_ = add(Sprite::create("BattleHeaderMana.png"), {});
    dropCounter_ = addCounter();
    manaCounter_ = addCounter();
    // Checked before SetPos, which uses these nodes without testing them.
    if (!dimmer_ || !grimoireIcon_ || !manaIcon_ || !dropCounter_ || !manaCounter_) return false;

    dimmer_->setColor(color::Black);
    dimmer_->setVisible(false);
    // Lets the grey of a disabled button reach the item's picture inside the menu.
    menu_->setCascadeColorEnabled(true);
    SetPos();
    return true;
}

LabelBMFont* BattleHeader::addCounter() {
    LabelBMFont* counter = add(LabelBMFont::create("0", "FNT_NumberBlackBordered.fnt"), {});
    if (counter) counter->setScale(kCounterScale);
    return counter;
}

void BattleHeader::SetPos() {
    float y = winSize().height;
    // The items go down from the top edge, 40 apart: in a window 960 high the first is at 920 and
    // the second at 880.
    for (Node* item : developerItems_) item->setPosition(kDeveloperItemX, y -= kDeveloperItemPitch);

    const Places places = byOrientation(kPortrait, kLandscape);
    menu_->setPosition(places.menu.resolve());
    grimoireIcon_->setPosition(places.grimoireIcon.resolve());
    manaIcon_->setPosition(places.manaIcon.resolve());
    // Comes after the icons have moved, because the counters take their places from them.
    SetPointFontPos();

    // The picture is a single pixel, so the scale is directly the size: the window's width by 300.
    dimmer_->setScale(winSize().width, kDimmerHeight);
    dimmer_->setPosition(kDimmerPlace.resolve());
}

void BattleHeader::SetPointFont(int drops, int mana) {
    dropCounter_->setString(format("%d", drops));
    manaCounter_->setString(format("%d", mana));
    SetPointFontPos();
}

void BattleHeader::SetPointFontPos() {
    placeBeside(*dropCounter_, *grimoireIcon_);
    placeBeside(*manaCounter_, *manaIcon_);
}

void BattleHeader::SetSettingsButtonEnabled(bool enabled) {
    menu_->setEnabled(enabled);
    menu_->setColor(enabled ? color::White : color::Gray);
}

void BattleHeader::MenuFunction() {
    battle().SetMenu();
}
