/*
 * Turns the server's entries for the gacha tab into cells and carries a tap on one of their
 * buttons through to a draw. CreateCell folds an entry into a key and picks a class by it; that
 * class's init reads the entry, makes the child nodes and sets the cell size, and a false from
 * init becomes a null cell. Positions are set apart from this, in onSettingNodeLayout, which must
 * run again in onEnter because the size and children are still incomplete when the title is first
 * set. A tap keeps the button's model in chosen_, a dialog asks, and Yes hands that model's ids,
 * price and count to the logic.
 */
#include "game/shop/gacha/GachaCells.h"

#include "game/data/files/ImageStore.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/shop/gacha/FriendGachaCells.h"
#include "game/shop/gacha/GachaDescriptionLayout.h"
#include "game/shop/gacha/GachaSystemLogic.h"
#include "game/shop/gacha/ProfileAnimationNode.h"
#include "game/ui/buttons/CCMenuEx.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/dialogs/Modal.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

// Depths among a cell's own children: the frame lies lowest and the button menu on top. Equal
// values do not compete, as the description and line-up belong to premium cells while the picture
// and its frame belong to the daily one.
enum Depth {
    kFrameZ = 10,
    kDescriptionZ = 20,
    kPictureZ = 20,
    kLineUpZ = 30,
    kPictureFrameZ = 30,
    kTitleZ = 100,
    kStampZ = 100,
    kButtonMenuZ = 120
};

constexpr float kCellWidth = 580;
// The cell is 50 higher than its frame (470 against 420), which leaves room for the title to stand
// out over the frame's upper edge. A description panel adds its height to both, so the 50 stays.
constexpr float kPremiumFrameHeight = 420, kPremiumHeight = 470, kLineUpAbove = 110, kDescriptionGap = 10;
constexpr float kDailyHeight = 269, kDailyTitleBottom = 199;
constexpr Point kDailyPicture{20, 44}, kDailyButton{345, 4};
constexpr Size kArmSize{600, 626};
constexpr float kArmLineUpBelowTop = 60;
constexpr float kPressedScale = 1.05f;
constexpr float kPriceRightInset = 30, kPriceAbove = 20, kPriceWidth = 100;
// The inset moves the two buttons of a premium cell towards the middle; a single button ignores
// it.
constexpr float kButtonAbove = 20, kButtonInset = 16;
// A depth among the map scene's children, not among those of the cell.
constexpr int kConfirmZ = 99999;
constexpr char kDrawCountFont[] = "Font/FNT_FriendGachaNumber.fnt";

/// A key that is there with null counts as missing.
bool hasAll(const Dictionary& entry, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return !entry[key].isNull(); });
}

/// The frame of a premium cell's colour; "frame_color" 1 is blue.
FrameType premiumFrame(int colour) {
    // A colour outside 1 to 5, or one that reads as 0, gets the plain frame instead of failing the
    // cell.
    switch (colour) {
        case 1: return FrameType::CellBlue;
        case 2: return FrameType::CellRed;
        case 3: return FrameType::CellGreen;
        case 4: return FrameType::CellYellow;
        case 5: return FrameType::CellPurple;
        default: return FrameType::CellNormal;
    }
}

// The sword cell's counterpart of premiumFrame. It takes the same numbers, but 4 gives white and 5
// black here, so the two tables cannot be merged.
const char* armFrame(int colour) {
    switch (colour) {
        case 1: return "dummy/premium_frame_blue.png";
        case 2: return "dummy/premium_frame_red.png";
        case 3: return "dummy/premium_frame_green.png";
        case 4: return "dummy/premium_frame_white.png";
        case 5: return "dummy/premium_frame_black.png";
        default: return "dummy/premium_frame.png";
    }
}

/// The picture that the server names, or null when it names none.
Sprite* layoutPicture(const std::string& name) {
    // The empty name is caught here because gachaPicturePath would turn it into the placeholder. A
    // name that is given but not plain still yields the placeholder's sprite.
    return name.empty() ? nullptr : Sprite::create(gachaPicturePath(name));
}

