/*
 * Holds the rules of a two-sided card, stores it as JSON and finds the pictures of the colours. A
 * special card and its broken form are neighbouring numbers, so breaking adds one and comparing
 * takes it off again.
 */
#include "game/battle/board/legacy/PuzzleCard.h"

#include "game/collection/records/ColorAttribute.h"
#include "game/data/files/ImageStore.h"

using namespace engine;

namespace {

// Turns 8 into 7 and 10 into 9, and leaves the rest as they are. A skill card thus equals its
// broken form, but not an obstacle.
int unbroken(int color) {
    return color == PuzzleCard::kBrokenSkill || color == PuzzleCard::kBrokenObstacle ? color - 1 : color;
}

}  // namespace

void PuzzleCard::breaking() {
    // Saved before the front changes. A skill card goes from 7 to 8 and keeps 7 here; breaking it
    // again would store 8 and clear the colour.
    orgAttribute = attribute;
    attribute = attribute == kSkill || attribute == kObstacle ? attribute + 1 : kColorNone;
}

bool PuzzleCard::isEqual(int color) const {
    return unbroken(attribute) == unbroken(color);
}

void PuzzleCard::reverse(Reverse kind) {
    // Both sides become obstacles, so a later swap changes nothing.
    if (kind == Reverse::Obstruct) attribute = attributeBack = kObstacle;
    if (kind == Reverse::Swap) std::swap(attribute, attributeBack);
}

/// The stored form names the front twice.
std::string PuzzleCard::toString() const {
    return format(R"({"attribute":"%d","attributeBack":"%d","attribute":"%d",)"
                  R"("coordinate":{"row":"%d","col":"%d"},"orgAttribute":"%d"})",
                  attribute, attributeBack, attribute, coordinate.row, coordinate.col, orgAttribute);
}

PuzzleCard PuzzleCard::fromString(const std::string& text) {
    // Text that does not parse is read as an empty value. The id and the start are not stored: the
    // card gets a new id, and starts at its saved place.
    const Value saved = parseJson(text).value_or(Value());
    PuzzleCard card(saved["attribute"].asInt(), saved["attributeBack"].asInt(),
                    {saved["coordinate"]["row"].asInt(), saved["coordinate"]["col"].asInt()});
    card.orgAttribute = saved["orgAttribute"].asInt();
    return card;
}

bool PuzzleCommon::isObstructive(int color) {
    return std::any_of(obstructiveAttributes_.begin(), obstructiveAttributes_.end(),
                       [&](const Value& listed) { return listed.asInt() == color; });
}

SpriteFrame* PuzzleCommon::getCardSpriteFrame(int color) {
    if (color < kColorRed || color > kColorPurple) return nullptr;
    return spriteFrameCache().spriteFrameByName(ImageStore::getBattleCard(color));
}

Rect PuzzleCommon::getCardTextureRect(int color) {
    const SpriteFrame* frame = getCardSpriteFrame(color);
    return frame ? frame->getRect() : Rect();
}

float PuzzleCommon::getCardTextureScale() {
    const float width = getCardTextureRect(kColorRed).size.width;
    // A red card 80 wide gives 100 / 80 = 1.25 at the default size. Without a picture the width is
    // 0, and the scale stays 1.
    return width > 0 ? cardImageSize.width / width : 1;
}
