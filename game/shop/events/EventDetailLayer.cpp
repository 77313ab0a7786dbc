/*
 * Turns a server reply about events into rows of buttons that slide in and out: first a banner for
 * each dungeon, then the floors of the chosen one, and after a tap on a floor the request for its
 * helpers. Both stages share buttons_ and menu_, so each refills buttons_, sets the content size
 * and then calls replaceMenu, in that order. The record or floor behind a button travels as its
 * user object, and the chosen record stays in chosen_ for the later steps. Dialogs and the way
 * back go through the EventLayer found among the ancestors.
 */
#include "game/shop/events/EventDetailLayer.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/expansion/BookExpansionDialogLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/home/map/MapLayerModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/script/layout/CCBHandlerNode.h"
#include "game/script/layout/CCBManager.h"
#include "game/script/story/StoryUtil.h"
#include "game/shop/events/EventLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/audio/PlaySoundNode.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;
using SPlayer::CCBHandlerNode;

namespace {

constexpr char kNoEventImage[] = "stateless/Base/MenuBackground.png";
constexpr int kMenuZ = 100, kPictureZ = 110, kMarkZ = 99999, kEffectZ = 999999;
constexpr int kMenuTouchPriority = 100;
constexpr int kThumbnailTag = 100;
constexpr int kPictureTries = 3;
constexpr float kBannerGap = 10;
constexpr float kSlideTime = 0.2f, kSlideStep = 0.1f;
constexpr float kTowerGap = 20, kTowerSlide = 0.23f;
constexpr Size kFloorSize{560, 150};
constexpr Size kBossSize{106, 106};
constexpr Point kBossPosition{35, 22};
constexpr Point kMarkPosition{67, 134.5f};
constexpr float kListNameX = 50, kTowerNameX = 60;
constexpr Color3 kClosedTint{128, 128, 128};
constexpr Size kChoiceSize{608, 440};

/// Benefit types and values that have a picture.
const char* benefitPicture(int type) {
    switch (type) {
        case EventLayerModel::Experience: return "Map/BonusExp.png";
        case EventLayerModel::Mana: return "Map/BonusMana.png";
        case EventLayerModel::Drops: return "Map/BonusDrop.png";
        case EventLayerModel::Stamina: return "Map/BonusStamina.png";
        default: return nullptr;
    }
}

// The exact comparison works because 0.5, 1.5 and 2.0 have exact binary forms. Any other value
// answers an empty string, and the banner then shows the benefit type without a number.
std::string valuePicture(float value) {
    if (value == 0.5f) return "stateless/Map/BonusNumber05.png";
    if (value == 1.5f) return getLocaleImagePath("Map/BonusNumber15.png");
    if (value == 2.0f) return getLocaleImagePath("Map/BonusNumber20.png");
    return "";
}

RefVector<EventLayerModel> recordsOf(const TransferDataModel* reply) {
    RefVector<EventLayerModel> records;
    // The order of the kinds is the order of the banners from the top.
    for (const char* kind : {"event", "guerilla", "weekly"}) {
        for (const Value& entry : reply->getValue(kind).asArray()) records.push_back(EventLayerModel::create(entry));
    }
    return records;
}

// The timeline starts at once, so a caller that wants the effect later has to delay this call, not
// just the adding of the node.
CCBHandlerNode* effect(const char* file, const char* timeline = CCBHandlerNode::kDefaultTimeline) {
    CCBHandlerNode* handler = SPlayer::CCBManager::sharedManager()->createNodeWithHandler(file);
    handler->playTimeline(timeline);
    return handler;
}

/// A number beside its icon, at the right of a floor's frame, on the `line`-th line from the top; answers the room
/// that the two take, or 0 without them.
float addRequirement(Node* frame, const char* iconPath, int value, int line) {
    Sprite* icon = Sprite::create(iconPath);
    NumberLabelBMFont* number = NumberLabelBMFont::createSmallLabel(format("% 2d", value));
    // Both parts are checked before either is added, so a missing icon leaves no lone number on
    // the frame.
    if (!icon || !number) return 0;
    const Size iconSize = icon->getContentSize();
    const float room = iconSize.width + number->getScaledSize().width;
    const float x = kFloorSize.width - room - 40;
    const float y = kFloorSize.height - iconSize.height - static_cast<float>(line) * (iconSize.height + 20);
    frame->add(icon, {x, y});
    number->setAnchorPoint(anchor::Center);
    frame->add(number, {x + iconSize.width - 5, y});
    return room;
}

}  // namespace

