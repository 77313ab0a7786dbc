/*
 * Builds the screen on which one owned grimoire, the base, gains experience by giving up others
 * for mana. Opening it asks the server for the base's level table, and the window, grid and footer
 * are created when that reply comes, so until then their pointers are null. Taps on the grid keep
 * the selection and the sums of gain and cost in step, and the footer buttons follow from them.
 * The action button sends the chosen grimoires; a good reply is written to the local database in
 * the background while the animation starts. The mana is held back as a debt at that moment and
 * taken from the player once, at the latest when the screen exits.
 */
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"

#include "engine/core/Saturating.h"
#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/Tiles.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/powerup/GrimoirePowerupLayer.h"
#include "game/collection/powerup/PowerupRules.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 10;
constexpr float kGridLandscapeMenuOffset = 140;
constexpr int kGlowZ = 100;
constexpr int kSkipZ = 10;
constexpr int kWindowZ = 5;
constexpr int kLevelTableErrorTag = 500;
constexpr Size kFooterButtonSize{200, 62};
constexpr Size kSkipButtonSize{150, 62};

/// The window's inside, with its origin at the lower left corner.
constexpr Size kWindowSize{600, 300};
constexpr float kStatusCaptionX = 160, kStatusFigureX = 345;
// One height for each of the rows HP, attack, heal and skill level, in that order. The first two
// heights also place the "Next" and "Exp" captions of the right column.
constexpr float kStatusRowY[] = {185, 155, 125, 95};
constexpr float kRightColumnX = 360, kRightEdgeX = 580;
constexpr Size kTrackSize{225, 15};
constexpr float kSynthesisSize = 30;
constexpr Point kTrackCorner{355, 100};
constexpr float kSummaryY = 40;

/// Between the tab menu and the header, upright; below the title row, turned.
constexpr float kPortraitBottom = 110, kPortraitTop = 220;
constexpr float kSpacing = 17.2f;
/// The grid's tiles with the row of arrows below them, and how far that row lies above the wrapper's origin.
constexpr float kPortraitGridBlock = 227 + 85, kPortraitArrowDrop = 15;
// The line of the description between the grid and the window.
constexpr float kPortraitDescription = 34;
constexpr float kGridWidth = 590;
constexpr float kLandscapeBottom = 10, kLandscapeGap = 24;
constexpr float kLandscapeScale = 0.92f;
/// What the header takes at the top, and where the headline ends on its left.
constexpr float kLandscapeHeaderBar = 48, kLandscapeHeadlineRight = 415, kLandscapeBadgeWidth = 110;
constexpr float kLandscapeSideColumn = 240;

std::string commas(int value) {
    return StringUtil::intToCommaSeparateString(value);
}

// A null label, or a node of another class, is passed over silently because the cast yields null.
void setText(Node* label, const std::string& text) {
    if (auto* bitmap = dynamic_cast<LabelBMFont*>(label)) bitmap->setString(text);
}

LabelBMFont* statusCaption(const std::string& text) {
    LabelBMFont* label = LabelBMFont::create(text, "font/Fnt_StatusLabel.fnt");
    if (label) {
        label->setScale(0.6f);
        label->setAnchorPoint(anchor::Left);
    }
    return label;
}

// Scale of the same-colour bonus text on a tile, chosen by language.
float bonusScale() {
    switch (currentLanguage()) {
        case Language::Chinese:
        case Language::Japanese:
        case Language::TraditionalChinese: return 1;
        case Language::Korean: return 0.9f;
        default: return 0.8f;
    }
}

}  // namespace

GrimoirePowerupDetailLayer* GrimoirePowerupDetailLayer::create() {
    GAISupport::GAIWrapper::sendView("Grimoire/PowerupDetail");
    return make<GrimoirePowerupDetailLayer>();
}

void GrimoirePowerupDetailLayer::initialize() {
    showCount = true;
    setHeadline("HlGrimoirePowerup.png");
    addMenuBackground();
}

// ---- Opening

void GrimoirePowerupDetailLayer::showGrimoireList(GrimoirePowerupLayer* list, const RefVector<GrimoireModel>& owned,
                                                  GrimoireModel* base, ThumbImageLayer* tile) {
    list_ = list;
    owned_ = owned;
    base_ = base;
    chosenTile_ = tile;
    // A separate copy of the figures, so that the values from before the powerup survive a later
    // change to the shared base model.
    before_ = GrimoireModel::create();
    before_->setLevel(base->getLevel());
    before_->setHp(base->getHp());
    before_->setAttack(base->getAttack());
    before_->setHeal(base->getHeal());
    before_->setSkillLevel(base->getSkillLevel());
    before_->setSkillCost(base->getSkillCost());
    selection_.clear();
    // Nothing of the screen is built here. The handlers carry on: a usable reply builds it, and an
    // error or a lost connection shows a message whose button leads back to the list.
    NetworkManager::sendBehindOverlay(
        "grimoire/levelup_info/",
        {{"grimoire_id", std::to_string(base->getTargetId())}, {"level", std::to_string(base->getLevel())}},
        bind(this, &GrimoirePowerupDetailLayer::successGetLevelTable),
        bind(this, &GrimoirePowerupDetailLayer::failGetLevelTable));
}

