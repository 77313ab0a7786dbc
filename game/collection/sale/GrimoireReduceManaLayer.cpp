/*
 * Runs the screen on which grimoires are chosen and sold for mana. The list comes from the local
 * table, or from the server when that table is empty, and goes into a paged grid. Taps move
 * records in and out of selection_, and total_ and the two buttons follow it. The action button
 * asks first and then sends the sale; only a good reply adds the mana, removes the records and
 * builds the grid anew. Marks on tiles are worked out again from the records whenever the page,
 * the grid or a lock changes. The two layout methods place everything, with or without a grid.
 */
#include "game/collection/sale/GrimoireReduceManaLayer.h"

#include "engine/core/Saturating.h"
#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/collection/list/OwnedGrimoires.h"
#include "game/collection/sale/UnstoredSale.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 15;
constexpr int kEvolutionMaterialType = 92;
// Exclusive: a rarity of 3 brings up the question for rare grimoires, a rarity of 2 does not.
constexpr int kRareAbove = 2;
constexpr Size kButtonSize{200, 62};
constexpr int kButtonPriority = -128;
constexpr uint8_t kDisabledOpacity = 150;
constexpr int kPartsZ = 10;
constexpr int kQuestionZ = 50000;
constexpr int kErrorTag = 101;
constexpr int kErrorZ = 9999;
constexpr int kDisconnectedZ = 10000;
constexpr Color3 kTotalColor{100, 200, 100};
constexpr Color3 kCountColor{230, 150, 100};
constexpr Color3 kMemberColor{255, 255, 0};
/// Between the turned summary and its neighbours.
constexpr float kSummaryMargin = 10;

// Joins the copies' numbers with commas and none at the ends: 12, 7 and 30 give "12,7,30".
std::string serials(const RefVector<GrimoireModel>& grimoires) {
    std::string text;
    for (const GrimoireModel* grimoire : grimoires) {
        text += (text.empty() ? "" : ",") + std::to_string(grimoire->getSeqNo());
    }
    return text;
}

// Level 40 at a unit price of 150 gives 6000. A product too large for an int is held at the limit
// instead of wrapping round to a negative price.
int worth(const GrimoireModel* grimoire) {
    return saturatingMultiply(grimoire->getLevel(), grimoire->getUnitPrice());
}

/// Party members and locked grimoires are never sold.
bool isBarred(const GrimoireModel* grimoire) {
    return grimoire->getIsPartyMember() != 0 || grimoire->getIsFavorite();
}

}  // namespace

GrimoireReduceManaLayer* GrimoireReduceManaLayer::create() {
    GAISupport::GAIWrapper::sendView("Grimoire/Reduce");
    return make<GrimoireReduceManaLayer>();
}

void GrimoireReduceManaLayer::initialize() {
    showCount = true;
    setHeadline("HlGrimoireReduce.png");
    addMenuBackground();
    LabelFactory* description =
        LabelFactory::create(CCLocalizedString("MESSAGE_DESCRIPTION_HOLD"), 27, {winSize().width, 30}, TextAlign::Left);
    description->setAnchorPoint(anchor::Left);
    description_ = add(description, {});
    setLabels();
    setButtons();
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));

    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    // An empty table means that the grid is built only when the server's reply arrives. Until then
    // grid_ is null, which the layout methods and setScreenEnabled have to allow for. A table that
    // could not be created skips the request and goes on to the local load.
    if (table && table->getHolderGrimoires().empty()) return serverAccessForGetReduceGrimoire();
    owned_ = loadOwnedGrimoires();
    setThumb(0);
}