EventDetailLayer::EventDetailLayer() {
    // The height starts at 0 and is set by each stage from its rows. The width set here is kept by
    // all of them, as they pass the current width back in.
    setContentSize({winSize().width, 0});
}

EventDetailLayer* EventDetailLayer::create(const TransferDataModel* reply) {
    EventDetailLayer* layer = make<EventDetailLayer>();
    if (!layer->readRecords(reply)) return nullptr;
    layer->showRecords();
    return layer;
}

EventDetailLayer* EventDetailLayer::createFromInfo(const TransferDataModel* reply, const Event::DungeonInfo& info) {
    EventDetailLayer* layer = make<EventDetailLayer>();
    if (!layer->readRecords(reply)) return nullptr;
    // The search covers just the "event" list, although readRecords accepts the other kinds too. A
    // dungeon found there skips the banners: buttons_ is still empty, so ShowFloorButton goes on
    // to the floors without a slide.
    for (const Value& entry : reply->getValue("event").asArray()) {
        if (entry["type_id"].asInt() != info.typeId || entry["dungeon_id"].asInt() != info.dungeonId) continue;
        Ref<EventLayerModel> record = EventLayerModel::create(entry);
        record->setIsJustWon(info.justWon);
        layer->ShowFloorButton(record.get());
        TabMenuLayer::getInstance()->setVisible(true);
        return layer;
    }
    return nullptr;
}

bool EventDetailLayer::readRecords(const TransferDataModel* reply) {
    records_ = recordsOf(reply);
    return !records_.empty();
}

void EventDetailLayer::showRecords() {
    createEventButton();
    openEvent();
    tapFlag_ = true;
    setTouchEnabled(true);
}

// Shows the largest unit that fits, rounded down: 1500 minutes give 1 day, 1439 give 23 hours and
// 59 stay minutes. The value -1 stands for no time to show and gives an empty text.
std::string EventDetailLayer::getDisplayZanTime(int minutes) {
    constexpr int kMinutesPerHour = 60, kMinutesPerDay = 24 * kMinutesPerHour;
    if (minutes == -1) return "";
    if (minutes >= kMinutesPerDay) return localizedFormat("WORD_REST_DAYS", minutes / kMinutesPerDay);
    if (minutes >= kMinutesPerHour) return localizedFormat("WORD_REST_HOUR", minutes / kMinutesPerHour);
    return localizedFormat("WORD_REST_MINUTES", minutes);
}

// ---- The banners

