/*
 * Lists the player's materials in a paged grid and sells pieces of a tapped one. The shop reads
 * the local table into items_, hands the records to a fresh grid and opens a dialog on its own
 * parent for the tapped tile. The dialog sends the chosen number to the server and, on success,
 * takes the pieces from the local table, credits the mana and posts kReloadNotice. The shop
 * observes that notice and rebuilds its list from the table, so the table has to be changed before
 * the notice goes out.
 */
#include "game/collection/sale/MaterialSellShop.h"

#include "engine/core/Saturating.h"
#include "game/collection/grids/MaterialPagingLayer.h"
#include "game/collection/grids/Tiles.h"
#include "game/collection/sale/UnstoredSale.h"
#include "game/collection/swords/OwnedSwords.h"
#include "game/collection/swords/SwordSellDialog.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/village/VillageLayer.h"
#include "game/ui/buttons/Button.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 20;
constexpr int kMostMaterials = 999;
constexpr int kDialogZ = 9000;
constexpr int kEmptyNoticeZ = 10;
constexpr Size kEmptyFrameSize{560, 430};
/// What the header, the title row and the description below it take of a landscape window's height.
constexpr float kLandscapeTop = 170;

constexpr int kFramePriority = -129;
// In touch dispatch as cocos2d does it, the lower number is asked first, so the slider and menus
// get a touch before the frame behind them.
constexpr int kControlPriority = -130;
constexpr Size kYesSize{200, 62};
constexpr Size kStepSize{120, 45};
constexpr float kStepGap = 8;

}  // namespace

// ---- The shop

void MaterialSellShop::initialize() {
    showCount = true;
    setHeadline("HlItems.png");
    addMenuBackground();
    description_ =
        add(LabelFactory::create(CCLocalizedString("MESSAGE_DESCRIPTION_TAP_MATERIAL_SELL_TARGET"), 27, {640, 30}), {});
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    showList();
    // MaterialSellDialog::recvSell posts this one, so the dialog needs no pointer to the shop. The
    // observers come after showList, when there is already a grid to replace.
    notifications().addObserver(kReloadNotice, bind(this, &MaterialSellShop::reflashList));
    notifications().addObserver(VillageLayer::kUpdateStart, bind(this, &MaterialSellShop::unsetScroll));
    notifications().addObserver(VillageLayer::kUpdateEnd, bind(this, &MaterialSellShop::reflashList));
}

// Loads first and decides on the notice afterwards, because the notice depends on what
// setMaterialList left in items_. The pointer is cleared as the old notice is removed, so that
// layOut, which tests it, does not move a node that is gone.
void MaterialSellShop::showList() {
    setMaterialList();
    if (emptyNotice_) std::exchange(emptyNotice_, nullptr)->removeFromParent();
    if (!items_.empty()) return;

    emptyNotice_ = add(Node::create(), winCenter(), kEmptyNoticeZ);
    emptyNotice_->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kEmptyFrameSize), {});
    LabelFactory* notice = LabelFactory::create(CCLocalizedString("MESSAGE_MATERIAL_NONE"), 27, kEmptyFrameSize,
                                                TextAlign::Center, VerticalAlign::Center);
    // The outline is made from the finished label and added before it, so that the text is drawn
    // on top.
    emptyNotice_->add(NodeUtil::createStroke(notice, 3, color::Black), {});
    emptyNotice_->add(notice, {});
}

// A table that cannot be opened leaves items_ empty, just as holding nothing does, and showList
// then puts up the empty notice. The two hooks, setTutorialLayer and changeGrayOut, run once the
// new grid is filled, so an override can work on its tiles.
void MaterialSellShop::setMaterialList() {
    LoadingLayer::showLoadingLayer();
    items_.clear();
    if (DaoHolderMaterials* table = DaoHolderMaterials::create()) {
        for (const DtoHolderMaterials* row : table->getHolderMaterials()) items_.push_back(row->convMaterialModel());
    }
    setScroll();
    setCount(static_cast<int>(items_.size()), kMostMaterials);
    setTutorialLayer();
    changeGrayOut();
    LoadingLayer::hideLoadingLayer();
}

// Replaces the grid instead of refilling it. The tap target belongs to one grid and has to be set
// again on each new one, which also starts from its first thumbnail.
void MaterialSellShop::setScroll() {
    if (grid_) grid_->removeFromParent();
    grid_ = add(MaterialPagingLayer::create(kTilesPerPage, true), {});
    grid_->setTarget(bind(this, &MaterialSellShop::thumb_Tapped), {});
    grid_->setBookModels(items_);
    grid_->showThumbnail(0);
}