void GrimoireReduceManaLayer::setLabels() {
    // The window and the four labels are children of this one node, so a layout moves and scales
    // them together.
    summary_ = add(Node::create(), {}, kPartsZ);
    summaryWindow_ = summary_->add(Sprite::create("stateless/Grimoire/GuidWindow.png"), {-50, 35});
    const auto addText = [this](const std::string& text, Point anchorPoint, Point place, Color3 colour) {
        LabelTTF* label = LabelFactory::create(text, 27, {}, TextAlign::Left);
        label->setAnchorPoint(anchorPoint);
        label->setColor(colour);
        return summary_->add(label, place);
    };
    addText(CCLocalizedString("MESSAGE_REDUCE_TOTAL_MANA"), anchor::Left, {-205, 55}, color::White);
    addText(CCLocalizedString("MESSAGE_REDUCE_TOTAL_SELECT"), anchor::Left, {-205, 15}, color::White);
    totalLabel_ = addText("0", anchor::Right, {105, 55}, kTotalColor);
    countLabel_ = addText(format("%d/%d", 0, kMostAtOnce), anchor::Right, {105, 15}, kCountColor);
}

void GrimoireReduceManaLayer::setButtons() {
    resetButton_ = CCMenuItemSpriteWithTapSE::createLocalized("Button/Reset.png", kButtonSize,
                                                              bind(this, &GrimoireReduceManaLayer::selectAllReset));
    actionButton_ = CCMenuItemSpriteWithTapSE::createLocalized("Button/Action.png", kButtonSize,
                                                               bind(this, &GrimoireReduceManaLayer::actionMenu_Tapped));
    resetButton_->setAnchorPoint(anchor::Left);
    actionButton_->setAnchorPoint(anchor::Right);
    buttons_ = add(Menu::create(resetButton_, actionButton_), {}, kPartsZ);
    buttons_->setTouchPriority(kButtonPriority);
    // Starts both buttons disabled, as nothing is chosen yet. This also writes to the labels, so
    // setLabels has to run before setButtons.
    refreshFigures();
}

// ---- The list

void GrimoireReduceManaLayer::serverAccessForGetReduceGrimoire() {
    NetworkManager::sendBehindOverlay("grimoire/", {{"user_id", userModel->getGameUserId()}},
                                      bind(this, &GrimoireReduceManaLayer::successGetReduceGrimoire),
                                      bind(this, &GrimoireReduceManaLayer::failGetReduceGrimoire));
}

void GrimoireReduceManaLayer::successGetReduceGrimoire(TransferDataModel* reply) {
    if (!readable(reply)) return;
    RefVector<GrimoireModel> received;
    for (const Value& entry : reply->getValues()) {
        received.push_back(GrimoireModel::createWidthData(entry.asDictionary()));
    }
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    // True only if the table exists and takes every row; the first row that fails ends the loop.
    // Otherwise the list falls back on the received records, so the screen still works without the
    // table.
    const bool stored = table && table->transaction([&] {
        for (const GrimoireModel* grimoire : received) {
            DtoHolderGrimoires* row = DtoHolderGrimoires::create();
            row->convDto(grimoire);
            if (!table->replaceHolderGrimoire(row)) return false;
        }
        return true;
    });
    // Read back, so that the list carries the master's values as every other list does.
    owned_ = stored ? loadOwnedGrimoires() : received;
    setThumb(0);
    initPosition();
}

void GrimoireReduceManaLayer::failGetReduceGrimoire() {
    // Without a list there is nothing to sell, so closing this message closes the screen. A failed
    // sale leaves it open.
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), bind(this, &GrimoireReduceManaLayer::closeScreen));
}

void GrimoireReduceManaLayer::setThumb(int page) {
    if (grid_) grid_->removeFromParent();
    // A new grid replaces the old one and starts at the origin; its real place comes from the
    // layout methods. Callbacks and records are set before the page is shown, and the marks come
    // after that because they are put on the page's tiles.
    grid_ = add(ThumbPagingLayer::create(kTilesPerPage, true), {});
    grid_->setTarget(bind(this, &GrimoireReduceManaLayer::tapThumbnailcallback),
                     bind(this, &GrimoireReduceManaLayer::longTapThumbnailcallback));
    grid_->setPagingTarget(bind(this, &GrimoireReduceManaLayer::swipaThumbnailcallback));
    grid_->setMenuOffsetYWhenLandscape(winSize().width > 960 ? 80 : 100);
    grid_->setBookModels(owned_);
    grid_->showThumbnail(page);
    changeGrayOut();
    setCount(static_cast<int>(owned_.size()), userModel->getBookshelf_size());
}