// CannotPowerUp is accepted beside Success: the screen still opens, with an empty level table and
// the base counted as being at its maximum level. Other codes show an error and leave the screen
// unbuilt.
void GrimoirePowerupDetailLayer::successGetLevelTable(TransferDataModel* reply) {
    const int code = reply->getHeader();
    if (code != ResultCode::Success && code != ResultCode::CannotPowerUp) {
        showModalError(code, bind(this, &GrimoirePowerupDetailLayer::errorDialog_ButtonTapped),
                       {.tag = kLevelTableErrorTag});
        return;
    }
    levelTable_.clear();
    if (code == ResultCode::Success) {
        for (const Value& row : reply->getValues()) {
            levelTable_.emplace_back(GrimoireLevelModel::createWithDictionary(row.asDictionary()));
        }
    }
    displayedLevel_ = startLevel_ = base_->getLevel();
    experience_ = base_->getExperience();
    // The table was requested for the base's present level, so its first row holds the experience
    // needed from here. With 500 needed and 120 gained, 380 remain; with an empty table the need
    // is 0 and the clamp gives 0 instead of -120.
    need_ = levelTable_.empty() ? 0 : static_cast<int>(levelTable_.front()->getNeedExp());
    remaining_ = std::max(0, need_ - experience_);
    atMaxLevel_ = code == ResultCode::CannotPowerUp || base_->getLevel() == base_->getMaxLevel();
    // Kept apart from the level, because a base at its maximum level can still take sacrifices
    // until its skill is at its maximum too; see isSelectable.
    atMaxSkillLevel_ = base_->getSkillLevel() >= base_->getSkillMaxLevel();

    // The order matters. The header looks the base up in owned_, which setScroll then empties into
    // the grid; setScroll in turn retags the base tile the header made. reflectInfoData needs the
    // summary labels and the footer buttons, and the count reads the grid's list.
    setHeader();
    setScroll();
    setFooterButtons();
    reflectInfoData();
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(grid_->getBookModels().size()), userModel->getBookshelf_size());
    initPosition();
    setTutorialLayer();
}

// The grid does not exist yet at this point, so closeToList hands back owned_ as it was received.
void GrimoirePowerupDetailLayer::failGetLevelTable() {
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                     bind(this, &GrimoirePowerupDetailLayer::errorDialog_ButtonTapped));
}

void GrimoirePowerupDetailLayer::errorDialog_ButtonTapped() {
    closeToList();
}

// ---- Building