// Shared body of the create methods. The cell goes to the autorelease pool before init runs, so
// one whose init fails is released with the pool and the caller just gets null.
template <class Cell>
Cell* build(const Dictionary& entry, GachaSystemLogic* logic) {
    auto* cell = autoreleased(new Cell());
    return cell->init(entry, logic) ? cell : nullptr;
}

}  // namespace

// The name becomes part of a path, so anything that could point to another directory is turned
// into an empty string: "a.png" passes, while "../a.png", "x/a.png" and ".." do not.
std::string plainPictureName(const std::string& name) {
    const bool plain = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
    return plain ? name : std::string();
}

std::string gachaPicturePath(const std::string& name) {
    // The store refuses an empty name and answers its placeholder.
    return ImageStore::getGachaLayoutImage(plainPictureName(name));
}

// ---- Buttons

bool GachaButtonDataProtocol::analysisButtonDictionary(const Dictionary& entry) {
    // Checked before the model is made, so a rejected entry leaves buttons_ as it was. The order
    // of successful calls is the index that getButtonModelOfIndex takes.
    if (!hasAll(entry, {"use_item", "config_id", "config_sub_id", "draw_cost", "draw_count", "btn_img"})) return false;
    GachaButtonModel* model = GachaButtonModel::create();
    model->useItem = GachaWords::useItem(entry["use_item"].asString());
    model->configId = entry["config_id"].asString();
    model->configSubId = entry["config_sub_id"].asInt();
    model->drawCost = entry["draw_cost"].asInt();
    model->drawCount = entry["draw_count"].asInt();
    model->buttonImagePath = gachaPicturePath(entry["btn_img"].asString());
    // Has to follow the reading of both fields, since the price overrules the currency sent: an
    // entry with crystals and "draw_cost" 0 becomes Free, and its dialog then names no price.
    if (model->drawCost == 0) model->useItem = GachaUseItem::Free;
    buttons_.push_back(model);
    return true;
}

// Null outside the range, which callers use as their test: with one button read, index 0 gives it
// and index 1 gives null. std::ssize is signed, so the comparison with an int index is sound for
// negative values too.
GachaButtonModel* GachaButtonDataProtocol::getButtonModelOfIndex(int index) const {
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index].get() : nullptr;
}

Sprite* GachaButtonDataProtocol::createNumberSprite(long count) {
    LabelBMFont* label = LabelBMFont::create(format("%ld回", count), getLocaleImagePath(kDrawCountFont));
    // The label hangs in a plain sprite that takes over its size, so callers can place the result
    // like a picture. When the font gives no label, the sprite comes back empty rather than null.
    Sprite* sprite = Sprite::create();
    if (label) {
        sprite->setContentSize(label->getContentSize());
        sprite->addChild(label);
        label->setPosition(label->getContentSize().center());
    }
    return sprite;
}

Sprite* GachaButtonDataProtocol::createUseItemSprite(GachaUseItem item) {
    const char* picture = item == GachaUseItem::Mana          ? "stateless/Shop/ThumbnailMana.png"
                          : item == GachaUseItem::Crystal     ? "stateless/Shop/ThumbnailChocolate.png"
                          : item == GachaUseItem::FriendPoint ? "stateless/Shop/ThumbnailTiket.png"
                                                              : nullptr;
    Sprite* sprite = picture ? Sprite::create(picture) : nullptr;
    // Currencies without a picture leave the sprite null, as does a picture that fails to load, so
    // callers must test the result.
    if (sprite) sprite->setScale(0.5f);
    return sprite;
}

// ---- The base cell

bool GachaBaseCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    if (!Layer::init() || !logic) return false;
    logic_ = logic;
    // Layers ignore their anchor point by default; with that off, the cell is placed by its anchor
    // like any other node.
    setIgnoreAnchorPointForPosition(false);
    // Made empty before the entry is read, because analysisCellDictionnary calls setTitleImage,
    // which uses title_ without a test.
    title_ = Sprite::create();
    addChild(title_, kTitleZ);
    return analysisCellDictionnary(entry);
}