GrimoireModel* GrimoireReduceManaLayer::recordAt(int index) const {
    // Tile tags and tap indices are looked up in the grid's own list, not in owned_. An index
    // outside it gives null, which the callers check.
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    return index >= 0 && index < static_cast<int>(records.size()) ? records[index].get() : nullptr;
}

bool GrimoireReduceManaLayer::isChosen(const GrimoireModel* grimoire) const {
    // Compares the copies' numbers and not the pointers, so another record object for the same
    // copy still counts as chosen.
    return std::ranges::any_of(
        selection_, [grimoire](const GrimoireModel* chosen) { return chosen->getSeqNo() == grimoire->getSeqNo(); });
}

// ---- Marks

void GrimoireReduceManaLayer::changeGrayOut() {
    // Works out the marks of the visible tiles from their records. It runs for a new grid, after a
    // page change and when a lock changes in the detail popup.
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        GrimoireModel* record = tile->isVisible() ? recordAt(tile->getTag()) : nullptr;
        if (!record) continue;
        tile->setFavorite(record->getIsFavorite());
        if (isChosen(record)) {
            // A grimoire locked in the popup while it was chosen leaves the choice.
            if (record->getIsFavorite()) {
                // didSelectGrimoire works as a toggle, so for a chosen record it clears the check
                // and lowers the total. The code then goes on below, where the tile is greyed out
                // as barred.
                didSelectGrimoire(tile->getTag());
            } else {
                tile->setCheck(true);
                continue;
            }
        }
        // Clears what an earlier pass may have left, such as the grey of a grimoire that has since
        // been unlocked, before the marks are set again.
        tile->setHeaderLabelText("");
        tile->setGrayout(false);
        if (record->getIsPartyMember() != 0) {
            tile->setHeaderLabelText(CCLocalizedString("WORD_MEMBER"));
            tile->setHeaderLabelColor(kMemberColor);
            tile->setHeaderLabelHidden(false);
        }
        tile->setGrayout(isBarred(record));
    }
}

void GrimoireReduceManaLayer::setFreeTilesGrayout(bool on) {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const GrimoireModel* record = tile->isVisible() ? recordAt(tile->getTag()) : nullptr;
        // Chosen tiles stay bright so that they can be tapped again and given up. Barred ones are
        // skipped in both directions, or bringing back the free tiles would also make members and
        // locked grimoires look free.
        if (!record || tile->isChecked() || !tile->getHeaderLabelText().empty() || isBarred(record)) continue;
        tile->setGrayout(on);
    }
}

void GrimoireReduceManaLayer::swipaThumbnailcallback(PageChange) {
    changeGrayOut();
    // changeGrayOut has just made the free tiles of this page bright, so with ten chosen they must
    // be greyed out again, and only after it.
    if (static_cast<int>(selection_.size()) == kMostAtOnce) setFreeTilesGrayout(true);
}

// ---- Choosing

void GrimoireReduceManaLayer::tapThumbnailcallback(int index) {
    const ThumbImageLayer* tile = grid_->getThumbnailOf(index);
    // This check keeps barred grimoires out of the choice: they are grey, and didSelectGrimoire
    // itself does not test for them.
    if (!tile || tile->isGrayout()) return;
    didSelectGrimoire(index);
}