MenuItem* EventDetailLayer::createDungeonButton(EventLayerModel* record) {
    Sprite* banner = nullptr;
    std::string path;
    // A stored picture that cannot be read is deleted, so that the next try does not meet the same
    // broken file. The path of the stock background is exempt, because that image is the fallback
    // below.
    for (int attempt = 0; attempt < kPictureTries && !banner; ++attempt) {
        path = ImageStore::getEventImage(record->getDungeonId());
        banner = Sprite::create(path);
        if (!banner && path != kNoEventImage) std::remove(path.c_str());
    }
    if (!banner) {
        ErrorReportWrapper::create()->sendErrorToServer("EventDetailLayer::createDungeonButton(EventLayerModel* model)",
                                                        0, "fail load image, id : %d", record->getDungeonId());
        path = kNoEventImage;
        banner = Sprite::create(path);
    }
    // An empty sprite is the last resort, since everything below reads the banner's size and adds
    // children to it.
    if (!banner) banner = Sprite::create();
    const Size size = banner->getContentSize();
    // The stock background says nothing about the dungeon, so the name is written over it.
    if (path == kNoEventImage) banner->add(LabelFactory::create(record->getDungeonName(), 44), size.center());

    if (const char* type = benefitPicture(record->getBenefitType())) {
        Sprite* typePicture = banner->add(Sprite::create(getLocaleImagePath(type)), {0, size.height - 30});
        // Without a type picture the size stays empty, and the value picture then starts at the
        // left edge instead of beside the type.
        const Size typeSize = typePicture ? typePicture->getContentSize() : Size();
        if (typePicture) typePicture->setAnchorPoint(anchor::TopLeft);
        const std::string value = valuePicture(record->getBenefitValue());
        if (!value.empty()) {
            if (Sprite* valueSprite = banner->add(Sprite::create(value), {typeSize.width, size.height - 30})) {
                valueSprite->setAnchorPoint(anchor::TopLeft);
            }
        }
    }
    // A dungeon with nothing left to drop is shut whatever time it has left, so its banner says the one and not the
    // other.
    const bool closed = record->hasDropLimit() && record->getLimitRemainder() < 1;
    if (!closed) {
        LabelFactory* rest =
            banner->add(LabelFactory::create(getDisplayZanTime(record->getZanMinutes()), 26), {size.width - 25, 10});
        rest->setAnchorPoint(anchor::BottomRight);
    }
    if (record->hasDropLimit()) {
        if (closed) {
            banner->add(Sprite::create("stateless/Map/Dungeon_Closed.png"), size.center());
            banner->setColor(kClosedTint);
        }
        // The count shown does not go below zero: a remainder of -3 reads as 0.
        const int remainder = std::max(record->getLimitRemainder(), 0);
        LabelFactory* counter = banner->add(
            LabelFactory::create(
                localizedFormat("WORD_DROP_REMAINDER", StringUtil::intToCommaSeparateString(remainder)), 26),
            {25, 10});
        counter->setAnchorPoint(anchor::BottomLeft);
    }
    auto* item = CCMenuItemSpriteWithTapSE::create(banner, nullptr, bind(this, &EventDetailLayer::onEventClick));
    // onEventClick gets the record back from here, so the item must carry it before it can be
    // tapped.
    item->setUserObject(record);
    return item;
}

void EventDetailLayer::createEventButton() {
    buttons_.clear();
    float height = 0;
    // Positions count from the bottom, so the total height must be known before the first banner
    // can be placed at the top. Two banners 200 high give 2 * 210 = 420, with their bottoms at 220
    // and 10.
    for (const Ref<EventLayerModel>& record : records_) {
        MenuItem* button = createDungeonButton(record.get());
        buttons_.push_back(button);
        height += button->getContentSize().height + kBannerGap;
    }
    setContentSize({getContentSize().width, height});
    float top = height;
    for (const Ref<MenuItem>& button : buttons_) {
        button->setAnchorPoint(anchor::Bottom);
        top -= button->getContentSize().height;
        // Two window widths to the right is out of sight, where the row waits for slideIn. The
        // same starting place is used for the floors.
        button->setPosition(2 * winSize().width, top);
        top -= kBannerGap;
    }
    replaceMenu();
}

// Builds a fresh menu from buttons_ and drops the old one. The content size is copied to the menu,
// so callers must set the layer's size first. The buttons outlive the old menu because buttons_
// holds references to them.
void EventDetailLayer::replaceMenu() {
    if (menu_) menu_->removeFromParent();
    std::vector<MenuItem*> items;
    for (const Ref<MenuItem>& button : buttons_) items.push_back(button.get());
    menu_ = Menu::createWithArray(items);
    menu_->setAnchorPoint({0, 0});
    menu_->setPosition(0, 0);
    menu_->setContentSize(getContentSize());
    menu_->setTouchPriority(kMenuTouchPriority);
    addChild(menu_, kMenuZ);
}

void EventDetailLayer::openEvent() {
    slideIn(0);
}