bool GachaBaseCell::analysisCellDictionnary(const Dictionary& entry) {
    // These five keys are required. "view_id", "comment", "start_date" and "end_date" are read
    // without a check, and an empty comment later means a premium cell without a description
    // panel.
    if (!hasAll(entry, {"priority", "title_img", "tab", "gacha_type", "frame_color"})) return false;
    priority_ = entry["priority"].asInt();
    viewId_ = entry["view_id"].asString();
    setTitleImage(gachaPicturePath(entry["title_img"].asString()));
    comment_ = entry["comment"].asString();
    startDate_ = entry["start_date"].asString();
    endDate_ = entry["end_date"].asString();
    // Only swords change the tab; any other word leaves the member's default, grimoires.
    if (GachaWords::tab(entry["tab"].asString()) == GachaType::Swords) tab_ = GachaType::Swords;
    grade_ = GachaWords::grade(entry["gacha_type"].asString());
    frameColor_ = entry["frame_color"].asInt();
    return true;
}

// Keeps the size for the layout methods and gives it to the node. It moves no children: they
// follow at the next onSettingNodeLayout, at the latest in onEnter.
void GachaBaseCell::setCellSize(Size size) {
    cellSize_ = size;
    setContentSize(size);
}

void GachaBaseCell::setTitleImage(const std::string& path) {
    // If the picture cannot be loaded, the title keeps what it had. The texture rectangle is set
    // as well, because the title's content size follows from it and the subclasses widen the cell
    // by that size.
    if (Texture* texture = textureCache().addImage(path)) {
        title_->setTexture(texture);
        title_->setTextureRect(texture->getBounds());
    }
    // Virtual, so during init this already reaches the subclass's override, at a time when its
    // child pointers are still null and cellSize_ is not set. That is why the overrides test their
    // pointers.
    onSettingNodeLayout();
}

void GachaBaseCell::onSettingNodeLayout() {
    title_->setAnchorPoint(anchor::Top);
    title_->setPosition({cellSize_.width / 2, cellSize_.height});
}

// The layout that counts: by now init has set the size and added the children.
void GachaBaseCell::onEnter() {
    Layer::onEnter();
    onSettingNodeLayout();
}

// The dialog is a child of the map scene, so it does not go away with the cell by itself. dialog_
// is weak and reads as null if the dialog has already gone.
void GachaBaseCell::onExit() {
    // A confirmation that outlives its cell could draw for nothing that shows.
    if (DialogLayer* dialog = dialog_) dialog->removeFromParent();
    Layer::onExit();
}

// The menu lies in a scrolled cell, so parts of a button can be outside the view's window and
// still receive touches. The point where the touch began is compared with that window in world
// coordinates. Without a scroll view above the cell, or when the item's parent is no CCMenuEx,
// there is nothing to compare and the tap counts.
bool GachaBaseCell::touchBeganInView(Node* item) const {
    const auto* view = findAncestor<ScrollView>();
    const auto* menu = item ? dynamic_cast<CCMenuEx*>(item->getParent()) : nullptr;
    if (!view || !menu) return true;
    // The view's own lower left corner; its content size is that of what it scrolls.
    return Rect{view->convertToWorldSpace({0, 0}), view->getViewSize()}.contains(menu->getTouchBeginPoint());
}

void GachaBaseCell::onButtonTapped(Node* sender) {
    if (!touchBeganInView(sender)) return;
    // Tags start at 1 and indexes at 0: tag 1 gives index 0, tag 2 gives index 1, and any other
    // tag falls to the first button. The model is kept because the answer comes later, through a
    // callback that knows nothing of the button.
    chosen_ = getButtonModelOfIndex(sender->getTag() == 2 ? 1 : 0);
    if (!chosen_) return;
    showConfirmDialog(chosen_->useItem, chosen_->drawCost, chosen_->drawCount);
}