void MaterialSellShop::reflashList() {
    showList();
    // The grid, and the notice if there is one, are new nodes that have not been laid out yet.
    initPosition();
    // Answers the show in unsetScroll, which leaves the loading layer up until the update has
    // ended. The pair inside setMaterialList covers only the loading itself.
    LoadingLayer::hideLoadingLayer();
}

// Empties the list when the village starts an update, so that no material can be tapped while its
// count may be changing. It goes through setScroll and not showList, so the empty list gets no
// notice about having no materials.
void MaterialSellShop::unsetScroll() {
    LoadingLayer::showLoadingLayer();
    items_.clear();
    setScroll();
    setCount(0, kMostMaterials);
}

void MaterialSellShop::thumb_Tapped(int index) {
    // The index is looked up in the grid's own records, not in items_, since the grid has a sort
    // menu and may hold them in another order.
    const RefVector<ItemModel>& records = grid_->getBookModels();
    ThumbImageLayer* tile = grid_->getThumbnailOf(index);
    if (!tile || tile->isGrayout() || index < 0 || index >= static_cast<int>(records.size())) return;
    ItemModel* item = records[index];
    // The record's class picks the dialog. setMaterialList loads only materials, so the sword
    // branch serves a grid that has been given other records.
    if (auto* material = dynamic_cast<MaterialModel*>(item)) return showMaterialSellDialog(tile, material);
    if (auto* sword = dynamic_cast<SwordModel*>(item)) showSwordSellDialog(tile, sword);
}

// The dialog becomes a sibling of the shop, far above it in z order. A shop that is in no parent
// has nowhere to put it and ignores the tap.
void MaterialSellShop::showMaterialSellDialog(ThumbImageLayer*, MaterialModel* material) {
    if (getParent()) getParent()->addChild(MaterialSellDialog::create(material), kDialogZ);
}

void MaterialSellShop::showSwordSellDialog(ThumbImageLayer*, SwordModel* sword) {
    if (!getParent()) return;
    SwordSellDialog* sale = SwordSellDialog::create(sword);
    sale->setSellCallback(bind(this, &MaterialSellShop::swordSold));
    getParent()->addChild(sale, kDialogZ);
}

// The sale already stands when this runs, so the mana is credited whether or not the row can be
// deleted. The list is reloaded after the deletion, since it is read from the same table, and a
// failed deletion is reported last.
void MaterialSellShop::swordSold(Node* dialog) {
    const SwordModel* sword = static_cast<SwordSellDialog*>(dialog)->getSword();
    userModel->setMana(saturatingAdd(userModel->getMana(), sword->price));
    const bool stored = OwnedSwords::deleteSword(sword->seq);
    reflashList();
    if (!stored) showUnstoredSale(this, "MaterialSellShop::swordSold", format("sword %d", sword->seq));
}

// Places what both orientations share. emptyDrop is how far the notice sits below the centre of
// the window: 0 in portrait, 100 in landscape.
void MaterialSellShop::layOut(Point description, float emptyDrop) {
    description_->setPosition(description);
    if (emptyNotice_) emptyNotice_->setPosition(winCenter() - Point(0, emptyDrop));
}

void MaterialSellShop::setPortraitLayout() {
    const Size window = winSize();
    // Below the title row, which the description would otherwise touch.
    layOut({winCenter().x, window.height - 255}, 0);
    grid_->setSortMenuSize(getSortButtonBestSize());
    constexpr float kGapAboveTiles = 6;
    grid_->centreUnderTitle(getSortButtonBestPotisionToWorld(),
                            description_->getWorldBoundingBox().minY() - kGapAboveTiles);
}

void MaterialSellShop::setLandscapeLayout() {
    const Size window = winSize();
    layOut({winCenter().x + 60, window.height - 155}, 100);
    // Below the description, which would otherwise touch the first row of tiles.
    const float top = window.height - kLandscapeTop;
    // Centres the grid across the window and within the height left under the title and
    // description. In a window 640 high, top is 470, and a grid 400 high starts at (470 - 400) / 2
    // = 35. A grid higher than 470 would give a negative start, so it is held at 0.
    grid_->setPosition((window.width - grid_->getPagingWidth()) / 2, std::max(0.f, top - grid_->getPagingHeight()) / 2);
    grid_->setLandscapeLayout();
    grid_->setPrevMenuItemPositionInWorldSpace({70, window.height - 215});
    grid_->setNextMenuItemPositionInWorldSpace({window.width - 70, window.height - 215});
    grid_->setSortMenuSize(getSortButtonBestSize());
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
    // Where the other lists have it, at the right of the title row, which the description leaves free.
    grid_->putCounterAtTurnedTitle();
}

void MaterialSellShop::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}

// ---- The dialog