void GrimoirePowerupDetailLayer::setHeader() {
    window_ = Sprite::create("stateless/Grimoire/PowerupWindow.png");
    // An empty sprite stands in when the image fails to load, as the code below adds its children
    // to the window without further checks. The bar and the glow do the same.
    if (!window_) window_ = Sprite::create();
    // The positions below are measured in this size, whatever the size of the image.
    window_->setContentSize(kWindowSize);
    addChild(window_, kWindowZ);

    if (Node* frame = Scale9Sprite::create("stateless/Base/LargeButton.png", {90, 40, 20, 10})) {
        frame->setContentSize({500, 90});
        window_->add(frame, {kWindowSize.width / 2, kWindowSize.height - 50});
        if (Sprite* title = Sprite::create(getLocaleImagePath("Grimoire/ShlUpgradeMonster.png"))) {
            frame->add(title, frame->getContentSize().center());
        }
    }

    baseTile_ = window_->add(tiles::create(*base_), targetThumbDefaultPosition());
    // The tag is the base's index in the owned list, as it is for the grid's tiles. It is set
    // again in setScroll, once the list belongs to the grid.
    baseTile_->setTag(std::ranges::find(owned_, base_) - owned_.begin());
    baseTile_->setTarget(bind(this, &GrimoirePowerupDetailLayer::targetThumb_Tapped),
                         bind(this, &GrimoirePowerupDetailLayer::targetThumb_Tapped));

    const char* captions[] = {"WORD_HIT_POINT", "WORD_ATTACK_POINT", "WORD_HEAL_POINT", "WORD_SKILL_LEVEL"};
    for (int row = 0; row < 4; ++row) {
        if (LabelBMFont* caption = statusCaption(CCLocalizedString(captions[row]))) {
            window_->add(caption, {kStatusCaptionX, kStatusRowY[row]});
        }
        LabelBMFont* figure = NumberLabelBMFont::createSmallLabel("0");
        // Anchored on the right, so a longer number grows to the left and its last digit stays at
        // the same x.
        figure->setAnchorPoint(anchor::Right);
        statusFigures_[row] = window_->add(figure, {kStatusFigureX, kStatusRowY[row]});
    }

    nextLabel_ = window_->add(statusCaption("Next"), {kRightColumnX, kStatusRowY[0]});
    expLabel_ = window_->add(statusCaption("Exp"), {kRightColumnX, kStatusRowY[1]});
    remainingLabel_ = NumberLabelBMFont::createMediumLabel(commas(remaining_));
    remainingLabel_->setColor({255, 127, 0});
    remainingLabel_->setAnchorPoint(anchor::Right);
    window_->add(remainingLabel_, {kRightEdgeX, kStatusRowY[1]});

    // The middle of the right column's upper two rows: (360 + 580) / 2 = 470 and (185 + 155) / 2 =
    // 170. The maximum level label and the synthesis label share this point, which works because
    // setLevelupAreaVisible shows at most one of them.
    const Point areaMiddle((kRightColumnX + kRightEdgeX) / 2, (kStatusRowY[0] + kStatusRowY[1]) / 2);
    LabelBMFont* maxLevel = NumberLabelBMFont::createMediumLabel("Lv.MAX!!");
    maxLevel->setColor({255, 255, 0});
    maxLevel->setAnchorPoint(anchor::Center);
    maxLevelLabel_ = window_->add(maxLevel, areaMiddle);
    // As large as the figures beside it, once the scale below has worked.
    LabelFactory* synthesis = LabelFactory::create(CCLocalizedString("MESSAGE_POWERUP_SYNTHESIS"), kSynthesisSize);
    synthesis->setColor({255, 255, 0});
    // Size 30 becomes 39 at a scale of 1.3; in English it is 30 * 1.3 * 0.8 = 31.2.
    synthesis->setScale(1.3f * (currentLanguage() == Language::English ? 0.8f : 1));
    synthesisLabel_ = window_->add(synthesis, areaMiddle);

    barTrack_ = window_->add(LayerColor::create({0, 0, 0, 255}, kTrackSize), kTrackCorner);
    bar_ = Sprite::create("stateless/Base/staminaBar.png");
    if (!bar_) bar_ = Sprite::create();
    // Anchored at its left end and placed at the track's left edge, so a change of its horizontal
    // scale moves the right end alone.
    bar_->setAnchorPoint(anchor::Left);
    barTrack_->add(bar_, {0, kTrackSize.height / 2});
    // The bar's own width, read before setBar is first called.
    barSpriteWidth_ = bar_->getContentSize().width;
    setBar(experience_, need_);

    const float summaryScale = currentLanguage() == Language::English ? 0.8f : 1;
    // Adds a caption and its green figure on the bottom row of the window and returns the figure,
    // whose text reflectInfoData replaces.
    const auto addSummary = [&](const char* key, float left, float right) {
        LabelFactory* caption = LabelFactory::create(CCLocalizedString(key), 30);
        caption->setAnchorPoint(anchor::Left);
        caption->setScale(summaryScale);
        window_->add(caption, {left, kSummaryY});
        LabelBMFont* figure = NumberLabelBMFont::createSmallLabel("0");
        figure->setColor({0, 255, 0});
        figure->setAnchorPoint(anchor::Right);
        // Multiplied into the present scale instead of set, to keep the scale the label was
        // created with.
        figure->setScale(figure->getScale() * summaryScale);
        return window_->add(figure, {right, kSummaryY});
    };
    gainLabel_ = addSummary("MESSAGE_POWERUP_GET_EXP", 40, 280);
    costLabel_ = addSummary("MESSAGE_POWERUP_REQ_MANA", 310, kRightEdgeX);

    glow_ = Sprite::create("stateless/Grimoire/frameGlow.png");
    if (!glow_) glow_ = Sprite::create();
    glow_->setOpacity(0);
    glow_->setVisible(false);
    // The glow is a child of the layer and not of the window, so it does not follow the window by
    // itself; layOut copies the window's scale and position to it.
    addChild(glow_, kGlowZ);

    skipMenu_ = ButtonMenu::create("stateless/Button/skip.png", kSkipButtonSize,
                                   bind(this, &GrimoirePowerupDetailLayer::skipExperienceAnimation));
    skipMenu_->setVisible(false);
    addChild(skipMenu_, kSkipZ);

    setStatus(base_);
    setLevelupAreaVisible();
}

// Where the base's tile rests inside the window, in the window's own coordinates. For a width of
// 600 the x is 300 - 265 = 35; the y centres a tile of side kSide and lowers it by 8. Before the
// window exists, its planned size is used.
Point GrimoirePowerupDetailLayer::targetThumbDefaultPosition() const {
    const Size window = window_ ? window_->getContentSize() : kWindowSize;
    return {window.width * 0.5f - 265, window.height * 0.5f - ThumbImageLayer::kSide * 0.5f - 8};
}