// Each row starts 0.1 s after the one above it and takes 0.2 s. With no initial wait the third row
// starts at 0.2 s and arrives at 0.4 s. The height is kept, so rows must have their final y
// beforehand.
void EventDetailLayer::slideIn(float wait) {
    for (const Ref<MenuItem>& button : buttons_) {
        button->runAction(sequence(delay(wait), moveTo(kSlideTime, {winSize().width / 2, button->getPositionY()})));
        wait += kSlideStep;
    }
}

void EventDetailLayer::scrollToTop() {
    if (auto* view = findAncestor<ScrollView>()) {
        // The offset places the bottom of the content, so the top is reached with view height less
        // content height: a view of 700 over content of 1000 gives -300. The size must therefore
        // be set before this runs.
        view->setContentOffset({view->getContentOffset().x, view->getViewSize().height - getContentSize().height});
    }
}

void EventDetailLayer::onEventClick(MenuItem* banner) {
    if (tapFlag_) ShowFloorButton(banner->getUserObject<EventLayerModel>());
}

void EventDetailLayer::ShowFloorButton(EventLayerModel* record) {
    if (!record) return;
    // The check is repeated here because a closed banner can still be tapped. Returning before
    // chosen_ is set leaves the banners in place.
    if (record->hasDropLimit() && record->getLimitRemainder() < 1) {
        return showFailure(CCLocalizedString("MESSAGE_DROP_OVERLIMIT"));
    }
    chosen_ = record;
    // Blocks further taps while the banners slide out; otherwise a second tap could change chosen_
    // and schedule the floors twice.
    if (menu_) menu_->setEnabled(false);
    float wait = 0;
    for (const Ref<MenuItem>& button : buttons_) {
        button->runAction(sequence(delay(wait), moveTo(kSlideTime, {-winSize().width, button->getPositionY()})));
        wait += kSlideStep;
    }
    const bool tower = record->isAchievement();
    runAction(sequence(
        delay(buttons_.empty() ? 0 : wait - kSlideStep + kSlideTime),
        call(bind(this, tower ? &EventDetailLayer::displayFloorAchiveButton : &EventDetailLayer::displayFloorButton))));
}

// ---- The floors

MenuItem* EventDetailLayer::createFloorButton(EventLayerFloorModel* floor, float nameX) {
    const auto build = [&] {
        Scale9Sprite* frame = SpriteUtil::createScalableSprite(FrameType::ABlack, kFloorSize);
        const float needs = addRequirement(frame, "stateless/Map/RequiredBattle.png", floor->getBattles(), 0);
        addRequirement(frame, "stateless/Map/RequiredStamina.png", floor->getStamina(), 1);
        // The name gets what the battle icon and its number leave free. If they take 120, the box
        // is 560 - 120 - 100 = 340 wide; if the icon is missing, it is 460.
        const Size box(kFloorSize.width - needs - 100, kFloorSize.height - 30);
        LabelFactory* name =
            frame->add(LabelFactory::create(floor->getLayerName(), 32, box, TextAlign::Center, VerticalAlign::Center),
                       {nameX, kFloorSize.height / 2});
        name->setAnchorPoint({0, 0.5f});
        return frame;
    };
    auto* item = CCMenuItemSpriteWithTapSE::create(build(), nullptr, bind(this, &EventDetailLayer::onFloorClick));
    // Both onFloorClick and startOpenAnimation read the floor back from the button, so the towers
    // depend on this as well as the taps.
    item->setUserObject(floor);
    return item;
}

void EventDetailLayer::displayFloorButton() {
    if (menu_) menu_->setEnabled(true);
    buttons_.clear();
    for (const auto& [id, floor] : chosen_->getFloorList())
        buttons_.push_back(createFloorButton(floor.get(), kListNameX));
    // The head picture belongs to a tower. The field is emptied as the node is removed, so that
    // later checks do not find a stale pointer.
    if (headPicture_) std::exchange(headPicture_, nullptr)->removeFromParent();
    const float height = static_cast<float>(buttons_.size()) * kFloorSize.height;
    setContentSize({getContentSize().width, height});
    for (size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->setAnchorPoint(anchor::Bottom);
        // The rows are stacked without gaps. Four floors make a height of 600, with the first row
        // at 450 and the last at 0.
        buttons_[index]->setPosition(2 * winSize().width, height - static_cast<float>(index + 1) * kFloorSize.height);
    }
    replaceMenu();
    slideIn(0);
    scrollToTop();
}

