#include "game/collection/list/GrimoireGridScreen.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 20;
/// What the header and the title row take of a landscape window's height.
constexpr float kLandscapeTitleRow = 145;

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
    grid_->setBookModels(std::move(records));
    grid_->showThumbnail(0);
    addChild(grid_);
}

void GrimoireGridScreen::setPortraitLayout() {
    if (!grid_) return;
    grid_->setPosition(0, (std::trunc(winSize().height - 330) - grid_->getPagingHeight()) / 2 + 110);
    grid_->setPortraitLayout();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
}

void GrimoireGridScreen::setLandscapeLayout() {
    if (!grid_) return;
    const Size window = winSize();
    const float top = window.height - kLandscapeTitleRow;
    grid_->setPosition((window.width - grid_->getPagingWidth()) / 2, (top - grid_->getPagingHeight()) / 2);
    grid_->setLandscapeLayout();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
    grid_->setPagingPositionInWorldSpace(
        {(window.width + grid_->getThumbListWidth() * grid_->getPagingScale()) / 2, top});
}

void GrimoireGridScreen::keyBackClicked() {
    if (!ignoresBackKey()) removeDialog();
}