void GrimoireReduceManaLayer::didSelectGrimoire(int index) {
    ThumbImageLayer* tile = grid_->getThumbnailOf(index);
    GrimoireModel* record = recordAt(index);
    if (!record) return;
    // Taken before the choice changes. It turns away an eleventh grimoire, and on removal it tells
    // whether the other tiles were grey because the choice was full.
    const bool wasFull = static_cast<int>(selection_.size()) == kMostAtOnce;
    if (!isChosen(record)) {
        if (wasFull) return;
        if (tile) tile->setCheck(true);
        total_ = saturatingAdd(total_, worth(record));
        selection_.push_back(record);
        // The tenth choice greys out the remaining free tiles at once.
        if (static_cast<int>(selection_.size()) == kMostAtOnce) setFreeTilesGrayout(true);
    } else {
        if (tile) tile->setCheck(false);
        std::erase_if(selection_,
                      [record](const GrimoireModel* chosen) { return chosen->getSeqNo() == record->getSeqNo(); });
        // Counted again, as taking one away from a sum held at the largest int cannot give it back.
        total_ = 0;
        // With 1000 and 400 chosen, giving up the first leaves 400.
        for (const GrimoireModel* chosen : selection_) total_ = saturatingAdd(total_, worth(chosen));
        // Falling from ten to nine frees a place, so the other tiles can be tapped again. From
        // nine to eight nothing was grey for that reason.
        if (wasFull) setFreeTilesGrayout(false);
    }
    refreshFigures();
}

// Brings the labels and buttons in line with selection_ and total_. Code that changes either has
// to end with this call, as didSelectGrimoire and resetDatas do.
void GrimoireReduceManaLayer::refreshFigures() {
    countLabel_->setString(format("%d/%d", static_cast<int>(selection_.size()), kMostAtOnce));
    totalLabel_->setString(StringUtil::intToCommaSeparateString(total_));
    const bool any = !selection_.empty();
    for (MenuItem* button : {resetButton_, actionButton_}) {
        button->setEnabled(any);
        button->setOpacity(any ? 255 : kDisabledOpacity);
    }
}

void GrimoireReduceManaLayer::selectAllReset() {
    // The checks go first, since setFreeTilesGrayout passes over checked tiles and would leave
    // their state alone.
    for (ThumbImageLayer* tile : grid_->getThumbnails()) tile->setCheck(false);
    resetDatas();
    setFreeTilesGrayout(false);
}

// Leaves the tiles untouched: selectAllReset unchecks them itself, and after a sale the whole grid
// is replaced.
void GrimoireReduceManaLayer::resetDatas() {
    selection_.clear();
    total_ = 0;
    refreshFigures();
}

void GrimoireReduceManaLayer::longTapThumbnailcallback(int index) {
    GrimoireModel* record = recordAt(index);
    MonsterDetailLayer* detail = record ? MonsterDetailLayer::openOverScreen(this) : nullptr;
    if (!detail) return;
    // A lock set in the popup runs the marking again, which also drops the grimoire from the
    // choice if it was in it.
    detail->setFavoriteHandler(bind(this, &GrimoireReduceManaLayer::changeGrayOut));
    detail->showBookDetail(record, true, true);
}

// ---- Selling

bool GrimoireReduceManaLayer::containsRare() const {
    return std::ranges::any_of(selection_, [](const GrimoireModel* chosen) { return chosen->getRare() > kRareAbove; });
}

bool GrimoireReduceManaLayer::containsEvolutionSacrifice() const {
    return std::ranges::any_of(selection_,
                               [](const GrimoireModel* chosen) { return chosen->getType() == kEvolutionMaterialType; });
}

void GrimoireReduceManaLayer::actionMenu_Tapped() {
    if (selection_.empty()) return;
    // The first match wins, so one question is asked: a choice with a grimoire of rarity 4 and
    // another of type 92 gets the rare text only. Each text is given the total.
    const char* key = containsRare()                 ? "MESSAGE_REDUCE_RARE"
                      : containsEvolutionSacrifice() ? "MESSAGE_REDUCE_EVOL_SACRIFICE"
                                                     : "MESSAGE_REDUCE_CONFIRM";
    showModalYesNo(localizedFormat(key, total_), bind(this, &GrimoireReduceManaLayer::executionReduceGrimoire), {},
                   {.zOrder = kQuestionZ});
}