bool MaterialSellDialog::init(MaterialModel* material) {
    if (!material) return false;
    material_ = material;
    // A negative price counts as 0, since the cast to unsigned would turn it into a huge one.
    unitPrice_ = static_cast<unsigned long>(std::max(material->price, 0));
    initEmpty(kFrameSize, kDimColor, kFramePriority);

    Node* frame = contentLayer->add(Node::create(), {});
    frame->setContentSize(kFrameSize);
    frame->setAnchorPoint(anchor::Center);
    pin(frame, fromCenter());
    frame->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kFrameSize), kFrameSize.center());

    ThumbImageLayer* tile = frame->add(tiles::create(static_cast<const ItemModel&>(*material)), {50, 290});
    tile->setTouchEnabled(false);

    const float width = kFrameSize.width;
    const auto addText = [frame](const std::string& text, Size box, TextAlign align, Point anchorPoint, Point place) {
        LabelTTF* label = LabelFactory::create(text, 27, box, align, VerticalAlign::Top);
        label->setAnchorPoint(anchorPoint);
        return frame->add(label, place);
    };
    addText(CCLocalizedString("MESSAGE_SELL_CONFIRM"), {width, 100}, TextAlign::Center, anchor::Center,
            {width / 2, 400});
    addText(material->name, {250, 30}, TextAlign::Left, anchor::TopLeft, {180, 380});
    // Captions start at x and figures end at 450, so the digits line up on the right whatever
    // their number. The figure's label is returned because the count and the total are rewritten
    // later.
    const auto addRow = [&](const char* key, float x, float y, const std::string& figure) {
        addText(CCLocalizedString(key), {}, TextAlign::Left, anchor::TopLeft, {x, y});
        return addText(figure, {}, TextAlign::Right, anchor::TopRight, {450, y});
    };
    addRow("MESSAGE_ALL_ITEMS", 180, 350, format("%8u", static_cast<unsigned>(material->count)));
    addRow("MESSAGE_SELL_VALUE", 180, 320, format("%8lu", unitPrice_));
    countLabel_ = addRow("MESSAGE_SELL_ITEMS", 100, 270, "");
    totalLabel_ = addRow("MESSAGE_SELL_TOTAL", 100, 180, "");

    slider_ =
        Slider::create("extensions/sliderTrack.png", "extensions/sliderProgress.png", "extensions/sliderThumb.png");
    // Without a slider the dialog still works, but sells exactly one piece: chosenCount then
    // answers 1 and step does nothing.
    if (slider_) {
        // The upper end is at least 1, so the range is not turned round for a count of 0.
        slider_->setRange(1, std::max<float>(1, material->count));
        slider_->setValue(1);
        slider_->setScale(0.95f);
        slider_->setTouchPriority(kControlPriority);
        slider_->setValueChangedCallback(bind(this, &MaterialSellDialog::sliderChenged));
        frame->add(slider_, {width / 2, 210});
    }

    std::vector<MenuItem*> steps;
    const std::pair<const char*, void (MaterialSellDialog::*)()> stepButtons[] = {
        {"-10", &MaterialSellDialog::onDown10Count},
        {"-1", &MaterialSellDialog::onDownCount},
        {"+1", &MaterialSellDialog::onUpCount},
        {"+10", &MaterialSellDialog::onUp10Count},
    };
    // Four buttons of 120 and three gaps of 8 make 504. With steps.size() as the index of the
    // button being placed, the centres fall at -192, -64, 64 and 192 around the menu's position.
    const float rowWidth = 4 * kStepSize.width + 3 * kStepGap;
    for (const auto& [caption, member] : stepButtons) {
        MenuItem* button = CCMenuItemSpriteWithTapSE::create(
            Scale9Sprite::create("stateless/Base/ButtonBaseActive.png"),
            Scale9Sprite::create("stateless/Base/ButtonBaseSelected.png"), bind(this, member));
        button->setContentSize(kStepSize);
        for (Node* image : {static_cast<MenuItemSprite*>(button)->getNormalImage(),
                            static_cast<MenuItemSprite*>(button)->getSelectedImage()}) {
            if (image) image->setContentSize(kStepSize);
        }
        button->add(LabelFactory::create(caption, 40, kStepSize, TextAlign::Center, VerticalAlign::Center),
                    kStepSize.center());
        button->setPosition(
            (kStepSize.width + kStepGap) * static_cast<float>(steps.size()) - rowWidth / 2 + kStepSize.width / 2, 0);
        steps.push_back(button);
    }
    stepMenu_ = frame->add(Menu::createWithArray(steps), {width / 2, 115});
    stepMenu_->setTouchPriority(kControlPriority);

    yesMenu_ = frame->add(Menu::create(CCMenuItemSpriteWithTapSE::createLocalized(
                              "Button/Yes.png", kYesSize, bind(this, &MaterialSellDialog::onSell))),
                          {width / 2, 60});
    yesMenu_->setTouchPriority(kControlPriority);

    Sprite* closeImage = Sprite::create("stateless/Map/CloseNoticeButton.png");
    auto* close = CCMenuItemSpriteWithTapSE::create(closeImage, Sprite::create("stateless/Map/CloseNoticeButton.png"),
                                                    bind(this, &MaterialSellDialog::onClose));
    closeMenu_ = frame->add(Menu::create(close), kFrameSize.at(1, 1));
    closeMenu_->setTouchPriority(kControlPriority);

    // The value was set before the callback, and both figures were created empty, so they are
    // filled in here. The argument is not used, so a null slider does no harm.
    sliderChenged(slider_);
    return true;
}