void GachaBaseCell::showConfirmDialog(GachaUseItem item, int cost, int count) {
    // The crystal and friend-point texts take price, count and the player's balance in that order;
    // the remaining text takes the count alone. The balance is read when the dialog opens.
    const UserModel* user = UserModel::getInstance();
    const std::string text =
        item == GachaUseItem::Crystal
            ? localizedFormat("MESSAGE_GACHA_PREMIUM_CRYSTAL_CONFIRMATION", cost, count, user->getChoco())
        : item == GachaUseItem::FriendPoint
            ? localizedFormat("MESSAGE_GACHA_PREMIUM_FRIEND_POINT_CONFIRMATION", cost, count, user->getFriend_point())
            : localizedFormat("MESSAGE_GACHA_FREE_CONFIRMATION", count);
    // Looked up before the menus are disabled: without a map scene there would be no dialog whose
    // answer could enable them again.
    MapScene* home = MapScene::SearchMapScene(this);
    if (!home) return;
    LayerUtill::setEnableChildLayers(this, false);
    DialogLayer* dialog =
        DialogLayer::createYesNoDialog(DialogLayer::kStandardSize, text, bind(this, &GachaBaseCell::onGachaConfirmed));
    home->addChild(dialog, kConfirmZ);
    dialog_ = dialog;
}

void GachaBaseCell::closeDialog() {
    if (DialogLayer* dialog = dialog_) dialog->removeFromParent();
    // Cleared with the dialog, so that a later onExit finds nothing to remove.
    dialog_ = nullptr;
    LayerUtill::setEnableChildLayers(this, true);
}

void GachaBaseCell::onGachaConfirmed(Node* sender) {
    // Comes first for both answers, so No also gives the cell its menus back. Yes then goes on to
    // the draw.
    closeDialog();
    if (sender->getTag() == DialogButton::Yes && chosen_) draw(chosen_->drawCost, chosen_->drawCount);
}

// Needs chosen_ to be set, which onGachaConfirmed checks. Outside a map scene nothing is sent.
void GachaBaseCell::draw(int cost, int count) {
    if (MapScene* home = MapScene::SearchMapScene(this)) {
        logic_->sendGachaInfo(home, tab_, grade_, chosen_->useItem, cost, count, chosen_->configId,
                              chosen_->configSubId);
    }
}

// ---- Premium cells

bool PremiumCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    // The base runs first because what follows uses its comment, end date, frame colour and title
    // size.
    if (!GachaBaseCell::init(entry, logic) || !entry["view_list"].isArray()) return false;

    RefVector<ViewInfoData> lineUp;
    for (const Value& shown : entry["view_list"].asArray()) {
        // An entry that yields no monster is left out, so the line-up may be shorter than
        // "view_list", or empty.
        if (ViewInfoMonsterData* monster = ViewInfoMonsterData::createWithDictionary(shown.asDictionary())) {
            // Read now, so that a switch of the card never waits.
            textureCache().addImage(ImageStore::getGirlImage(monster->grimoireId));
            lineUp.push_back(monster);
        }
    }

    float descriptionHeight = 0;
    // The end date is shown in this panel, so an entry without a comment shows no period either.
    if (!comment_.empty()) {
        auto* panel = GachaDescriptionLayout::create();
        panel->setDescriptionMessage(comment_);
        panel->setLimitedTimeOffer(localizedFormat("MESSAGE_GACHA_ENDTIME", endDate_));
        description_ = panel;
        // Measured before the frame and the cell are sized, as both grow by it. With a panel 150
        // high the frame becomes 570 and the cell 620.
        descriptionHeight = panel->getContentSize().height;
        addChild(description_, kDescriptionZ);
    }
    if (Scale9Sprite* frame = SpriteUtil::createScalableSprite(premiumFrame(frameColor_))) {
        frame->setContentSize({kCellWidth, kPremiumFrameHeight + descriptionHeight});
        frame_ = frame;
        addChild(frame_, kFrameZ);
    }
    // A title wider than 580 widens the cell but not the frame: at 640 the cell is 640 wide and
    // the frame stays 580, centred by the layout.
    setCellSize({std::max(kCellWidth, title_->getContentSize().width), kPremiumHeight + descriptionHeight});
    lineUp_ = ProfileAnimationNode::create(lineUp);
    addChild(lineUp_, kLineUpZ);

    // Read once, while the cell is built; a later change of the benefit shows when the cell is
    // made anew.
    if (UserModel::getInstance()->getStarter_benefit() != 0) {
        if (Sprite* stamp = Sprite::create(getLocaleImagePath("Gacha/IncreaseRareCard.png"))) {
            stamp->setRotation(-15);
            stamp->setPosition({cellSize_.width * 0.1f, cellSize_.height * 0.95f});
            addChild(stamp, kStampZ);
            // Two swings between -15 and -30 degrees take 0.4 seconds, then the stamp rests for 3.
            // The sequence ends at -15, the starting angle, so the loop has no jump.
            stamp->runAction(repeatForever(sequence(rotateTo(0.1f, -30), rotateTo(0.1f, -15), rotateTo(0.1f, -30),
                                                    rotateTo(0.1f, -15), delay(3))));
        }
    }
    return true;
}