void GrimoireReduceManaLayer::executionReduceGrimoire() {
    // Sends the total shown on the screen together with the numbers of the chosen copies. The
    // choice is kept until a good reply, which still needs both.
    NetworkManager::sendBehindOverlay("grimoire/reduction/",
                                      {{"mana", std::to_string(total_)}, {"SEQ", serials(selection_)}},
                                      bind(this, &GrimoireReduceManaLayer::successReduceGrimoire),
                                      bind(this, &GrimoireReduceManaLayer::failReduceGrimoire));
}

void GrimoireReduceManaLayer::successReduceGrimoire(TransferDataModel* reply) {
    if (!readable(reply)) return;
    // The mana and the number sold have to be taken before resetDatas clears the total and the
    // choice.
    userModel->setMana(saturatingAdd(userModel->getMana(), total_));
    const int sold = static_cast<int>(selection_.size());
    // The sold records must leave owned_ before resetThumbPagingLayer, which fills the new grid
    // from it.
    const std::optional<std::string> failure = deleteUsedMaterialGrimoire(selection_);
    resetDatas();
    resetThumbPagingLayer();
    AudioManager::getInstance()->playSE("sounds/ChangeManaSE");
    // The server has made the sale, so a table that kept the rows changes neither the mana nor the
    // list and is only reported. This waits until the grid is rebuilt, as disabling the screen
    // earlier would reach only the old grid.
    if (failure) {
        setScreenEnabled(false);
        showUnstoredSale(this, "GrimoireReduceManaLayer::successReduceGrimoire",
                         format("%d grimoires: %s", sold, *failure), bind(this, [this] { setScreenEnabled(true); }),
                         {.zOrder = kErrorZ, .tag = kErrorTag});
    }
}

bool GrimoireReduceManaLayer::readable(TransferDataModel* reply) {
    // Tested before the general failure, so that this code gets the disconnection message and not
    // the error dialog.
    if (reply->getHeader() == ResultCode::NothingFound) {
        failReduceGrimoire();
        return false;
    }
    if (!reply->succeeded()) {
        setScreenEnabled(false);
        showModalError(reply->getHeader(), bind(this, [this] { setScreenEnabled(true); }),
                       {.zOrder = kErrorZ, .tag = kErrorTag});
        return false;
    }
    return true;
}

void GrimoireReduceManaLayer::failReduceGrimoire() {
    // The choice is not cleared, so the sale can be tried again once the message is closed.
    setScreenEnabled(false);
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), bind(this, [this] { setScreenEnabled(true); }),
                     {.zOrder = kDisconnectedZ, .tag = kErrorTag});
}

std::optional<std::string> GrimoireReduceManaLayer::deleteUsedMaterialGrimoire(const RefVector<GrimoireModel>& sold) {
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    // Deletion stops at the first copy that fails, and a missing table counts as a failure too.
    // Either way the sold copies leave owned_ below, and the returned text gives the reason; an
    // empty optional means that the table followed.
    const bool stored = table && table->transaction([&] {
        return std::ranges::all_of(
            sold, [table](const GrimoireModel* grimoire) { return table->deleteHolderGrimoire(grimoire->getSeqNo()); });
    });
    std::optional<std::string> failure;
    if (!stored) failure = table ? table->getLastErrMsg() : "no table";
    // The list shows what the server holds.
    std::erase_if(owned_, [&](const GrimoireModel* grimoire) {
        return std::ranges::any_of(
            sold, [grimoire](const GrimoireModel* gone) { return gone->getSeqNo() == grimoire->getSeqNo(); });
    });
    return failure;
}

void GrimoireReduceManaLayer::resetThumbPagingLayer() {
    // Opens the new grid on the page that the old one showed, so selling from page 3 does not lead
    // back to the start.
    setThumb(grid_ ? grid_->getCurrentPage() : 0);
    initPosition();
}

void GrimoireReduceManaLayer::setScreenEnabled(bool enabled) {
    buttons_->setEnabled(enabled);
    // A failed list request can get here before there is a grid.
    if (grid_) grid_->setEnabled(enabled);
}