void GrimoirePowerupDetailLayer::setScroll() {
    description_ = LabelFactory::create(CCLocalizedString("MESSAGE_DESCRIPTION_HOLD"), 27, {640, 45});
    addChild(description_);

    grid_ = ThumbPagingLayer::create(kTilesPerPage, true);
    grid_->setTarget(bind(this, &GrimoirePowerupDetailLayer::thumb_Tapped),
                     bind(this, &GrimoirePowerupDetailLayer::thumb_longPressed));
    // After a change of page the tiles stand for other grimoires, so their checks, headers and
    // grayouts are worked out afresh.
    grid_->setPagingTarget(bind(this, [this](PageChange) { thumb_Swiped(); }));
    grid_->setMenuOffsetYWhenLandscape(kGridLandscapeMenuOffset);
    // The list moves into the grid and owned_ is left empty. From here on the grid's list is the
    // one that tile tags index, and the one closeToList returns.
    grid_->setBookModels(std::exchange(owned_, {}));
    grid_->showThumbnail(0);
    addChild(grid_);
    baseTile_->setTag(std::ranges::find(grid_->getBookModels(), base_) - grid_->getBookModels().begin());
    // The tiles on the first page get their marks here, as no page change has happened yet to
    // trigger it.
    changeGrayout();
}

void GrimoirePowerupDetailLayer::setFooterButtons() {
    footer_ = Menu::create();
    // A menu is as large as the window and would scale about its middle; this one scales about its origin.
    footer_->setContentSize({});
    // Both buttons are placed by their centres about the footer's origin: -300 + 100 = -200 here
    // and 300 - 100 = 200 for the action button, so their outer edges are 600 apart.
    resetButton_ = footer_->add(
        CCMenuItemSpriteWithTapSE::createLocalized("Button/Reset.png", kFooterButtonSize,
                                                   bind(this, &GrimoirePowerupDetailLayer::resetMenu_Tapped)),
        {-300 + kFooterButtonSize.width / 2, 0});
    actionButton_ = footer_->add(
        CCMenuItemSpriteWithTapSE::createLocalized("Button/Action.png", kFooterButtonSize,
                                                   bind(this, &GrimoirePowerupDetailLayer::actionMenu_Tapped)),
        {300 - kFooterButtonSize.width / 2, 0});
    addChild(footer_);
}

void GrimoirePowerupDetailLayer::layOut() {
    // A call made before the level table has arrived finds nothing to place and returns.
    if (!window_ || !grid_) return;
    isWindowLandscape() ? layOutLandscape() : layOutPortrait();
    glow_->setScale(window_->getScale());
    glow_->setPosition(window_->getPosition());
}

// Stacks the parts upwards, with y as the lower edge of the next one.
void GrimoirePowerupDetailLayer::layOutPortrait() {
    // From the bottom, between the tab menu and the header: the footer, the grid with its arrows below it, the
    // description, and the window, which alone shrinks on a short screen.
    const Size screen = winSize();
    const float middle = screen.width / 2;
    const float room = screen.height - kPortraitTop - kPortraitBottom;
    const float fixed = kFooterButtonSize.height + kPortraitGridBlock + kPortraitDescription + 2 * kSpacing;
    // On a screen 960 high the room is 630 and the fixed parts take 442.4, so the window gets
    // 187.6 / 300, about 0.63. At 1136 the quotient is about 1.21 and is held at 1.
    const float scale = std::clamp((room - fixed) / kWindowSize.height, 0.5f, 1.f);
    // Height left over is split evenly below and above the stack: at 1136 that is 63.6 / 2 = 31.8,
    // so y starts at 141.8. When even the scale of 0.5 does not fit, the stack still starts at 110
    // and runs over at the top.
    float y = kPortraitBottom + std::max(0.f, (room - fixed - kWindowSize.height * scale) / 2);

    footer_->setScale(1);
    footer_->setPosition(middle, y + kFooterButtonSize.height / 2);
    // Set again here because the landscape layout moves both buttons further apart.
    resetButton_->setPositionX(-300 + kFooterButtonSize.width / 2);
    actionButton_->setPositionX(300 - kFooterButtonSize.width / 2);
    y += kFooterButtonSize.height + kSpacing;

    // The arrows stand 50 above the grid's origin and its tiles 100 above it.
    grid_->setPosition(0, y - kPortraitArrowDrop);
    grid_->setPortraitLayout();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
    y += kPortraitGridBlock;
    description_->setPosition(middle, y + kPortraitDescription / 2);
    y += kPortraitDescription + kSpacing;

    window_->setScale(scale);
    window_->setPosition(middle, y + kWindowSize.height * scale / 2);
    // At this point y is the window's lower edge. The button hangs directly below it, with its
    // right edge level with that of the grid's 590 points.
    skipMenu_->setPosition(middle + kGridWidth / 2 - kSkipButtonSize.width / 2, y - kSkipButtonSize.height / 2);
}

