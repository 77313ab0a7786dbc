/*
 * Adds up a party's values and shows the totals in eight number labels. Creation makes the labels
 * first and then fills them through setStatus, whose setters store each total and write its text.
 * The labels get their places only from setPortraitLayout or setLandscapeLayout. `Label` indexes
 * both the label array and the tables of places, so their orders must agree.
 */
#include "game/collection/legacy/PartyStatusLayer.h"

#include "game/data/player/UserModel.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

/// The places of the labels from the layer's centre, in the order of `Label`, portrait and landscape.
constexpr Point kPortraitPlaces[] = {{-17, -173}, {-17, -215}, {130, -90},  {130, -140},
                                     {130, -190}, {260, -90},  {260, -140}, {260, -190}};
constexpr Point kLandscapePlaces[] = {{-270, 75}, {-270, 33}, {-120, 158}, {-120, 108},
                                      {-120, 58}, {10, 158},  {10, 108},   {10, 58}};

}  // namespace

PartyStatusLayer* PartyStatusLayer::create(const RefVector<GrimoireModel>& grimoires) {
    auto* layer = autoreleased(new PartyStatusLayer());
    return layer->initWithGrimoireList(grimoires) ? layer : nullptr;
}

bool PartyStatusLayer::initWithGrimoireList(const RefVector<GrimoireModel>& grimoires) {
    if (!Layer::init()) return false;
    setViews();
    setStatus(grimoires);
    return true;
}

void PartyStatusLayer::setViews() {
    for (NumberLabelBMFont*& label : labels_) {
        label = add(NumberLabelBMFont::createSmallLabel("0"), {});
        // A label that could not be made stays null; the setters and layouts check for that, and
        // its total is still stored.
        if (!label) continue;
        label->setColor(color::White);
        // Anchored at the right edge, so longer numbers grow to the left.
        label->setAnchorPoint({1, 0.5f});
    }
}

void PartyStatusLayer::setStatus(const RefVector<GrimoireModel>& grimoires) {
    int attack[5] = {}, hp = 0, cost = 0, heal = 0;
    for (const GrimoireModel* grimoire : grimoires) {
        const int colour = grimoire->getColorAttr();
        // Colour 1 goes to slot 0, which is fire, and colour 5 to slot 4, which is dark. Two
        // members of colour 1 with attacks 300 and 200 make fire 500. A member of another colour
        // still counts towards HP, cost and heal.
        if (colour >= 1 && colour <= 5) attack[colour - 1] += grimoire->getAttack();
        hp += grimoire->getHp();
        cost += grimoire->getCost();
        heal += grimoire->getHeal();
    }
    setFire(attack[0]);
    setWater(attack[1]);
    setEarth(attack[2]);
    setLight(attack[3]);
    setDark(attack[4]);
    setTotalHp(hp);
    setTotalCost(cost);
    setHeal(heal);
}

void PartyStatusLayer::show(int& total, int value, Label which) {
    total = value;
    if (NumberLabelBMFont* shown = label(which)) shown->setString(formatNumber(value));
}

// Does not go through show, because the text also holds the limit, read anew on each call: a cost
// of 45 against 80 reads "45 / 80".
void PartyStatusLayer::setTotalCost(int value) {
    totalCost_ = value;
    if (NumberLabelBMFont* shown = label(Label::Cost)) {
        shown->setString(format("%d / %d", value, UserModel::getInstance()->getMax_cost()));
    }
}

std::string PartyStatusLayer::formatNumber(int value) {
    return StringUtil::formatNumber(value);
}

void PartyStatusLayer::setPortraitLayout() {
    const Point centre = winCenter();
    for (int index = 0; index < static_cast<int>(Label::Count); ++index) {
        // Counts from the window's centre: in a window of 640 by 960 the cost label lands at (320
        // - 17, 480 - 173) = (303, 307).
        if (labels_[index]) labels_[index]->setPosition(centre + kPortraitPlaces[index]);
    }
}

void PartyStatusLayer::setLandscapeLayout() {
    const Point centre = winCenter();
    for (int index = 0; index < static_cast<int>(Label::Count); ++index) {
        if (labels_[index]) labels_[index]->setPosition(centre + kLandscapePlaces[index]);
    }
}