// The slider moves through fractions and the cast drops them: 3.7 means 3 pieces. The labels, the
// request and the booking all read the number here, so they round alike.
unsigned MaterialSellDialog::chosenCount() const {
    return slider_ ? static_cast<unsigned>(slider_->getValue()) : 1;
}

void MaterialSellDialog::sliderChenged(Slider*) {
    const unsigned long pieces = chosenCount();
    countLabel_->setString(format("%8lu", pieces));
    totalLabel_->setString(format("%8lu", pieces * unitPrice_));
}

void MaterialSellDialog::step(int pieces) {
    if (!slider_) return;
    const int held = material_->count;
    const int value = static_cast<int>(chosenCount()) + pieces;
    // Going up stops at the number held, going down stops at 1. With 7 held and 5 chosen, +10
    // gives 15 and is cut to 7, while -10 gives -5 and becomes 1.
    slider_->setValue(static_cast<float>(pieces > 0 ? std::min(held, value) : (value > 0 ? value : 1)));
}

void MaterialSellDialog::setAllButtonEnable(bool enabled) {
    for (Menu* menu : {yesMenu_, closeMenu_}) menu->setEnabled(enabled);
    if (slider_) slider_->setEnabled(enabled);
}

void MaterialSellDialog::onSell() {
    // Keeps a second tap on Yes from sending the sale again. recvSell enables the controls once
    // the reply is in.
    setAllButtonEnable(false);
    sendSell();
}

void MaterialSellDialog::sendSell() {
    // The server gets a map from material id to pieces, both as strings: 3 pieces of material 12
    // go out as "12": "3".
    Dictionary pieces{{std::to_string(material_->itemId), std::to_string(chosenCount())}};
    SendRecvManager::request(getParent() ? getParent() : this, "material/reduction/", {{"materials", pieces}},
                             bind(this, &MaterialSellDialog::recvSell));
}

void MaterialSellDialog::recvSell(long code, TransferDataModel*) {
    setAllButtonEnable(true);
    // A refused sale changes nothing locally, and the dialog stays open for another try.
    if (code != ResultCode::Success) return;
    // Holds the dialog until the end of the method, since the handler or removeFromParent may drop
    // the last other reference to it.
    const Ref<MaterialSellDialog> self = this;
    sold_(this);

    const unsigned pieces = chosenCount();
    DaoHolderMaterials* table = DaoHolderMaterials::create();
    auto rows = table ? table->getHolderMaterials(material_->itemId) : DaoHolderMaterials::List();
    // No table and no row for the material both count as not stored. The sale goes on regardless,
    // because the server has already taken it.
    bool stored = !rows.empty();
    if (stored) {
        DtoHolderMaterials* row = rows.front();
        row->count -= static_cast<int>(pieces);
        const int materialId = row->material_id;
        stored = table->transaction([&] {
            // Selling 5 of 12 writes the row back with 7. Selling all 12 leaves 0, and the row is
            // deleted, so that the list shows no material with nothing left.
            return row->count < 1 ? table->deleteHolderMaterial(materialId) : table->replaceHolderMaterial(row);
        });
    }
    UserModel* user = UserModel::getInstance();
    // Limits the worth before the cast to int: 3 pieces at 1000000000 make 3000000000, which is
    // cut to 2147483647 and would otherwise not fit.
    const unsigned long worth = std::min<unsigned long>(pieces * unitPrice_, std::numeric_limits<int>::max());
    user->setMana(saturatingAdd(user->getMana(), static_cast<int>(worth)));
    notifications().post(MaterialSellShop::kReloadNotice);
    if (!stored) {
        // Comes before removeFromParent, because the error dialog goes on the parent, and
        // getParent has none to give afterwards.
        showUnstoredSale(getParent(), "MaterialSellDialog::recvSell",
                         table ? format("material %d: %s", material_->itemId, table->getLastErrMsg()) : "no table");
    }
    removeFromParent();
}

// Both the close button and the back key end here. As in recvSell, the reference keeps the dialog
// alive through the handler and its own removal.
void MaterialSellDialog::onClose() {
    setAllButtonEnable(false);
    const Ref<MaterialSellDialog> self = this;
    cancelled_(this);
    removeFromParent();
}
