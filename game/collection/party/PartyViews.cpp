/*
 * Draws the parts of a party that several screens show in the same way: the board, the leader's
 * skill, a member's tile and the sword row. The functions keep no state; they add to the node they
 * are given, or answer a new one for the caller to place. Missing pictures, leaders, members and
 * swords each have a plain substitute, so callers can use the results without checking them.
 */
#include "game/collection/party/PartyViews.h"

#include "game/collection/grids/Tiles.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/SwordModel.h"
#include "game/collection/swords/SwordUtil.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace partyview {

namespace {

constexpr float kMemberScale = 0.85f;
constexpr float kSwordScale = 0.93f;
constexpr Point kSwordAt{25, 19};
constexpr Point kSwordNameAt{156, 87.5f};
constexpr float kLevelGap = 10;
constexpr int kMaxSwordStatuses = 3;
constexpr Point kFirstStatusAt{250, 45};
constexpr float kStatusStep = 130;
/// What a bonus's figure keeps clear before the next bonus's icon.
constexpr float kStatusGap = 6;

Node* addLabel(Node* parent, const std::string& text, float size, Size box, TextAlign align, Color3 color, Point anchor,
               Point position) {
    LabelFactory* label = LabelFactory::create(text, size, box, align);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return parent->add(label, position);
}

/// The bonuses stand closer than their labels are wide: a figure that would run into the next bonus's icon, which
/// starts where its own label does one step further on, is set smaller to end short of it.
void fitStatus(Node* status) {
    // Takes a label's position as its left edge. A figure at x 40 has 130 - 6 - 40 = 84 points of
    // room; if it is 105 wide, its scale is multiplied by 84 / 105 = 0.8. Figures that fit keep
    // their size.
    for (Node* part : status->getChildren()) {
        if (part->getKind() != NodeKind::Label) continue;
        const float room = kStatusStep - kStatusGap - part->getPosition().x;
        const float width = part->getContentSize().width * part->getScale();
        if (width > room && width > 0) part->setScale(part->getScale() * room / width);
    }
}

}  // namespace

Node* createBoard(const char* picture, Size fallbackSize) {
    if (Sprite* board = Sprite::create(picture)) return board;
    Node* bare = Node::create();
    bare->setContentSize(fallbackSize);
    // Callers place a board by its middle, so the bare node must be anchored there too.
    bare->setAnchorPoint(anchor::Center);
    return bare;
}

void addLeaderSkill(Node* view, const GrimoireModel* leader, Point titleAt, Point commentAt) {
    // Skill ids start at 1; 0 or less means that the leader has none. The comment label is then
    // left out.
    const bool hasSkill = leader && leader->getGroupSkillId() >= 1;
    const std::string name =
        hasSkill ? leader->getGroupSkillName() : CCLocalizedString("MESSAGE_MAP_HELPER_NO_PARTYSKILL");
    addLabel(view, CCLocalizedString("WORD_PARTY_SKILL") + ": " + name, 28, {576, 28}, TextAlign::Left,
             kSkillTitleColor, anchor::TopLeft, titleAt);
    if (hasSkill) {
        addLabel(view, leader->getGroupSkillComment(), 24, {554, 72}, TextAlign::Left, color::White, anchor::TopLeft,
                 commentAt);
    }
}

ThumbImageLayer* createMemberThumb(const BookComModel* member, int slot) {
    ThumbImageLayer* tile = ThumbImageLayer::create();
    if (member) tiles::show(*tile, *member);
    tile->setScale(kMemberScale);
    // The tag carries the slot, which is -1 for the review's helper.
    tile->setTag(slot);
    return tile;
}

ThumbImageLayer* showSword(Node* row, const SwordModel* sword) {
    ThumbImageLayer* tile = row->add(ThumbImageLayer::create(), kSwordAt);
    tile->setScale(kSwordScale);
    // The empty tile is still answered, because callers go on to set it up.
    if (!sword) return tile;

    tiles::show(*tile, *sword);
    tile->setHeaderLabelHidden(false);
    const Node* name = addLabel(row, sword->name, 24, {}, TextAlign::Left, color::White, anchor::Left, kSwordNameAt);
    // The levels follow the name at its real width: a name 200 points wide puts them at 156 + 200
    // + 10 = 366.
    addLabel(row, format("Lv.%2d/MAX Lv.%2d", sword->level, sword->limitLevel), 22, {}, TextAlign::Left, color::White,
             anchor::Left, {kSwordNameAt.x + name->getContentSize().width + kLevelGap, kSwordNameAt.y});
    const RefVector<Node> statuses = SwordUtil::createSwordStatusLabels(sword, kMaxSwordStatuses);
    for (std::size_t index = 0; index < statuses.size(); ++index) {
        // Works on positions inside the bonus's own node, so it can run before the node is in the
        // row.
        fitStatus(statuses[index].get());
        // Up to three bonuses stand at x 250, 380 and 510.
        row->add(statuses[index].get(), kFirstStatusAt + Point(kStatusStep * static_cast<float>(index), 0));
    }
    return tile;
}

}  // namespace partyview