MenuItem* EventDetailLayer::createFloorAchiveButton(EventLayerFloorModel* floor, bool justCleared) {
    MenuItem* item = createFloorButton(floor, kTowerNameX);
    Node* picture = static_cast<MenuItemSprite*>(item)->getNormalImage();
    ThumbImageLayer* boss = ThumbImageLayer::create(kBossSize.width, kBossSize.height);
    boss->setForegroundImage(ImageStore::getThumbGirlImage(floor->getBossId()));
    boss->setBorderImage(floor->getBossColor());
    boss->setFooterLabelHidden(false);
    // The tag is how setDefeatAnimation finds this thumbnail again.
    picture->add(boss, kBossPosition, 0, kThumbnailTag);
    // A floor that was just cleared is left bright and unmarked here. setDefeatAnimation later
    // flips its grey state, so greying it now would make that flip brighten it instead.
    if (floor->getIsCleared() && !justCleared) {
        picture->add(Sprite::create("stateless/Map/ClearAchieveDungeon.png"), kMarkPosition);
        picture->add(Sprite::create("stateless/Map/DefeatMark.png"), kBossPosition + kBossSize.center(), kMarkZ);
        boss->setGrayout(true);
    } else if (floor->getIsNew()) {
        picture->add(effect("view/DungeonView/Effect/Tower_New.ccbi"), kMarkPosition);
    }
    return item;
}

void EventDetailLayer::displayFloorAchiveButton() {
    if (menu_) menu_->setEnabled(true);
    buttons_.clear();
    if (headPicture_) headPicture_->removeFromParent();
    headPicture_ = Sprite::create(ImageStore::getEventDetailImage(chosen_->getDungeonId()));
    // The stock background stands in for a missing picture, because the height of the picture is
    // part of the layout below.
    if (!headPicture_) headPicture_ = Sprite::create(kNoEventImage);
    headPicture_->setAnchorPoint(anchor::Top);
    addChild(headPicture_, kPictureZ);
    const float pictureHeight = headPicture_->getContentSize().height;

    const EventLayerModel::Floors floors = chosen_->getFloorList();
    bool hasLocked = false, allCleared = true, markedJust = false;
    for (const auto& [id, floor] : floors) {
        // A floor counts as locked when it is neither cleared nor new.
        hasLocked = hasLocked || (!floor->getIsCleared() && !floor->getIsNew());
        allCleared = allCleared && floor->getIsCleared();
        // After a win, only the first cleared floor in list order is marked as just cleared. The
        // mark is set on the floor object that the button will carry, which is how
        // startOpenAnimation learns of it.
        if (chosen_->getIsJustWon() && !markedJust && floor->getIsCleared()) {
            floor->setIsJustCleared(true);
            markedJust = true;
        }
    }
    const float pitch = kFloorSize.height + kTowerGap;
    const float height = static_cast<float>(floors.size()) * pitch + pictureHeight + 40;
    setContentSize({getContentSize().width, height});
    int index = 0;
    for (const auto& [id, floor] : floors) {
        MenuItem* button = createFloorAchiveButton(floor.get(), floor->getIsJustCleared());
        // A floor gets its final row at once if it is new, or if the tower has locked floors or is
        // fully cleared. Otherwise it waits one row higher. With three floors, a picture 300 high
        // and a new floor at index 0, the height is 850: the new floor rests at 340, and the
        // cleared one at index 1 also starts at 340, then drops 170 to its own row.
        const bool placedBelow = floor->getIsNew() || allCleared || hasLocked;
        button->setAnchorPoint(anchor::Bottom);
        button->setPosition(2 * winSize().width,
                            height - (pictureHeight + 40 + pitch * static_cast<float>(index + (placedBelow ? 1 : 0))));
        // The floors that wait above their place make room for the new ones as the tower opens.
        button->setTag(placedBelow ? 0 : 1);
        buttons_.push_back(button);
        ++index;
    }

    headPicture_->setPosition(2 * winSize().width, height - kTowerGap);
    headPicture_->runAction(moveTo(kTowerSlide, {winSize().width / 2, height - kTowerGap}));
    if (allCleared) {
        if (chosen_->getIsJustWon()) {
            // The slide takes 0.23 s, and the further 2 s let the defeat effect of the last floor
            // play before the celebration starts.
            headPicture_->runAction(
                sequence(delay(kTowerSlide + 2), call(bind(this, &EventDetailLayer::setCompleteAnimation))));
        } else {
            headPicture_->add(effect("view/DungeonView/Effect/Tower_DungeonAllClear.ccbi", "SHOW"),
                              headPicture_->getContentSize().center(), 1000);
        }
    }
    replaceMenu();
    scrollToTop();
    // This has to follow the loop above, because the animation relies on the positions, tags and
    // marks set there.
    scheduleOnce(bind(this, &EventDetailLayer::startOpenAnimation));
}

