/*
 * Turns the six bonuses of a sword into labels of an icon and a percentage.
 * createSwordStatusLabels pairs each value with its picture, sorts the pairs and passes them one
 * by one to createBonusLabel, until the limit or a zero ends the list.
 */
#include "game/collection/swords/SwordUtil.h"

#include <algorithm>
#include <array>

#include "game/collection/records/SwordModel.h"
#include "game/ui/labels/NumberLabelBMFont.h"

using namespace engine;

namespace {

constexpr Size kLabelSize{180, 38};
constexpr float kIconScale = 0.75f;
/// The number begins this far into the icon, in its widths.
constexpr float kNumberStart = 0.8f;

struct Bonus {
    const char* icon;
    float value;
};

Node* createBonusLabel(const Bonus& bonus) {
    Node* label = Node::create();
    label->setContentSize(kLabelSize);
    label->setAnchorPoint(anchor::Center);
    Sprite* icon = Sprite::create(bonus.icon);
    const Size iconSize = icon ? icon->getContentSize() * kIconScale : Size();
    if (icon) {
        icon->setScale(kIconScale);
        label->add(icon, iconSize.center());
    }
    // A value of 12.34 reads +12.3%. The icon's size is already scaled here: a picture 40 points
    // wide counts as 30, and the number starts at x = 24. Without a picture it starts at 0.
    if (Node* number = NumberLabelBMFont::createMediumLabel(format(" %+.1f%%", bonus.value))) {
        number->setAnchorPoint(anchor::Left);
        label->add(number, {iconSize.width * kNumberStart, iconSize.height / 2});
    }
    return label;
}

}  // namespace

RefVector<Node> SwordUtil::createSwordStatusLabels(const SwordModel* sword, unsigned long maxCount) {
    RefVector<Node> labels;
    if (!sword) return labels;
    std::array<Bonus, 6> bonuses{{
        {"stateless/Base/attr_Red.png", sword->redAdjust},
        {"stateless/Base/attr_Blue.png", sword->blueAdjust},
        {"stateless/Base/attr_Green.png", sword->greenAdjust},
        {"stateless/Base/attr_Yellow.png", sword->yellowAdjust},
        {"stateless/Base/attr_Purple.png", sword->purpleAdjust},
        {"stateless/Base/attr_Hp.png", sword->hpAdjust},
    }};
    // Which of two equal bonuses comes first is not promised; here it is the one of the earlier colour.
    std::ranges::stable_sort(bonuses, std::greater<>(), &Bonus::value);
    for (const Bonus& bonus : bonuses) {
        // Of 12, 5, 0, 0, 0 and -3, only 12 and 5 get labels.
        if (labels.size() >= maxCount || bonus.value == 0) break;
        labels.emplace_back(createBonusLabel(bonus));
    }
    return labels;
}