void PremiumCell::onSettingNodeLayout() {
    // The base places the title; the rest stacks up from the lower edge. The line-up starts at
    // 110, and with one 300 high the description starts at 110 + 300 + 10 = 420.
    GachaBaseCell::onSettingNodeLayout();
    const float middle = cellSize_.width / 2;
    if (frame_) {
        frame_->setAnchorPoint(anchor::Bottom);
        frame_->setPosition({middle, 0});
    }
    if (lineUp_) {
        lineUp_->setAnchorPoint(anchor::Bottom);
        lineUp_->setPosition({middle, kLineUpAbove});
    }
    if (description_ && lineUp_) {
        description_->setAnchorPoint(anchor::Bottom);
        description_->setPosition({middle, kLineUpAbove + lineUp_->getContentSize().height + kDescriptionGap});
    }
    // With the menu at the cell's origin, the item positions below are cell coordinates.
    if (buttonMenu_) buttonMenu_->setPosition({});
    const float count = static_cast<float>(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        MenuItem* item = items_[i];
        // In a cell 580 wide a single button stands at 290; two stand at 145 + 16 = 161 and 435 -
        // 16 = 419. Half the item's height is added to y so that its lower edge lies 20 above the
        // cell's.
        const float x = count == 1 ? middle
                        : i == 0   ? cellSize_.width / 4 + kButtonInset
                                   : cellSize_.width * 3 / 4 - kButtonInset;
        item->setPosition({x, item->getContentSize().height / 2 + kButtonAbove});
    }
}

Node* PremiumCell::createButtonSprite(GachaButtonModel* model) {
    Sprite* picture = Sprite::create(model->buttonImagePath);
    // An empty sprite stands in for a missing picture, so the menu item still gets a node for both
    // of its states.
    if (!picture) return Sprite::create();
    // The price is a child of the picture and so grows with it when the pressed state is scaled.
    // On a picture 200 wide it is placed at x = 170.
    if (LabelBMFont* price = LabelBMFont::create(format("%ld", static_cast<long>(model->drawCost)),
                                                 "font/Fnt_CountLabel.fnt", kPriceWidth, TextAlign::Center)) {
        const Size size = picture->getContentSize();
        price->setPosition({size.width - kPriceRightInset, kPriceAbove});
        picture->addChild(price);
    }
    return picture;
}

