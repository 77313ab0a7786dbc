/*
 * Shows the owned grimoires in a paged grid and opens the powerup of the one that is tapped. Each
 * showList builds a new grid, marks its visible tiles and then places everything. The marks belong
 * to tiles and not to records, so a page change or the popup's favourite handler sets them again.
 * The detail screen receives this screen and the grid's records, and hands a list back through
 * showList.
 */
#include "game/collection/powerup/GrimoirePowerupLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/list/OwnedGrimoires.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/player/UserModel.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 20;
constexpr float kLandscapeMenuOffset = 40;
constexpr int kDetailZ = 9000;

constexpr float kDescriptionSize = 27;
/// Upright, the description stands this far under the top, and the tiles keep this far below it.
constexpr float kDescriptionDrop = 240, kGapAboveTiles = 6;
/// Turned, it stands in the title row, between the sort button and the count, above the page counter.
constexpr float kTurnedDescriptionDrop = 84, kTurnedDescriptionMargin = 8;

// Both levels must have reached their end: at level 50 of 50 with skill level 3 of 5, a grimoire
// can still be chosen.
bool isFullyGrown(const GrimoireModel& grimoire) {
    return grimoire.getLevel() == grimoire.getMaxLevel() && grimoire.getSkillLevel() == grimoire.getSkillMaxLevel();
}

}  // namespace

GrimoirePowerupLayer* GrimoirePowerupLayer::create() {
    GAISupport::GAIWrapper::sendView("Grimoire/Powerup");
    return make<GrimoirePowerupLayer>();
}

// The grid comes only with showList, so the layout methods have to cope with a description that
// stands alone.
void GrimoirePowerupLayer::initialize() {
    showCount = true;
    setHeadline("HlGrimoirePowerup.png");
    addMenuBackground();
    // Upright below the headline, the grid lowered under it where it would cover it; turned, the tiles come up to
    // the headline, so it stands in the title row, made smaller where the room there is less than its width.
    description_ = addPinned(
        LabelFactory::create(CCLocalizedString("MESSAGE_DESCRIPTION_HOLD_SWIPE"), kDescriptionSize, {640, 30}), 0,
        fromTop(0, -kDescriptionDrop), fromTop(0, -kTurnedDescriptionDrop));
}

void GrimoirePowerupLayer::showList() {
    showList(loadOwnedGrimoires());
}

void GrimoirePowerupLayer::showList(RefVector<GrimoireModel> grimoires) {
    LoadingLayer::showLoadingLayer();
    // The detail screen can bring a new list while a grid is still shown. The former grid must go
    // before its pointer is overwritten, or both would stay on the screen.
    if (grid_) grid_->removeFromParent();
    grid_ = ThumbPagingLayer::create(kTilesPerPage, true);
    grid_->setTarget(bind(this, &GrimoirePowerupLayer::thumb_Tapped),
                     bind(this, &GrimoirePowerupLayer::thumb_longPressed));
    grid_->setPagingTarget(bind(this, [this](PageChange change) { thumb_Swiped(static_cast<int>(change)); }));
    grid_->setMenuOffsetYWhenLandscape(kLandscapeMenuOffset);
    grid_->setBookModels(std::move(grimoires));
    grid_->showThumbnail(0);
    addChild(grid_);
    // Marking reads the tags of the tiles and the grid's records, so the models and the page have
    // to be set before it.
    setThumbHeaderAndGrayout();
    initPosition();
    // Comes after the placing, so that an override finds the tiles where they will stay.
    setTutorialLayer();
    LoadingLayer::hideLoadingLayer();
}

void GrimoirePowerupLayer::initPosition() {
    ZQCommonLayer::initPosition();
    // The count is the number of the grid's records against the bookshelf's size, so without a
    // grid there is nothing to count.
    if (!grid_) return;
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(grid_->getBookModels().size()), userModel->getBookshelf_size());
}

void GrimoirePowerupLayer::setFavorites() {
    if (grid_) grid_->showFavorites();
}

