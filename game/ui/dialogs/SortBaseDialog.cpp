/*
 * Lays out a grid of buttons, one for each order, whose tags carry the order from `init` to
 * `onSortSelected`. The choice is reported through the callback set by `setTarget`; a touch
 * outside the board closes the dialog without a report.
 */
#include "game/ui/dialogs/SortBaseDialog.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr Size kBoardSize{500, 285};
// Lower numbers get touches first, so this pop-up comes before an ordinary dialog at -129 and its
// menu at -130.
constexpr int kSortPriority = -138;
constexpr int kColumns = 3;

/// By `SortOrders`.
constexpr const char* kLabelPaths[] = {
    "Button/REG.png",  "Button/ATTR.png", "Button/ATK.png",   "Button/REC.png", "Button/HP.png",
    "Button/Rare.png", "Button/Cost.png", "Button/Level.png", "Button/FAV.png", "Button/AMOUNT.png",
};

}  // namespace

bool SortBaseDialog::init(const std::vector<SortOrders>& orders) {
    initEmpty(kBoardSize, Color4(), kSortPriority);
    board = add(SpriteUtil::createScalableSprite(FrameType::E, kBoardSize), winCenter());
    if (!board) return false;
    board->add(LabelFactory::create(CCLocalizedString("WORD_SORT_SELECT"), 24), kBoardSize.at(0.5f, 0.8f));

    // At the board's origin, so that the buttons' positions are plain board coordinates.
    Menu* menu = board->add(Menu::create(), {0, 0});
    // One step ahead of the layer, whose `onTouchBegan` accepts every touch and would otherwise
    // take those meant for the buttons.
    menu->setTouchPriority(kSortPriority - 1);
    const int count = static_cast<int>(orders.size());
    // Rounds up: 7 orders give (7 + 2) / 3 = 3 rows. An empty list still counts as one.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    for (int index = 0; index < count; ++index) {
        const SortOrders order = orders[index];
        auto* button =
            CCMenuItemSpriteWithTapSE::create(getSortButtonNormalSprite(order), getSortButtonSelectSprite(order),
                                              bind(this, &SortBaseDialog::onSortSelected));
        // Index 4 of 7 is column 1, row 1, at 2/4 of the width and (3 - 1)/5 of the height: (250,
        // 114). Row 0 is the topmost.
        const int column = index % kColumns, row = index / kColumns;
        menu->add(button, kBoardSize.at((column + 1.f) / (kColumns + 1), (rows - row) / (rows + 2.f)), 0,
                  static_cast<int>(order));
    }
    return true;
}

std::string SortBaseDialog::getSortLabelPath(SortOrders order) {
    const auto index = static_cast<size_t>(order);
    // An order beyond the table gets the first picture. The unsigned index makes one comparison
    // enough for negative values too.
    return getLocaleImagePath(kLabelPaths[index < std::size(kLabelPaths) ? index : 0]);
}

Sprite* SortBaseDialog::getSortButtonNormalSprite(SortOrders order, Size size) {
    auto* creator = FrameButtonImageCreator::create();
    return creator ? creator->getNormalSprite(getSortLabelPath(order), size) : nullptr;
}

Sprite* SortBaseDialog::getSortButtonSelectSprite(SortOrders order, Size size) {
    auto* creator = FrameButtonImageCreator::create();
    return creator ? creator->getSelectSprite(getSortLabelPath(order), size) : nullptr;
}

Sprite* SortBaseDialog::getSortButtonDisableSprite(SortOrders order, Size size) {
    auto* creator = FrameButtonImageCreator::create();
    return creator ? creator->getDisableSprite(getSortLabelPath(order), size) : nullptr;
}

bool SortBaseDialog::onTouchBegan(const Touch& touch) {
    if (!board->containsWorldPoint(touch.location)) removeFromParent();
    // True even when the touch closes the dialog, so that touch is still swallowed.
    return true;
}

void SortBaseDialog::onSortSelected(Node* sender) {
    // Reported before the removal, because the callback belongs to the dialog and the tag to its
    // button.
    chosen_(static_cast<SortOrders>(sender->getTag()));
    removeFromParent();
}
