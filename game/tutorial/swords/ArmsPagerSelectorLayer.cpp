/*
 * Fills a paged showcase with swords: the base class asks through the overrides here for the
 * measurements, the look, the picture of a page and the words of the selected sword. The one label
 * added to the base's own is the level line, so init makes it, layOut places it and a change of
 * selection rewrites it.
 */
#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"

#include "game/data/files/ImageStore.h"

using namespace engine;

namespace {

// The title bar runs behind the name, with the colour at its left end.
constexpr showcase::Layout kPortrait{{590, 269}, {0.5f, 0.2f}, {570, 45}, {295, 216.5f}, 0,
                                     {55, 219},  {85, 194},    {30, 30},  {530, 115},    0.63f};
constexpr showcase::Layout kLandscape{{460, 302}, {0.25f, 0.5f}, {440, 45}, {230, 249.5f}, 0,
                                      {55, 252},  {85, 227},     {30, 30},  {400, 148},    0.5f};
constexpr showcase::Look kLook{175, 100, 1.2f};

// The base cannot know level_, so its two places are kept here for layOut.
constexpr Point kLevelPortrait{30, 155};
constexpr Point kLevelLandscape{30, 188};

}  // namespace

bool ArmsPagerSelectorLayer::init() {
    if (!ShowcasePagerLayer::init()) return false;
    level_ = infoFrame_->add(showcase::boardLabel(32, {430, 39}), {}, showcase::kWordsZ);
    for (LabelFactory* label : {name_, level_, description_}) label->matchFontSizeForiOSFromAndroid();
    return true;
}

const showcase::Layout& ArmsPagerSelectorLayer::layoutFor(bool landscape) const {
    return landscape ? kLandscape : kPortrait;
}

const showcase::Look& ArmsPagerSelectorLayer::look() const {
    return kLook;
}

// The base lays out its own parts first. level_ is used unchecked, so init must have made it
// before this runs.
void ArmsPagerSelectorLayer::layOut(bool landscape) {
    ShowcasePagerLayer::layOut(landscape);
    level_->setPosition(landscape ? kLevelLandscape : kLevelPortrait);
}

Node* ArmsPagerSelectorLayer::getPagerItemLayer(unsigned, SwordModel* sword) {
    const int id = sword->itemId;
    Sprite* picture =
        showcase::loadPicture([id] { return ImageStore::getSwordImage(id); }, ImageStore::getSwordCachePath(id),
                              "ArmsPagerSelectorLayer::getPagerItemLayer(unsigned int index, SwordModel *model)", id);
    return showcase::createPage(picture, sword->colorAttr, kLook);
}

void ArmsPagerSelectorLayer::onSelectedIndexChange(unsigned, SwordModel* sword) {
    updateAttr(sword->colorAttr);
    updateText(name_, sword->name);
    updateLevel(sword->maxLevel);
    updateText(description_, sword->comment);
}

// The first figure is fixed at 1, as an offered sword is not owned yet: a maxLevel of 50 reads
// "Lv. 1 / 50".
void ArmsPagerSelectorLayer::updateLevel(int maxLevel) {
    updateText(level_, format("Lv. %d / %d", 1, maxLevel));
}