void EventDetailLayer::startOpenAnimation() {
    // The first pass only counts, since the timing of each button depends on the state of the
    // others.
    int newCount = 0, clearedCount = 0;
    bool anyJust = false;
    for (const Ref<MenuItem>& button : buttons_) {
        const auto* floor = button->getUserObject<EventLayerFloorModel>();
        if (floor->getIsNew()) ++newCount;
        if (floor->getIsCleared() && !floor->getIsNew()) ++clearedCount;
        anyJust = anyJust || floor->getIsJustCleared();
    }
    const float pitch = kFloorSize.height + kTowerGap;
    for (const Ref<MenuItem>& button : buttons_) {
        const auto* floor = button->getUserObject<EventLayerFloorModel>();
        const Point arrival{winSize().width / 2, button->getPositionY()};
        Node* target = button.get();
        if (floor->getIsNew()) {
            const auto opening = call(bind(this, [this, target] { setOpenEffect(target); }));
            if (clearedCount != 0) {
                // The new floor comes in after the cleared ones have made room. Without a fresh
                // victory they are done at 0.23 + 0.23 + 0.23 = 0.69 s and it starts at 0.79 s;
                // with one they are done at 1.46 s and it starts at 1.79 s.
                button->runAction(sequence(delay((anyJust ? 1.f : 0.f) + 0.79f), moveTo(kTowerSlide, arrival),
                                           delay(0.0767f), opening));
            } else {
                // With no cleared floor there is nothing to wait for, so the new floor slides in
                // at once.
                button->runAction(sequence(moveTo(kTowerSlide, arrival), opening));
            }
            continue;
        }
        std::vector<Action*> steps{moveTo(kTowerSlide, arrival)};
        if (floor->getIsJustCleared()) {
            steps.push_back(call(bind(this, [this, target] { setDefeatAnimation(target); })));
            steps.push_back(delay(1));
        } else {
            // The other floors pause as long as the defeated one, so that they all move down
            // together.
            steps.push_back(delay(anyJust ? 1 : kTowerSlide));
        }
        if (button->getTag() == 1) steps.push_back(moveBy(kTowerSlide, {0, -pitch * static_cast<float>(newCount)}));
        button->runAction(sequence(steps));
    }
}

void EventDetailLayer::setOpenEffect(Node* button) {
    // The cast holds because the floor buttons are created as sprite items. The effect is added to
    // the picture rather than the layer, so it stays with the button.
    Node* picture = static_cast<MenuItemSprite*>(button)->getNormalImage();
    CCBHandlerNode* opening = effect("view/DungeonView/Effect/Tower_NextDungeon.ccbi");
    opening->isAutoRemoveOnFinish(true);
    picture->add(opening, {picture->getContentSize().width / 2, 0}, 10000);
    AudioManager::getInstance()->playSE("sounds/EDGE_SE19");
}