void GrimoirePowerupLayer::setThumbHeaderAndGrayout() {
    if (!grid_) return;
    setFavorites();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        // Hidden tiles are passed over before their tag serves as an index. The tag counts through
        // the whole list: the tile of record 23 has tag 23, not its place on a page of 20.
        if (!tile->isVisible()) continue;
        const GrimoireModel& grimoire = *grid_->getBookModels()[tile->getTag()];
        // Membership only labels the tile; a party member can still be chosen as the base.
        if (grimoire.getIsPartyMember()) {
            tile->setHeaderLabelText(CCLocalizedString("WORD_MEMBER"));
            tile->setHeaderLabelColor(ThumbImageLayer::getYellowColor());
        }
        // Set in both directions, so a tile that was grey is freed when its record is not fully
        // grown.
        tile->setGrayout(isFullyGrown(grimoire));
    }
}

void GrimoirePowerupLayer::thumb_Tapped(int index) {
    ThumbImageLayer* tile = grid_->getThumbnailOf(index);
    // The grey mark is the lock here: the levels are not compared again, so the marks must be up
    // to date when a tap arrives.
    if (!tile || tile->isGrayout()) return;
    showPowerupDetail(tile, grid_->getBookModels()[index]);
}

void GrimoirePowerupLayer::showPowerupDetail(ThumbImageLayer* tile, GrimoireModel* base) {
    GrimoirePowerupDetailLayer* detail = GrimoirePowerupDetailLayer::create();
    if (!detail || !getParent()) return;
    openOver(detail, kDetailZ);
    detail->showGrimoireList(this, grid_->getBookModels(), base, tile);
}

void GrimoirePowerupLayer::thumb_longPressed(int index) {
    MonsterDetailLayer* popup = MonsterDetailLayer::openOverScreen(this);
    if (!popup) return;
    // The popup lies over the grid, so a favourite changed there has to be carried to the tiles
    // below.
    popup->setFavoriteHandler(bind(this, &GrimoirePowerupLayer::setThumbHeaderAndGrayout));
    popup->showBookDetail(grid_->getBookModels()[index], true, true);
}

void GrimoirePowerupLayer::setPortraitLayout() {
    // Undoes the shrinking of the turned layout before the lower edge of the text is measured
    // below.
    if (description_) description_->setScale(1);
    if (!grid_) return;
    // With the description's lower edge at 700, the tiles have to stay under 694; without a
    // description no limit is given.
    grid_->centreUnderTitle(
        getSortButtonBestPotisionToWorld(),
        description_ ? std::optional(description_->getWorldBoundingBox().minY() - kGapAboveTiles) : std::nullopt);
}

// The caller makes sure that there is a description. Only its scale and horizontal place change
// here.
void GrimoirePowerupLayer::placeDescriptionInTheTitleRow() {
    // In the screen's own space, which is the window's until the screen is parked under another.
    const float left = getSortButtonBestPotisionToWorld().x + getSortButtonBestSize().width;
    // Without a count the row is free up to the window's right edge.
    const float right = countFrame ? countFrame->getBoundingBox().minX() : winSize().width;
    // Measures a second label made without the 640 by 30 box, to get the width of the text itself
    // at full size.
    const float width = LabelFactory::create(CCLocalizedString("MESSAGE_DESCRIPTION_HOLD_SWIPE"), kDescriptionSize)
                            ->getContentSize()
                            .width;
    // From 150 to 500 with a text 400 wide, the scale is (350 - 16) / 400 = 0.835 and the centre
    // 325. A short text is not enlarged.
    description_->setScale(std::min(1.f, (right - left - 2 * kTurnedDescriptionMargin) / width));
    description_->setPositionX((left + right) / 2);
}

void GrimoirePowerupLayer::setLandscapeLayout() {
    if (description_) placeDescriptionInTheTitleRow();
    if (!grid_) return;
    grid_->centreUnderTurnedTitle(getSortButtonBestPotisionToWorld());
    grid_->putCounterAtTurnedTitle();
}

void GrimoirePowerupLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