void GrimoirePowerupDetailLayer::layOutLandscape() {
    // The grid and the footer below; the window above them, beside the headline and below the header.
    const Size screen = winSize();
    const float middle = screen.width / 2;
    float y = kLandscapeBottom;
    footer_->setScale(kLandscapeScale);
    footer_->setPosition(middle, y + kFooterButtonSize.height * kLandscapeScale / 2);
    // Measured in the footer's own units, which its scale of 0.92 then shrinks to about 254 on the
    // screen.
    resetButton_->setPositionX(-276);
    actionButton_->setPositionX(276);
    y += kFooterButtonSize.height * kLandscapeScale + kLandscapeGap;

    // The wrapper keeps its view 120 or 75 points in from its origin, and the tiles 24 more.
    const float viewX = screen.width > 960 ? 120 : 75;
    // Takes the insets back out so that the tiles end up centred. On a screen 1136 wide the origin
    // is 568 - 120 - 295 - 24 = 129, and the tiles begin at 129 + 120 + 24 = 273, which is 295
    // left of the middle.
    grid_->setPosition(middle - viewX - kGridWidth / 2 - 24, y);
    grid_->setLandscapeLayout();
    y += grid_->getThumbListHeight() + kLandscapeGap;

    // Between the headline and the count badge.
    const float top = screen.height - kLandscapeHeaderBar;
    // On a screen 960 wide this leaves 960 - 110 - 415 = 435, which limits the scale to 435 / 600
    // = 0.725. The height between the grid and the header can limit it further.
    const float room = screen.width - kLandscapeBadgeWidth - kLandscapeHeadlineRight;
    const float scale =
        std::clamp(std::min((top - y) / kWindowSize.height, room / kWindowSize.width), 0.5f, kLandscapeScale);
    const Point corner(kLandscapeHeadlineRight, top - kWindowSize.height * scale);
    window_->setScale(scale);
    // Centred in the room across, and hung from the lower edge of the header, so a smaller scale
    // frees space below the window.
    window_->setPosition(corner.x + room / 2, top - kWindowSize.height * scale / 2);

    // Left of the window: the sort button, and the skip button in its place while it is hidden.
    const Point side(kLandscapeSideColumn, corner.y + 40);
    grid_->setSortMenuItemPositionInWorldSpace(side);
    grid_->setPagingPositionInWorldSpace({corner.x - 10, corner.y});
    skipMenu_->setPosition(side + Point(ZQCommonLayer::getSortButtonBestSize().width / 2, 50));
    // Under the page counter, in the column left of the window.
    description_->setPosition(corner.x / 2, corner.y - 14);
}

// Writes the figures of the grimoire it is given, which need not be the base. The skill level
// turns into "Max" once it reaches its limit.
void GrimoirePowerupDetailLayer::setStatus(GrimoireModel* grimoire) {
    const int values[] = {grimoire->getHp(), grimoire->getAttack(), grimoire->getHeal()};
    for (int row = 0; row < 3; ++row) setText(statusFigures_[row], commas(values[row]));
    const bool skillAtMax = grimoire->getSkillLevel() >= grimoire->getSkillMaxLevel();
    setText(statusFigures_[3], skillAtMax ? "Max" : commas(grimoire->getSkillLevel()));
}

// The level is passed apart from the model, so a tile can show a level other than the one the
// model holds; the model supplies the maximum alone.
void GrimoirePowerupDetailLayer::reflectLevelup(GrimoireModel* grimoire, ThumbImageLayer* tile, int level) {
    if (level == grimoire->getMaxLevel()) {
        tile->setFooterLabelText("Lv.MAX", ThumbImageLayer::getMaxLevelColor());
    } else {
        tile->setFooterLabelText(format("Lv.%d", level), color::White);
    }
    tile->setFooterLabelHidden(false);
}

// Chooses between three states of the right column: synthesising, at the maximum level, or the
// experience left to the next level. Synthesising wins over the maximum level. Call it again after
// either flag changes.
void GrimoirePowerupDetailLayer::setLevelupAreaVisible() {
    if (!window_) return;
    const bool showsNext = !synthesising_ && !atMaxLevel_;
    synthesisLabel_->setVisible(synthesising_);
    maxLevelLabel_->setVisible(!synthesising_ && atMaxLevel_);
    for (Node* part : {nextLabel_, expLabel_, static_cast<Node*>(remainingLabel_)}) {
        if (part) part->setVisible(showsNext);
    }
    // The track stays visible during a synthesis even for a base at its maximum level.
    barTrack_->setVisible(!atMaxLevel_ || synthesising_);
}

// ---- Choosing the sacrifices

bool GrimoirePowerupDetailLayer::isSelectable(const GrimoireModel& grimoire) const {
    // Being at the maximum level is not enough to refuse sacrifices; the skill must be at its
    // maximum as well. The base is recognised by its address, so another copy of the same grimoire
    // can be chosen.
    const bool baseIsGrown = atMaxLevel_ && atMaxSkillLevel_;
    return &grimoire != base_.get() && !grimoire.getIsPartyMember() && !grimoire.getIsFavorite() && !baseIsGrown;
}

bool GrimoirePowerupDetailLayer::canGrayout(const ThumbImageLayer& tile) const {
    // A header marks the base or a party member. Those tiles were grayed for a reason of their own
    // and are left alone when the rest is grayed.
    const std::string& header = tile.getHeaderLabelText();
    return (header.empty() || header == " ") && !tile.isGrayout() && !tile.isChecked();
}

bool GrimoirePowerupDetailLayer::canResetGrayout(const ThumbImageLayer& tile) const {
    const std::string& header = tile.getHeaderLabelText();
    // The header is empty on a favourite too, which must stay out of reach.
    return (header.empty() || header == " ") && !tile.isChecked() && tile.isGrayout() &&
           isSelectable(*grid_->getBookModels()[tile.getTag()]);
}