// The caller must have read at least this many buttons before, since the models are used without a
// null test.
void PremiumCell::addButtons(int count) {
    auto* menu = CCMenuEx::create();
    for (int i = 0; i < count; ++i) {
        GachaButtonModel* model = getButtonModelOfIndex(i);
        // Built separately from the normal state, because a node can have only one parent.
        Node* selected = createButtonSprite(model);
        selected->setScale(kPressedScale);
        MenuItem* item = CCMenuItemSpriteWithTapSE::create(createButtonSprite(model), selected,
                                                           bind(this, &PremiumCell::onButtonTapped));
        // onButtonTapped turns this number back into the index.
        item->setTag(i + 1);
        menu->addChild(item);
        items_.push_back(item);
    }
    buttonMenu_ = menu;
    addChild(menu, kButtonMenuZ);
}

PremiumOneButtonCell* PremiumOneButtonCell::create(const Dictionary& entry, GachaSystemLogic* logic) {
    return build<PremiumOneButtonCell>(entry, logic);
}

bool PremiumOneButtonCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    const Array& buttons = entry["menu_list"].asArray();
    // The order matters: the test for empty guards buttons[0], and the model must be read before
    // addButtons asks for it.
    if (!PremiumCell::init(entry, logic) || buttons.empty() || !analysisButtonDictionary(buttons[0].asDictionary())) {
        return false;
    }
    addButtons(1);
    return true;
}

PremiumTwoButtonCell* PremiumTwoButtonCell::create(const Dictionary& entry, GachaSystemLogic* logic) {
    return build<PremiumTwoButtonCell>(entry, logic);
}

bool PremiumTwoButtonCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    const Array& buttons = entry["menu_list"].asArray();
    // Both buttons must be complete. If the second lacks a key the whole cell fails; it does not
    // fall back to one button.
    if (!PremiumCell::init(entry, logic) || buttons.size() < 2 ||
        !analysisButtonDictionary(buttons[0].asDictionary()) || !analysisButtonDictionary(buttons[1].asDictionary())) {
        return false;
    }
    addButtons(2);
    return true;
}

// ---- The daily cell

DairyCell* DairyCell::create(const Dictionary& entry, GachaSystemLogic* logic) {
    return build<DairyCell>(entry, logic);
}

bool DairyCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    const Array& buttons = entry["menu_list"].asArray();
    if (!GachaBaseCell::init(entry, logic) || buttons.empty() || !analysisButtonDictionary(buttons[0].asDictionary())) {
        return false;
    }
    setCellSize({std::max(kCellWidth, title_->getContentSize().width), kDailyHeight});
    // The picture is optional: without a name picture_ stays null and the layout passes over it.
    if ((picture_ = layoutPicture(entry["view_img"].asString()))) addChild(picture_, kPictureZ);
    if ((frame_ = Sprite::create("stateless/Gacha/bgi_df_frame.png"))) addChild(frame_, kPictureFrameZ);

    GachaButtonModel* model = getButtonModelOfIndex(0);
    Sprite* normal = Sprite::create(model->buttonImagePath);
    Sprite* selected = Sprite::create(model->buttonImagePath);
    // If the button's picture fails to load, the cell is still made, just without a menu.
    if (normal && selected) {
        selected->setScale(kPressedScale);
        auto* menu = CCMenuEx::create();
        MenuItem* item = CCMenuItemSpriteWithTapSE::create(normal, selected, bind(this, &DairyCell::onButtonTapped));
        item->setTag(1);
        item->setAnchorPoint(anchor::BottomLeft);
        menu->addChild(item);
        buttonMenu_ = menu;
        addChild(menu, kButtonMenuZ);
    }
    return true;
}

void DairyCell::onSettingNodeLayout() {
    // Does not call the base, because here the title stands with its lower edge at 199 rather than
    // hanging from the cell's top.
    title_->setAnchorPoint(anchor::Bottom);
    title_->setPosition({cellSize_.width / 2, kDailyTitleBottom});
    // Picture and frame share one corner, and the frame's higher depth puts it over the picture's
    // edges.
    for (Node* node : {picture_, frame_}) {
        if (!node) continue;
        node->setAnchorPoint(anchor::BottomLeft);
        node->setPosition(kDailyPicture);
    }
    if (buttonMenu_) {
        buttonMenu_->setPosition({});
        for (Node* item : buttonMenu_->getChildren()) item->setPosition(kDailyButton);
    }
}

