/*
 * Keeps a scrolling list inside a band of the window that depends on the orientation, and tests
 * whether a row's button can be seen there. Both read the same Band values, so the view and the
 * touch test agree.
 */
#include "game/social/friends/FriendListBand.h"

#include "game/social/friends/FriendModel.h"
#include "game/ui/screens/OrientedLayout.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

struct Band {
    float viewHeightLoss;
    float bottom;
    /// The list shows between `bottom` and the window's height less this.
    float topLoss;
};

// The first number is the sum of the other two (110 + 220 = 330, 0 + 145 = 145), so the view ends
// exactly at the band's top. Change them together.
constexpr Band kPortrait{330, 110, 220};
constexpr Band kLandscape{145, 0, 145};

}  // namespace

namespace friendband {

void layOut(ScrollView* view, FriendContentsLayer* contents) {
    const Band& band = byOrientation(kPortrait, kLandscape);
    const Size window = winSize();
    const float oldHeight = view->getViewSize().height;
    const float height = window.height - band.viewHeightLoss;
    const Point offset = view->getContentOffset();
    view->setViewSize({window.width, height});
    view->setPosition(0, band.bottom);
    contents->setContentSize({window.width, contents->getHeight()});
    contents->refreshCellPotision();
    view->setContentSize({window.width, contents->getHeight()});
    // With the view going from 600 to 400, an offset of -300 becomes -500, and the list's point at
    // 900 stays on the top edge. The old height and offset are therefore read before setViewSize.
    view->setContentOffset({0, offset.y + height - oldHeight});
}

bool shows(const Node* screen, const MenuItem* button) {
    const Band& band = byOrientation(kPortrait, kLandscape);
    const Rect box = button->getWorldBoundingBox();
    // Part of the button is enough: its lower edge must not be above the band nor its upper edge
    // below it.
    return screen->convertToNodeSpace(box.origin).y <= winSize().height - band.topLoss &&
           screen->convertToNodeSpace({box.maxX(), box.maxY()}).y >= band.bottom;
}

void showLastPlay(FriendCellLayer* cell, FriendModel* person) {
    cell->setPlayerName(person->getUserName());
    cell->setRank(static_cast<int>(person->getRank()));
    cell->setPlayerInfomation1(CCLocalizedString("MESSAGE_LAST_PLAY") + person->getLastPlay());
}

}  // namespace friendband