// Works out the marks of the visible tiles from the models and selection_, which makes it fit to
// call after a page change or a changed favourite. The tests run in order of precedence: party
// member, favourite, base, chosen, then the rest.
void GrimoirePowerupDetailLayer::changeGrayout() {
    if (!grid_) return;
    const RefVector<GrimoireModel>& owned = grid_->getBookModels();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (!tile->isVisible()) continue;
        GrimoireModel* grimoire = owned[tile->getTag()];
        const bool isBase = grimoire == base_.get();
        tile->setFavorite(grimoire->getIsFavorite());
        tile->setHeaderLabelText("");
        const auto markBase = [&](const char* key) {
            tile->setHeaderLabelText(CCLocalizedString(key));
            tile->setHeaderLabelColor(ThumbImageLayer::getYellowColor());
        };
        if (grimoire->getIsPartyMember()) {
            // The party test comes before the base test, so a base that is also in the party needs
            // its own header here.
            markBase(isBase ? "WORD_POWERUP" : "WORD_MEMBER");
            tile->setGrayout(true);
        } else if (grimoire->getIsFavorite()) {
            // A chosen grimoire can become a favourite through its detail popup. Tapping its
            // checked tile takes the untick path, which removes it from the selection and from
            // both sums before the tile is grayed.
            if (tile->isChecked()) thumb_Tapped(tile->getTag());
            tile->setGrayout(true);
            if (isBase) markBase("WORD_POWERUP");
        } else if (isBase) {
            tile->setGrayout(true);
            // Compared by address. The selection outlives a page change, so this is where a chosen
            // tile gets its tick back when its page returns.
            markBase("WORD_POWERUP");
        } else if (std::ranges::count(selection_, grimoire, &Ref<GrimoireModel>::get) > 0) {
            tile->setGrayout(false);
            tile->setCheck(true);
            showBonus(*tile);
        } else {
            tile->setCheck(false);
            tile->setBonusLabelText("");
            tile->setGrayout(atMaxLevel_ && atMaxSkillLevel_);
        }
    }
    // Tiles left untouched above would otherwise look available on a newly shown page although the
    // selection is full.
    if (getSelectionCount() >= powerup::kMaxSacrifices) grayoutAllThumbnail();
}

void GrimoirePowerupDetailLayer::grayoutAllThumbnail() {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (tile->isVisible() && canGrayout(*tile)) tile->setGrayout(true);
    }
}

void GrimoirePowerupDetailLayer::resetGrayoutAllThumbnail() {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (tile->isVisible() && canResetGrayout(*tile)) tile->setGrayout(false);
    }
}

void GrimoirePowerupDetailLayer::thumb_Swiped() {
    changeGrayout();
}

void GrimoirePowerupDetailLayer::showBonus(ThumbImageLayer& tile) {
    const GrimoireModel& grimoire = *grid_->getBookModels()[tile.getTag()];
    const bool sameColour = grimoire.getColorAttr() == base_->getColorAttr();
    tile.setBonusLabelText(sameColour ? CCLocalizedString("MESSAGE_POWERUP_SAME_BONUS") : "", bonusScale());
}

// Toggles one grimoire. A tick is refused when the tile is grayed, the grimoire is not selectable
// or the selection is full; unticking has no such conditions.
void GrimoirePowerupDetailLayer::thumb_Tapped(int index) {
    ThumbImageLayer* tile = grid_->getThumbnailOf(index);
    if (!tile || index >= std::ssize(grid_->getBookModels())) return;
    GrimoireModel* grimoire = grid_->getBookModels()[index];
    const int gain = powerup::experienceGain(*base_, *grimoire);
    // The cost depends on the base alone, so each sacrifice adds the same amount: three at 200
    // make 600.
    const int cost = powerup::manaCost(*base_);

    if (!tile->isChecked()) {
        if (tile->isGrayout() || !isSelectable(*grimoire) || getSelectionCount() >= powerup::kMaxSacrifices) return;
        showBonus(*tile);
        gain_ = saturatingAdd(gain_, gain);
        cost_ = saturatingAdd(cost_, cost);
        tile->setCheck(true);
        selection_.emplace_back(grimoire);
        if (getSelectionCount() == powerup::kMaxSacrifices) grayoutAllThumbnail();
    } else {
        // A sum held at the largest int is counted again, as taking the one away cannot give it back.
        gain_ = cost_ = 0;
        // For example, gains of 2,000,000,000 and 300,000,000 are held at 2,147,483,647. Taking
        // 300,000,000 from that would leave 1,847,483,647, while counting again gives the right
        // 2,000,000,000.
        for (const Ref<GrimoireModel>& chosen : selection_) {
            // The grimoire is still in the selection during this loop, as it is erased further
            // down, so it has to be passed over.
            if (chosen.get() == grimoire) continue;
            gain_ = saturatingAdd(gain_, powerup::experienceGain(*base_, *chosen));
            cost_ = saturatingAdd(cost_, cost);
        }
        // Read before the erase below, which lowers the count. The other tiles were grayed only if
        // the selection was full, so only then are they released.
        const bool wasFull = getSelectionCount() == powerup::kMaxSacrifices;
        tile->setCheck(false);
        std::erase(selection_, Ref<GrimoireModel>(grimoire));
        if (wasFull) resetGrayoutAllThumbnail();
        tile->setBonusLabelText("");
    }
    reflectInfoData();
}

