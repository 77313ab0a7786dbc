/*
 * Holds what the grimoire grids share: the backdrop, a paged grid whose taps go to the subclass,
 * and its place in both orientations. The grid may be created well after the screen, so the layout
 * methods do nothing until `showGrid` has run.
 */
#include "game/collection/list/GrimoireGridScreen.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 20;

}  // namespace

void GrimoireGridScreen::addBackdrop(const std::string& guide, float fontSize) {
    addPinned(LabelFactory::create(guide, fontSize, {640, 70}), 0, fromTop(20, -215), fromTop(60, -165))
        ->setVisible(false);
    addMenuBackground();
}

void GrimoireGridScreen::showGrid(RefVector<GrimoireModel> records, bool sortable) {
    grid_ = ThumbPagingLayer::create(kTilesPerPage, sortable);
    grid_->setTarget(bind(this, &GrimoireGridScreen::thumb_Tapped), bind(this, &GrimoireGridScreen::thumb_longPressed));
    grid_->setMenuOffsetYWhenLandscape(40);
    // The records go in before the first page is shown, as its tiles are made from them.
    grid_->setBookModels(std::move(records));
    grid_->showThumbnail(0);
    addChild(grid_);
}

void GrimoireGridScreen::setPortraitLayout() {
    if (!grid_) return;
    grid_->centreUnderTitle(getSortButtonBestPotisionToWorld());
}

void GrimoireGridScreen::setLandscapeLayout() {
    if (!grid_) return;
    grid_->centreUnderTurnedTitle(getSortButtonBestPotisionToWorld());
    grid_->putCounterAtTurnedTitle();
}

void GrimoireGridScreen::keyBackClicked() {
    if (!ignoresBackKey()) removeDialog();
}
