/*
 * Draws the facts about one grimoire from scratch each time: a new record or a new layout clears
 * the panel and adds everything again. Positions count from the lower left corner of each frame,
 * and texts are measured as they are placed so that neighbours can shrink to the room left. No
 * child is remembered between builds, so clearing cannot leave a stale pointer.
 */
#include "game/collection/detail/GrimoireFactsPanel.h"

#include "game/collection/grids/Tiles.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/screens/OrientedLayout.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr float kBoxHeight = 120;
constexpr float kStripHeight = 50;
/// The tile takes up this much beside the name frame.
constexpr float kTileColumn = 100;

/// Adds a nine-slice by its lower left corner; a missing picture leaves a bare node to build on.
Node* addFrame(Node* parent, const char* picture, Rect centre, Rect place) {
    Node* frame = Scale9Sprite::create(picture, centre);
    if (!frame) frame = Node::create();
    frame->setAnchorPoint(anchor::BottomLeft);
    frame->setContentSize(place.size);
    return parent->add(frame, place.origin);
}

/// Adds a label, shrunk to `room` if it is wider, and answers the width that it takes.
float addLabel(Node* parent, Node* label, Point position, Point anchor, float room = 1000) {
    if (!label) return 0;
    // The width includes the label's present scale, so the correction multiplies that scale. A
    // label 300 wide at scale 0.6 in a room of 200 ends at 0.4, and 200 is returned.
    const float width = label->getScaledSize().width;
    if (width > room) label->setScale(label->getScale() * room / width);
    label->setAnchorPoint(anchor);
    parent->add(label, position);
    return std::min(width, room);
}

LabelBMFont* caption(const std::string& text, float scale) {
    LabelBMFont* label = LabelBMFont::create(text, "font/Fnt_StatusLabel.fnt");
    if (label) label->setScale(scale);
    return label;
}

// Line breaks are dropped without a space in their place, so the words around one are joined.
std::string oneLine(std::string text) {
    std::erase(text, '\n');
    return text;
}

}  // namespace

void GrimoireFactsPanel::showDetailLabels(BookComModel* model) {
    model_ = model;
    layOut();
}

void GrimoireFactsPanel::layOut() {
    // Comes before the check for a model, so a null model leaves an empty panel of the usual size.
    removeAllChildren();
    setContentSize({640, 350});
    if (!model_) return;

    const float width = byOrientation(600.f, 540.f);
    // The tile is only a picture here and must not take touches.
    add(tiles::create(*model_), {20, 260})->setTouchEnabled(false);
    addNameFrame(width - kTileColumn);

    // The cost falls by one for each level above the first and stops at 1: a cost of 10 shows 10
    // at level 1, 8 at level 3 and 1 at level 12.
    const std::string levelLine =
        format("Lv.%d  %d%s", std::max(1, model_->getSkillLevel()),
               std::max(1, model_->getSkillCost() - model_->getSkillLevel() + 1), CCLocalizedString("WORD_MP"));
    addSkillBox({"WORD_SKILL", model_->getSkillName(), {0, 255, 255}, model_->getSkillComment(), levelLine}, {20, 130},
                width);
    // The party skill has no level, so `levelLine` stays empty and the right end of its strip is
    // blank.
    addSkillBox({"WORD_PARTY_SKILL", model_->getGroupSkillName(), {0, 255, 0}, model_->getGroupSkillComment()}, {20, 5},
                width);
}

void GrimoireFactsPanel::addNameFrame(float width) {
    Node* frame =
        addFrame(this, "stateless/Base/FrameA_Base_Black.png", {30, 30, 46, 46}, {130, 250, width, kBoxHeight});
    const BookComModel& model = *model_;
    // Three equal columns between the margins: a width of 500 gives (500 - 40) / 3, about 153
    // each.
    const float left = 20, column = (width - 2 * left) / 3;

    const std::string name = format("No.%00d \n%s", model.getTargetId(), model.getName());
    addLabel(frame, LabelFactory::create(name, 28, {}, TextAlign::Left), {left, 77}, anchor::Left, column - 6);
    addLabel(frame, LabelFactory::create(model.getTribeName(), 30), {left, 27}, anchor::Left, column - 6);

    // Column 0 belongs to the name and the tribe, so the figures use columns 1 and 2. Rows count
    // from the top.
    const struct {
        const char* key;
        const char* separator;
        std::string value;
        int column, row;
    } figures[] = {
        {"WORD_MAX_LV", " : ", format("%d / ", std::max(1, model.getLevel())) + std::to_string(model.getMaxLevel()), 1,
         1},
        {"WORD_COST", ": ", std::to_string(model.getCost()), 1, 2},
        {"WORD_HIT_POINT", ": ", std::to_string(model.getHp()), 2, 0},
        {"WORD_ATTACK_POINT", ": ", std::to_string(model.getAttack()), 2, 1},
        {"WORD_HEAL_POINT", ": ", std::to_string(model.getHeal()), 2, 2},
    };
    for (const auto& figure : figures) {
        // Rows 0, 1 and 2 lie at heights 93, 60 and 27; the last one lines up with the tribe's
        // name.
        const Point start(left + column * static_cast<float>(figure.column),
                          93 - 33.f * static_cast<float>(figure.row));
        // The middle column stops 14 short, which keeps its figures off the captions of the next.
        const float room = column - (figure.column == 1 ? 14 : 0);
        // The figure goes first, at the right edge, because its width decides what is left for the
        // caption. With a room of 139 and a figure 60 wide, the caption is shrunk to at most 79.
        const float taken =
            addLabel(frame, NumberLabelBMFont::createSmallLabel(figure.value), start + Point(room, 0), anchor::Right);
        addLabel(frame, caption(CCLocalizedString(figure.key) + figure.separator, 0.6f), start, anchor::Left,
                 room - taken);
    }
}

void GrimoireFactsPanel::addSkillBox(const Skill& skill, Point corner, float width) {
    Node* box = addFrame(this, "stateless/Base/FrameC_Base_Light.png", {40, 30, 46, 46}, {corner, {width, kBoxHeight}});
    Node* strip = addFrame(box, "stateless/Base/FrameC_Half_Black.png", {40, 30, 50, 50},
                           {0, kBoxHeight - kStripHeight, width, kStripHeight});
    addFrame(strip, "stateless/Base/FrameC_Border.png", {22, 14, 2, 2}, {0, 0, width, 30});

    const float y = kStripHeight / 2, margin = width * 0.04f;
    // Both edges move inwards past their captions, and the name gets what remains. At width 600
    // the margin is 24; a caption of 100 and a level line of 150 put the edges at 134 and 416,
    // which leaves 282.
    float left = margin, right = width - margin;
    left += 10 + addLabel(strip, caption(format("%s:", CCLocalizedString(skill.captionKey)), 0.65f), {left, y},
                          anchor::Left);
    right -= 10 + addLabel(strip, caption(skill.levelLine, 0.65f), {right, y}, anchor::Right);
    LabelFactory* name = LabelFactory::create(oneLine(skill.name), 31);
    name->setColor(skill.nameColor);
    addLabel(strip, name, {left, y}, anchor::Left, right - left);

    // Wraps within a fixed area. The strip's lower edge is at 70, so a top at 67 starts the text
    // just below it.
    LabelFactory* description = LabelFactory::create(oneLine(skill.description), 28, {width - 52, 60}, TextAlign::Left);
    description->setColor(color::Black);
    addLabel(box, description, {32, 67}, anchor::TopLeft);
}