void GrimoirePowerupDetailLayer::reflectInfoData() {
    if (!gainLabel_) return;
    gainLabel_->setString(commas(gain_));
    costLabel_->setString(commas(cost_));
    // Both buttons need at least one sacrifice, and both are off during the synthesis, which keeps
    // a second request from being started with them.
    const bool chosen = getSelectionCount() > 0 && !synthesising_;
    resetButton_->setEnabled(chosen);
    actionButton_->setEnabled(chosen);
}

void GrimoirePowerupDetailLayer::resetMenu_Tapped() {
    // The ticks go first because canResetGrayout turns down checked tiles. Choices on other pages
    // go with selection_.clear(), and changeGrayout clears their tiles when those pages are shown.
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (!tile->isChecked()) continue;
        tile->setCheck(false);
        tile->setBonusLabelText("");
    }
    resetGrayoutAllThumbnail();
    cost_ = gain_ = 0;
    selection_.clear();
    reflectInfoData();
}

// The index is ignored, as this tile stands for the base. The favourite handler refreshes the
// grid, since a favourite may not be sacrificed.
void GrimoirePowerupDetailLayer::targetThumb_Tapped(int) {
    MonsterDetailLayer* popup = MonsterDetailLayer::openOverScreen(this);
    if (!popup) return;
    popup->setFavoriteHandler(bind(this, &GrimoirePowerupDetailLayer::changeGrayout));
    popup->showBookDetail(base_.get(), true, true);
}

void GrimoirePowerupDetailLayer::thumb_longPressed(int index) {
    MonsterDetailLayer* popup = MonsterDetailLayer::openOverScreen(this);
    if (!popup) return;
    popup->setFavoriteHandler(bind(this, &GrimoirePowerupDetailLayer::changeGrayout));
    popup->showBookDetail(grid_->getBookModels()[index].get(), true, true);
}

// ---- Asking the server

void GrimoirePowerupDetailLayer::actionMenu_Tapped() {
    // Kept before the mana is checked: the lesson sends it after its warning all the same.
    sacrifices_ = powerup::sacrificeString(grid_->getBookModels(), selection_);
    // A cost equal to the mana passes: 600 of 600 is accepted, 601 is not.
    if (cost_ > userModel->getMana()) return showInvalidDialog("MESSAGE_SHORTAGE_MANA");
    const auto any = [&](bool (*test)(const GrimoireModel&)) {
        return std::ranges::any_of(selection_, [&](const auto& grimoire) { return test(*grimoire); });
    };
    // At most one question is asked. A selection with both a rare grimoire and an evolution
    // material gets the one about the rare.
    const char* question = any(powerup::isRare)                ? "MESSAGE_CONTAINTS_RARE"
                           : any(powerup::isEvolutionMaterial) ? "MESSAGE_CONTAINTS_EVOL_SACRIFICE"
                                                               : nullptr;
    if (!question) return serverAccessForPowerup(sacrifices_);
    showModalYesNo(CCLocalizedString(question), bind(this, [this] { confirmDialog_ButtonTapped(DialogButton::Yes); }),
                   bind(this, [this] { confirmDialog_ButtonTapped(DialogButton::No); }));
}

// Any answer but yes sends nothing and leaves the selection as it is.
void GrimoirePowerupDetailLayer::confirmDialog_ButtonTapped(int button) {
    if (button == DialogButton::Yes) serverAccessForPowerup(sacrifices_);
}

void GrimoirePowerupDetailLayer::serverAccessForPowerup(const std::string& sacrifices) {
    NetworkManager::sendBehindOverlay("grimoire/powerup_execute/",
                                      {{"user_id", userModel->getGameUserId()},
                                       {"base", std::to_string(base_->getSeqNo())},
                                       {"sacrifice", sacrifices},
                                       {"tutorial_flg", "0"}},
                                      bind(this, &GrimoirePowerupDetailLayer::successPowerupConnection),
                                      bind(this, &GrimoirePowerupDetailLayer::failPowerupConnection));
}

void GrimoirePowerupDetailLayer::successPowerupConnection(TransferDataModel* reply) {
    if (reply->getHeader() != ResultCode::Success) return showInvalidDialog(reply->getHeader());
    // A success that says nothing of the base cannot be mirrored: nothing is applied.
    const Dictionary* result = nullptr;
    // The reply is searched for the entry with the base's sequence number. The pointer leads into
    // the reply, so what is needed from it is taken before this method returns.
    for (const Value& entry : reply->getValues()) {
        if (entry.asDictionary().getInt("SEQ") == base_->getSeqNo()) result = &entry.asDictionary();
    }
    if (!result || !result->has("lv")) return showInvalidDialog(ResultCode::ServerError);

    result_ = LevelupModel::createWithDictionary(*result);
    // Recorded before the animation starts, so that onExit can settle it if the screen is closed
    // early. The mana itself is untouched here.
    unpaidMana_ = cost_;
    storePowerup(*result);
    beforePowerup();
    startPowerup();
}

