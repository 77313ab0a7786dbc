/*
 * Shows the player's own grimoires in a sortable grid and keeps the favourite marks current. They
 * are refreshed at the start, after a page turn and when the detail popup reports a change.
 */
#include "game/collection/list/GrimoireListLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/list/OwnedGrimoires.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

GrimoireListLayer* GrimoireListLayer::create() {
    GAISupport::GAIWrapper::sendView("Grimoire/List");
    return make<GrimoireListLayer>();
}

void GrimoireListLayer::initialize() {
    showCount = true;
    setHeadline("HlGrimoireList.png");
    addBackdrop(CCLocalizedString("MESSAGE_DESCRIPTION_TAP_HOLD_SWIPE"), 27);
    showGrid(loadOwnedGrimoires(), true);
    // `grid_` is null until `showGrid` returns, so this cannot come earlier.
    grid_->setPagingTarget(bind(this, &GrimoireListLayer::thumb_swiped));
    setFavorites();
}

void GrimoireListLayer::initPosition() {
    GrimoireGridScreen::initPosition();
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(grid_->getBookModels().size()), userModel->getBookshelf_size());
}

void GrimoireListLayer::thumb_Tapped(int index) {
    MonsterDetailLayer* popup = MonsterDetailLayer::openOverScreen(this);
    if (!popup) return;
    popup->setFavoriteHandler(bind(this, &GrimoireListLayer::setFavorites));
    // The index is looked up in the grid's own list, since sorting may have changed the order from
    // that loaded.
    popup->showBookDetail(grid_->getBookModels()[index], true, true);
    GAISupport::GAIWrapper::sendView("Grimoire/ListDetail");
}