void EventDetailLayer::setDefeatAnimation(Node* button) {
    Node* picture = static_cast<MenuItemSprite*>(button)->getNormalImage();
    auto* boss = picture->getChildByTag<ThumbImageLayer>(kThumbnailTag);
    if (!boss) return;
    boss->add(effect("view/DungeonView/Effect/Tower_DungeonClear.ccbi"), kBossSize.center(), kEffectZ);
    // The thumbnail turns grey 0.76 s into the effect. This is a flip and not a setting, so it
    // relies on createFloorAchiveButton having left the floor bright.
    boss->runAction(sequence(delay(0.76f), call(bind(boss, &ThumbImageLayer::reverseGrayoutStatus))));
    PlaySoundNode* sounds = boss->add(PlaySoundNode::create(), {0, 0});
    sounds->AddSoundData("sounds/EDGE_SE10", 0.033f, 1);
    sounds->AddSoundData("sounds/EDGE_SE09", 0.2f, 1);
    sounds->AddSoundData("sounds/EDGE_SE17", 0.63f, 1);
    sounds->AddSoundData("sounds/EDGE_SE24", 0.93f, 1);
    sounds->Play();
}

void EventDetailLayer::setCompleteAnimation() {
    // displayFloorButton can empty the field, so a picture is not a given here.
    if (!headPicture_) return;
    headPicture_->add(effect("view/DungeonView/Effect/Tower_DungeonAllClear.ccbi", "SHOW"),
                      headPicture_->getContentSize().center(), 1000);
    PlaySoundNode* sounds = headPicture_->add(PlaySoundNode::create(), {0, 0});
    const std::pair<const char*, std::pair<float, float>> track[] = {
        {"sounds/EDGE_SE10", {0, 1}},
        {"sounds/EDGE_SE19", {0.1666f, 1}},
        {"sounds/EDGE_SE24", {0.76666f, 0.5f}},
        {"sounds/EDGE_SE26", {0.86666f, 0.6f}},
        {"sounds/EDGE_SE21", {0.933333f, 0.2f}},
        {"sounds/EDGE_SE21", {1.266666f, 0.2f}},
        {"sounds/EDGE_SE21", {1.599999f, 0.1f}},
        {"sounds/EDGE_SE21", {1.899999f, 0.3f}},
        {"sounds/SkillAttackUpSE", {2.699999f, 0.5f}},
        {"sounds/Summoned", {3.49999f, 1}},
    };
    for (const auto& [name, timing] : track) sounds->AddSoundData(name, timing.first, timing.second);
    sounds->Play();
}

void EventDetailLayer::onClose() {
    float wait = 0;
    for (const Ref<MenuItem>& button : buttons_) {
        button->runAction(sequence(delay(wait), moveTo(kSlideTime, {-winSize().width, button->getPositionY()})));
        wait += kSlideStep;
    }
    const float rowHeight = kFloorSize.height;
    // The wait already includes a step after the last row, so three rows give 0.3 + 0.2 = 0.5 s,
    // and the last one has left at 0.4 s. Only then are the buttons moved back to the right, where
    // the jump is out of sight.
    runAction(sequence(delay(wait + kSlideTime), call(bind(this, [this, rowHeight] {
                           for (size_t index = 0; index < buttons_.size(); ++index) {
                               buttons_[index]->setPosition(
                                   2 * winSize().width,
                                   winSize().height - rowHeight * static_cast<float>(index) - rowHeight / 2);
                           }
                           // The field is emptied too, so that a later replaceMenu does not remove
                           // the same menu again.
                           if (menu_) std::exchange(menu_, nullptr)->removeFromParent();
                       }))));
}

// ---- A floor's battle