void GrimoirePowerupDetailLayer::failPowerupConnection() {
    // Unlike a failure while opening, this does not close the screen: the message's button sends
    // the same kept sacrifice string again.
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                     bind(this, [this] { serverAccessForPowerup(sacrifices_); }));
}

void GrimoirePowerupDetailLayer::storePowerup(const Dictionary& result) {
    // The base's new figures and the sacrifices, taken now: the step runs behind the rendering thread.
    const StoredFigures figures{result.getInt("SEQ"),         result.getInt("attack"),
                                result.getInt("lv"),          result.getInt("heal"),
                                result.getInt("hp"),          result.getInt("need_exp"),
                                result.getInt("experience"),  result.getInt("gain_experience"),
                                result.getInt("skill_level"), result.getFloat("coefficient")};
    std::vector<int> sacrifices;
    for (const GrimoireModel* grimoire : selection_) sacrifices.push_back(grimoire->getSeqNo());
    // Both steps capture plain values and not the layer, so they can still run after the screen
    // has closed. The two functions called must stay static for that.
    AbstractDao::writeBehind(
        [figures, sacrifices] {
            // The sacrifices are deleted only after the base's update has succeeded; if it fails,
            // the second call is skipped.
            return updateGrimoireDataToLocalDB(figures) && deleteGrimoiresDataToLocalDB(sacrifices);
        },
        [](bool stored) {
            if (stored) return;
            NetworkManager::sendError("GrimoirePowerupDetailLayer::successPowerupConnection", ResultCode::Fatal,
                                      "The powerup could not be stored.");
        });
}

bool GrimoirePowerupDetailLayer::updateGrimoireDataToLocalDB(const StoredFigures& figures) {
    DaoHolderGrimoires* owned = DaoHolderGrimoires::create();
    return owned && owned->transaction([&] {
        // Stops at the first row that cannot be replaced and hands false to the transaction. If no
        // row has this sequence number, the test over an empty range is true and the update counts
        // as done.
        return std::ranges::all_of(owned->getHolderGrimoires({}, figures.seq), [&](DtoHolderGrimoires* row) {
            row->attack = figures.attack;
            row->coefficient = figures.coefficient;
            row->level = figures.level;
            row->heal = figures.heal;
            row->hp = figures.hp;
            row->need_exp = figures.needExp;
            row->experience = figures.experience;
            row->gain_experience = figures.gainedExperience;
            row->skill_level = figures.skillLevel;
            return owned->replaceHolderGrimoire(row);
        });
    });
}

// Like the update, it stops at the first failure, and an empty list counts as success.
bool GrimoirePowerupDetailLayer::deleteGrimoiresDataToLocalDB(const std::vector<int>& sacrifices) {
    DaoHolderGrimoires* owned = DaoHolderGrimoires::create();
    return owned && owned->transaction([&] {
        return std::ranges::all_of(sacrifices, [&](int seq) { return owned->deleteHolderGrimoire(seq); });
    });
}

void GrimoirePowerupDetailLayer::showInvalidDialog(const std::string& key) {
    showModalMessage(CCLocalizedString(key), bind(this, &GrimoirePowerupDetailLayer::invalidDialog_ButtonTapped));
}

void GrimoirePowerupDetailLayer::showInvalidDialog(int code) {
    showModalError(code, bind(this, &GrimoirePowerupDetailLayer::invalidDialog_ButtonTapped));
}

// ---- Leaving

void GrimoirePowerupDetailLayer::keyBackClicked() {
    // The back key obeys the same lock as the button: while the back button is disabled, the key
    // does nothing either.
    if (ignoresBackKey() || (backButton && !backButton->isEnabled())) return;
    closeToList();
}

void GrimoirePowerupDetailLayer::closeToList() {
    // Keeps the layer alive through closeScreen, since list_ is still read afterwards.
    const Ref<GrimoirePowerupDetailLayer> keep = this;
    // Taken before the screen closes. Without a grid the level table did not arrive, and the list
    // is still in owned_.
    RefVector<GrimoireModel> owned = grid_ ? grid_->getBookModels() : owned_;
    closeScreen();
    if (GrimoirePowerupLayer* list = list_) list->showList(std::move(owned));
}

void GrimoirePowerupDetailLayer::onExit() {
    // Closed in the middle of the animation: the server has taken the mana all the same.
    payMana();
    ZQCommonLayer::onExit();
}

// Can be called more than once: the exchange sets the debt to 0 as it is taken. With 1000 mana and
// a debt of 600 the first call leaves 400, and the next returns at once.
void GrimoirePowerupDetailLayer::payMana() {
    if (!unpaidMana_) return;
    userModel->setMana(saturatingSubtract(userModel->getMana(), std::exchange(unpaidMana_, 0)));
}
