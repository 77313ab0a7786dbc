/*
 * Fills the shared showcase pager with the starters of the opening. The base class asks for a page
 * per model and for the layout and look, and it reports a change of the current page, whereupon
 * colour, name and description are rewritten. The class has no fields of its own; the labels
 * belong to the base.
 */
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"

#include "game/data/files/ImageStore.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// The name's bar lies behind the board, above its middle.
constexpr showcase::Layout kPortrait{{590, 230}, {0.5f, 0.2f}, {590, 35}, {295, 152}, -1,
                                     {55, 180},  {85, 155},    {30, 30},  {530, 115}, 0.62f};
// The bar is centred across the board, 230 being half of 460, and its height of 185.5 is above the
// board's middle at 131.5, just as 152 is above 115 in portrait.
constexpr showcase::Layout kLandscape{{460, 263}, {0.25f, 0.5f}, {460, 35}, {230, 185.5f}, -1,
                                      {55, 213},  {85, 188},     {30, 30},  {400, 148},    0.45f};
constexpr showcase::Look kLook{0, 0, 1.3f};

}  // namespace

const showcase::Layout& GrimoiresPagerSelectorLayer::layoutFor(bool landscape) const {
    return landscape ? kLandscape : kPortrait;
}

const showcase::Look& GrimoiresPagerSelectorLayer::look() const {
    return kLook;
}

Node* GrimoiresPagerSelectorLayer::getPagerItemLayer(unsigned, GrimoireModel* model) {
    const int id = model->getTargetId();
    Sprite* portrait = showcase::loadPicture(
        [id] { return ImageStore::getGirlImage(id); }, ImageStore::getGrimoireCachePath(id),
        "GrimoiresPagerSelectorLayer::getPagerItemLayer(unsigned int index, GrimoireModel *model)", id);
    return showcase::createPage(portrait, model->getColorAttr(), kLook);
}

void GrimoiresPagerSelectorLayer::onSelectedIndexChange(unsigned, GrimoireModel* model) {
    updateAttr(model->getColorAttr());
    updateText(name_, model->getName());
    const int id = model->getTargetId();
    // Id 5 takes text 005 and id 9 takes text 009; any other id falls through to text 001, so a
    // further starter needs a branch here.
    const char* key = id == 5   ? "TUTORIAL_GOSANKE_005_DESCRIPTION"
                      : id == 9 ? "TUTORIAL_GOSANKE_009_DESCRIPTION"
                                : "TUTORIAL_GOSANKE_001_DESCRIPTION";
    updateText(description_, CCLocalizedString(key));
}
