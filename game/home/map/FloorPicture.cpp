/*
 * Builds the picture of a floor from the state of its model at that moment, and wraps it in a
 * button. Only a revealed floor gets a picture. The mark goes first, as it sets the size by which
 * the bonus and the new mark are placed. Nothing here watches the model, so a floor whose state
 * changes needs a new picture.
 */
#include "game/home/map/FloorPicture.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/home/map/MapLayerModel.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kFirstPictureTag = 10000;
constexpr Point kStaminaPosition{55, 12};
constexpr Point kBattlesPosition{113, 12};
constexpr Color3 kStaminaColor{99, 255, 99};
constexpr Color3 kBattlesColor{255, 99, 99};

void loadSheets() {
    for (const char* sheet : {"texPack/mapmark.plist", "texPack/mapmark_mondan.plist", "texPack/toridePack.plist"}) {
        spriteFrameCache().addSpriteFramesWithFile(sheet);
    }
}

// A floor that does not exist counts as not cleared.
bool isCleared(int scenarioId, int branch) {
    const DungeonFloorModel* floor = MapLayerModel::getInstance()->getFloorModelFromScenarioId(scenarioId, branch);
    return floor && floor->getIsCleared();
}

bool isGuarded(const DungeonFloorModel& floor) {
    return floor.getIsLastFloor() && !floor.getIsCleared();
}

const char* bonusKindPicture(unsigned char type) {
    switch (type) {
        case BenefitType::Experience: return "Map/BonusExp.png";
        case BenefitType::Mana: return "Map/BonusMana.png";
        case BenefitType::Drops: return "Map/BonusDrop.png";
        case BenefitType::Stamina: return "Map/BonusStamina.png";
        default: return nullptr;
    }
}

// Exact comparison works because 0.5, 1.5 and 2 have exact float values; another multiplier has no
// picture.
const char* bonusNumberPicture(float multiplier) {
    if (multiplier == 0.5f) return "stateless/Map/BonusNumber05.png";
    if (multiplier == 1.5f) return "Map/BonusNumber15.png";
    if (multiplier == 2) return "Map/BonusNumber20.png";
    return nullptr;
}

}  // namespace

// Floor 7-2 shows once 7-1 is cleared and either 6-0 or 7-2 itself is cleared too. The main floor
// of scenario 1 is open from the start.
bool FloorPicture::isRevealed(const DungeonFloorModel& floor) {
    const int scenarioId = floor.getScenarioID();
    const bool reached = scenarioId <= 1 || floor.getIsCleared() || isCleared(scenarioId - 1, 0);
    return reached && (floor.getBranch() < 1 || isCleared(scenarioId, floor.getBranch() - 1));
}

Sprite* FloorPicture::createClosedFort(const DungeonFloorModel& floor) {
    loadSheets();
    const std::string frame = floor.getTorideOffImage();
    return spriteFrameCache().hasSpriteFrame(frame) ? createWithSpriteFrameName(frame)
                                                    : Sprite::create("stateless/Map/toride_off.png");
}

bool FloorPicture::init(const DungeonFloorModel* floor) {
    if (!isRevealed(*floor) || !showMark(*floor)) return false;
    setTag(kFirstPictureTag + floor->getScenarioID() + floor->getBranch());
    addLabels(*floor);
    addBonus(*floor);
    if (floor->getIsNew()) addNewMark(*floor);
    return true;
}

// An uncleared last floor shows a chest on a side path and a fort on the main path. When the
// fort's own frame is missing, a general picture takes its place, and this is reported only if the
// floor names a fort.
bool FloorPicture::showMark(const DungeonFloorModel& floor) {
    loadSheets();
    if (!isGuarded(floor)) return initWithSpriteFrameName(floor.getColor());
    if (floor.getBranch() != 0) return initWithFile("stateless/Map/takarabako_red.png");

    const std::string fort = floor.getTorideImage();
    if (spriteFrameCache().hasSpriteFrame(fort)) return initWithSpriteFrameName(fort);
    if (!fort.empty()) {
        ErrorReportWrapper::create()->sendErrorToServer("MapLayer::getFloorImage", -1,
                                                        "存在しない砦画像が指定されてます。[%s]", floor.getColor());
    }
    return initWithFile("stateless/Map/toride.png");
}

Point FloorPicture::numberPosition() const {
    return getContentSize().center() + Point(0, 10);
}

void FloorPicture::addLabels(const DungeonFloorModel& floor) {
    const auto addLabel = [this](Node* label, Point position, Color3 color) {
        if (!label) return;
        label->setColor(color);
        // The labels belong to the picture as its children; the list only serves to switch them
        // together.
        labels_.push_back(add(label, position));
    };
    // A fort, a chest and every side floor go without the number.
    if (floor.getBranch() == 0 && !isGuarded(floor)) {
        const std::string number = format("%d-%d", floor.getDungeonId(), floor.getDungeonLayerID());
        addLabel(NumberLabelBMFont::createLargeLabel(number), numberPosition(), color::White);
    }
    addLabel(NumberLabelBMFont::createSmallLabel(std::to_string(floor.getStamina())), kStaminaPosition, kStaminaColor);
    addLabel(NumberLabelBMFont::createSmallLabel(std::to_string(floor.getBattles())), kBattlesPosition, kBattlesColor);
}

void FloorPicture::setLabelsVisible(bool visible) {
    for (Node* label : labels_) label->setVisible(visible);
}

void FloorPicture::addBonus(const DungeonFloorModel& floor) {
    const DungeonModel* dungeon = floor.getDugeonModel();
    const char* kindFile = dungeon ? bonusKindPicture(dungeon->getBenefitType()) : nullptr;
    const char* numberFile = dungeon ? bonusNumberPicture(dungeon->getBenefitValue()) : nullptr;
    // Both parts or nothing: a kind whose multiplier has no picture shows no bonus.
    if (!kindFile || !numberFile) return;

    Sprite* kind = Sprite::create(getLocaleImagePath(kindFile));
    Sprite* number = Sprite::create(getLocaleImagePath(numberFile));
    if (!kind || !number) return;
    add(kind, getContentSize().at(0.5f, 1) + Point(0, 15));
    add(number, kind->getPosition() - Point(0, number->getContentSize().height + 10));
}

void FloorPicture::addNewMark(const DungeonFloorModel& floor) {
    Sprite* mark = add(Sprite::create("stateless/Map/NewDungeon.png"), numberPosition() - Point(0, 35));
    if (mark) mark->setAnchorPoint(anchor::Left);
    // The finger points at new floors of scenario 1 alone.
    if (floor.getScenarioID() != 1) return;
    FingerPointerSprite* finger = add(FingerPointerSprite::create(), getContentSize().at(1, 1));
    finger->setAnchorPoint(anchor::TopRight);
    finger->setRotation(45);
}

FloorButton::FloorButton(DungeonFloorModel* floor, FloorPicture* picture, MenuCallback tapped) : picture_(picture) {
    setContentSize(picture->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setTouchPriority(kPriority);
    // MapLayer finds a floor's mark by the user object of its direct children, so the button needs
    // the floor as well as its item.
    setUserObject(floor);
    add(MenuItemSprite::create(picture, nullptr, std::move(tapped)), getContentSize().center())->setUserObject(floor);
}

void FloorButton::wait(float seconds) {
    setVisible(false);
    // The delay changes nothing by itself. While it runs isWaiting is true, and MapLayer::update
    // may show the button again only after it.
    runAction(delay(seconds));
}