// ---- The sword cell

ArmCell* ArmCell::create(const Dictionary& entry, GachaSystemLogic* logic) {
    auto* cell = autoreleased(new ArmCell());
    return cell->init(entry, logic) ? cell : nullptr;
}

// Repeats the set-up of GachaBaseCell::init instead of calling it, since that would refuse an
// entry that lacks one of the five required keys. The title stays an empty sprite, there so that
// inherited methods can use title_.
bool ArmCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    // Any entry does: the cell shows nothing of it but its frame colour.
    if (!Layer::init() || !logic) return false;
    logic_ = logic;
    setIgnoreAnchorPointForPosition(false);
    title_ = Sprite::create();
    addChild(title_, kTitleZ);
    priority_ = entry["priority"].asInt();
    tab_ = GachaType::Swords;
    grade_ = GachaWords::grade(entry["gacha_type"].asString());
    frameColor_ = entry["frame_color"].asInt();
    setCellSize(kArmSize);
    if ((frame_ = Sprite::create(armFrame(frameColor_)))) addChild(frame_, kFrameZ);
    lineUp_ = ProfileAnimationNode::create({});
    // Comes to 20, still above the frame at 10.
    addChild(lineUp_, kLineUpZ - 10);
    return true;
}

void ArmCell::onSettingNodeLayout() {
    // The title has no picture, so it is not placed. In the cell of 600 by 626 the frame's
    // position is (300, 313) and the line-up's upper edge lies at 566.
    if (frame_) frame_->setPosition(cellSize_.center());
    if (lineUp_) {
        lineUp_->setAnchorPoint(anchor::Top);
        lineUp_->setPosition({cellSize_.width / 2, cellSize_.height - kArmLineUpBelowTop});
    }
}

// ---- The factory

int GachaCellFactory::keyOf(const Dictionary& entry) {
    const std::string tab = entry["tab"].asString(), kind = entry["gacha_type"].asString();
    const GachaType type = GachaWords::tab(tab);
    // Tab, kind and button count each take their own hex digit, so they can be joined with OR and
    // read off the key: grimoires, premium and two buttons give 0x100 + 0x20 + 2 = 0x122.
    const int tabPart = type == GachaType::Grimoires ? 0x100 : type == GachaType::Swords ? 0x200 : 0;
    const int kindPart = GachaWords::is(kind, "premium")  ? 0x20
                         : GachaWords::is(kind, "friend") ? 0x10
                         : GachaWords::is(kind, "daily")  ? 0x30
                                                          : 0;
    const size_t buttons = entry["menu_list"].asArray().size();
    // Any other count becomes 0: a premium grimoire entry with three buttons has the key 0x120,
    // which makes no cell.
    const int buttonPart = buttons == 1 || buttons == 2 ? static_cast<int>(buttons) : 0;
    return tabPart | kindPart | buttonPart;
}

GachaBaseCell* GachaCellFactory::CreateCell(const Dictionary& entry, GachaSystemLogic* logic) {
    // Null also comes back when the chosen class's init refuses the entry, so callers have to
    // expect it for known keys too.
    if (!entry["tab"].isString() || !entry["gacha_type"].isString()) return nullptr;
    switch (keyOf(entry)) {
        case 0x121: return PremiumOneButtonCell::create(entry, logic);
        case 0x122: return PremiumTwoButtonCell::create(entry, logic);
        case 0x111: return FriendOneButtonCell::create(entry, logic);
        case 0x131: return DairyCell::create(entry, logic);
        // Sword entries are taken with any of the three kinds and any number of buttons, as their
        // cell has none. An unknown kind gives 0x200 and no cell.
        case 0x210:
        case 0x211:
        case 0x212:
        case 0x220:
        case 0x221:
        case 0x222:
        case 0x230:
        case 0x231:
        case 0x232: return ArmCell::create(entry, logic);
        default: return nullptr;
    }
}