void EventDetailLayer::onFloorClick(MenuItem* button) {
    if (!tapFlag_ || !chosen_) return;
    const auto* floor = button->getUserObject<EventLayerFloorModel>();
    MapLayerModel::getInstance()->setBattle({floor->getScenarioId(), 0, true});
    // The floor is stored before the request is sent, because successGetHelper builds the next
    // screen from it.
    floor_ = DungeonFloorModel::create(floor, chosen_->getDungeonId());
    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    // The loading layer shown above stays until a reply comes, so each of these three callbacks
    // hides it before anything else.
    request->setTarget(bind(this, &EventDetailLayer::successGetHelper), bind(this, &EventDetailLayer::failGetHelper),
                       bind(this, &EventDetailLayer::invalidAccessToken));
    request->asyncConnection("map/helper", {{"dungeon_id", std::to_string(chosen_->getDungeonId())}});
}

void EventDetailLayer::successGetHelper(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // Both are looked up before any navigation, while this layer still has its ancestors. If
    // either is missing, the reply is dropped.
    MapScene* home = MapScene::SearchMapScene(this);
    EventLayer* tab = findAncestor<EventLayer>();
    if (!home || !tab) return;
    switch (reply->getHeader()) {
        case ResultCode::Success:
            // Stories that arrive with the helpers are merged before the next screen opens, so
            // they are already pending when it appears.
            StoryUtil::retrieveStoryInfo(reply, UserModel::getInstance());
            {
                // Going back may release this layer, yet floor_ and chosen_ are still read
                // afterwards, so a reference is held across the call.
                const Ref<EventDetailLayer> alive = this;
                tab->backButton_Tapped();
                home->openScreen(
                    SelectHelperLayer::create(floor_.get(), reply, floor_->getFieldId(), chosen_->getDungeonName()),
                    MapScene::kHelperChoiceZ);
            }
            return;
        case ResultCode::BookshelfFull:
            modal::showBookshelfFull(tab, bind(this, &EventDetailLayer::overLimitBookTapped),
                                     {.parent = home, .zOrder = MapScene::kMenuDialogZ, .size = kChoiceSize});
            return;
        case ResultCode::TooManySwords:
            modal::showTooManySwords(tab, bind(this, &EventDetailLayer::overLimitArmsTapped),
                                     {.parent = home, .zOrder = MapScene::kMenuDialogZ, .size = kChoiceSize});
            return;
        default: return showFailure(CCLocalizedString("MESSAGE_FAIL_CONECTION"));
    }
}

void EventDetailLayer::failGetHelper() {
    LoadingLayer::hideLoadingLayer();
    showFailure(CCLocalizedString("MESSAGE_FAIL_CONECTION"));
}

void EventDetailLayer::invalidAccessToken() {
    LoadingLayer::hideLoadingLayer();
    if (EventLayer* tab = findAncestor<EventLayer>()) {
        // The callback is bound to the tab and not to this layer, so it does not depend on this
        // layer still being there when the dialog is answered.
        modal::showMessage(tab, CCLocalizedString("MESSAGE_INVALID_ACCESSTOKEN"), bind(tab, &EventLayer::returnTitle),
                           {.size = {608, 340}});
    }
}

void EventDetailLayer::overLimitBookTapped(int button) {
    EventLayer* tab = findAncestor<EventLayer>();
    if (!tab) return;
    TabMenuLayer* tabMenu = TabMenuLayer::getInstance();
    switch (button) {
        case DialogButton::First:
            // Expansion opens on top of the events, while the other two choices leave them first.
            if (MapScene* home = MapScene::SearchMapScene(tab)) home->openScreen(BookExpansionDialogLayer::create(tab));
            return;
        // Going back may release this layer, so what follows uses local pointers and no members.
        case DialogButton::Second: tab->backButton_Tapped(); return tabMenu->powerMenu_Tapped();
        case DialogButton::Third: tab->backButton_Tapped(); return tabMenu->manaMenu_Tapped();
    }
}

void EventDetailLayer::overLimitArmsTapped(int button) {
    EventLayer* tab = findAncestor<EventLayer>();
    if (!tab || button != DialogButton::Second) return;
    tab->backButton_Tapped();
    TabMenuLayer::getInstance()->SwordList_Tapped();
}

void EventDetailLayer::showFailure(const std::string& message) {
    // Without an EventLayer above, no dialog appears.
    if (EventLayer* tab = findAncestor<EventLayer>()) tab->showFailureDialog(message);
}