// ---- Layout

void GrimoireReduceManaLayer::layOut(float scale, Point description, Point summary, float buttonsY, float buttonsX) {
    description_->setPosition(description);
    summary_->setScale(scale);
    summary_->setPosition(summary);
    buttons_->setScale(scale);
    buttons_->setPosition(winCenter().x, buttonsY);
    // The reset button is anchored at its left edge and the action button at its right, so
    // buttonsX is the distance from the centre to the outer edges. With 300 and buttons 200 wide,
    // a gap of 200 stays between them.
    resetButton_->setPosition(-buttonsX, 0);
    actionButton_->setPosition(buttonsX, 0);
}

// Upright, the description, the summary and the grid stand one below the other under the title row, and the buttons
// below them, clear of the tabs even where the window is short. Turned, the summary moves up between the sort button
// and the count, and the grid's arrows to its sides.
void GrimoireReduceManaLayer::setPortraitLayout() {
    // The tabs' buttons rise 104 points; the buttons keep a little air above them.
    constexpr float kLowestButtons = 148;
    const Size window = winSize();
    // Without a grid the height counts as 0, and the other parts are still placed.
    const float gridHeight = grid_ ? grid_->getPagingHeight() : 0;
    // In a window 1136 high this is 764. A grid 600 high would put the buttons at 764 - 600 - 40 =
    // 124, so the lower limit lifts them to 148.
    const float gridTop = window.height - 372;
    layOut(1, {20, window.height - 230}, {winCenter().x + 50, gridTop + 35},
           std::max(gridTop - gridHeight - 40, kLowestButtons), 300);
    if (!grid_) return;
    grid_->setPosition(0, gridTop - gridHeight);
    grid_->setPortraitLayout();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
}

void GrimoireReduceManaLayer::setLandscapeLayout() {
    constexpr float kScale = 0.92f, kGridBottom = 120, kCounterDrop = 178;
    const Size window = winSize();
    layOut(kScale, {130, window.height - 155}, {winCenter().x + 218, window.height - 126}, 45, 276);
    // Has to follow layOut, since it corrects the summary's scale and x that were set there.
    placeSummaryBesideTheTitle();
    if (!grid_) return;
    grid_->setPagingScale(kScale);
    // Centres the grid by its scaled width: 800 wide at 0.92 is 736, which in a window 1136 wide
    // starts at 200.
    grid_->setPosition((window.width - grid_->getPagingWidth() * kScale) / 2, kGridBottom);
    grid_->setLandscapeLayout();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
    // Where the other lists have it, at the grid's right above the tiles, but under the summary, which takes the title
    // row.
    grid_->setPagingPositionInWorldSpace(
        {(window.width + grid_->getThumbListWidth() * kScale) / 2, window.height - kCounterDrop});
}

void GrimoireReduceManaLayer::placeSummaryBesideTheTitle() {
    const float left = getSortButtonBestPotisionToWorld().x + getSortButtonBestSize().width;
    // Without a count frame the free space reaches to the window's edge.
    const float right = countFrame ? countFrame->getWorldBoundingBox().minX() : winSize().width;
    const Rect box = summaryWindow_->getBoundingBox();
    // The short window leaves less between the two than the summary's turned scale needs.
    const float scale = std::min(summary_->getScale(), (right - left - 2 * kSummaryMargin) / box.size.width);
    // The scale can only shrink. With edges at 300 and 700 and a box 420 wide, (400 - 20) / 420 is
    // about 0.905, which replaces 0.92; a wider space keeps 0.92.
    summary_->setScale(scale);
    // The window is not centred on the summary's own origin, so that offset is taken out. With the
    // middle at 500, a midX of -50 and a scale of 0.9, the summary goes to 545 and its window
    // stands at 500.
    summary_->setPositionX((left + right) / 2 - box.midX() * scale);
}

void GrimoireReduceManaLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
