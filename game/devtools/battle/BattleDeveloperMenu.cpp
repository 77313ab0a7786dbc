/*
 * Toggles a shaded list of developer commands over the running battle and keeps it fitted to the
 * window. A static table pairs the text of each command with a plain function; init() turns every
 * row into a label item, and a tap runs the function on the header the battle has at that moment.
 * layOut() records the orientation and the queue edge it worked with, and update() compares them
 * with the present ones each frame, so a new layout is made only after a change.
 */
#include "game/devtools/battle/BattleDeveloperMenu.h"

#include <algorithm>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/ui/screens/OrientedLayout.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 50000;
// One step off the menus' own priority, so the layer's catch-all touch handler does not share a
// rank with the rows.
constexpr int kTouchPriority = Menu::kTouchPriority + 1;
constexpr Color4 kShade{0, 0, 0, 150};
constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 34;
constexpr float kPadding = 14;
/// The rows keep this far from the window's top, where the battle header stands upright, and from the block queue.
constexpr float kPortraitTopMargin = 90, kLandscapeTopMargin = 20, kQueueMargin = 12;

// The handler is a template argument, so each instance is an ordinary function with nothing to
// capture and fits the table's function pointer.
template <void (BattleHeader::*Handler)()>
void withoutSender(BattleHeader* header, Node* /*sender*/) {
    (header->*Handler)();
}

struct Row {
    const char* name;
    void (*run)(BattleHeader*, Node*);
};

// Items appear in this order, with "Close" added after them. The handlers that want the sender use
// lambdas without captures, which convert to the same pointer type; a capturing lambda would not
// compile here.
const Row kRows[] = {
    {"KillAllEnemies", &withoutSender<&BattleHeader::KillAllEnemies>},
    {"AddCriticalCombo", &withoutSender<&BattleHeader::AddCriticalCombo>},
    {"AddSkillPoint", &withoutSender<&BattleHeader::AddSkillPoint>},
    {"BindCriticalGauge", &withoutSender<&BattleHeader::BindCriticalGauge>},
    {"ColorChainBonus", &withoutSender<&BattleHeader::ColorChainBonus>},
    {"SwordColorSetting", &withoutSender<&BattleHeader::SwordColorSetting>},
    {"TimeSettings", &withoutSender<&BattleHeader::TimeSettings>},
    {"UndeadSettings", &withoutSender<&BattleHeader::UndeadSettings>},
    {"BattleSimulation", &withoutSender<&BattleHeader::BattleSimulation>},
    {"SkillSetting", &withoutSender<&BattleHeader::SkillSetting>},
    {"ScriptSetting", &withoutSender<&BattleHeader::ScriptSetting>},
    {"SettingBackGround", [](BattleHeader* header, Node* sender) { header->SettingBackGround(sender); }},
    {"ParticleSetting", [](BattleHeader* header, Node* sender) { header->ParticleSetting(sender); }},
    {"EventSetting", [](BattleHeader* header, Node* sender) { header->EventSetting(sender); }},
};

}  // namespace

void BattleDeveloperMenu::toggle() {
    Layer* battleLayer = battle().getBattleLayer();
    // The tag given in addChild() below is what lets the next call find the menu and remove it, so
    // at most one is added this way.
    if (Node* shown = battleLayer->getChildByTag(kTag)) {
        shown->removeFromParent();
        return;
    }
    battleLayer->addChild(create(), kMenuZ, kTag);
}

bool BattleDeveloperMenu::init() {
    if (!Layer::init()) return false;
    shade_ = add(LayerColor::create(kShade), {0, 0});
    menu_ = add(Menu::create(), {0, 0});
    for (const Row& row : kRows) {
        // The row is captured by value, and the header is asked for on the tap, not here: without
        // a header the tap does nothing.
        menu_->addChild(MenuItemLabel::create(row.name, kFont, kFontSize, bind(this, [row](MenuItem* item) {
                                                  if (BattleHeader* header = battle().getHeader())
                                                      row.run(header, item);
                                              })));
    }
    menu_->addChild(MenuItemLabel::create("Close", kFont, kFontSize, bind(this, [this] { removeFromParent(); })));
    layOut();
    scheduleUpdate();
    // The battle under it takes no finger while the menu shows.
    enableTouch(kTouchPriority);
    return true;
}

void BattleDeveloperMenu::update(float) {
    // The exact float comparison settles because layOut() stores the result of the same queueTop()
    // call.
    if (isWindowLandscape() != landscape_ || queueTop() != queueTop_) layOut();
}

float BattleDeveloperMenu::queueTop() {
    SelectBlockUI4* queue = battle().getSelectBlockUI();
    return queue && queue->getBackground() ? queue->getBackground()->getWorldBoundingBox().maxY() : 0;
}

void BattleDeveloperMenu::layOut() {
    landscape_ = isWindowLandscape();
    shade_->setContentSize(winSize());

    // The rows stand in the band above the block queue, which would otherwise cover the last of them.
    queueTop_ = queueTop();
    const float bottom = queueTop_ + kQueueMargin;
    const float top = winSize().height - byOrientation(kPortraitTopMargin, kLandscapeTopMargin);

    const RefVector<Node>& items = menu_->getChildren();
    // Two items to a row, with an odd one alone at the end: the 14 commands and "Close" make 15
    // items, so seven rows of 2 and one of 1.
    if (landscape_) {
        const int count = static_cast<int>(items.size());
        std::vector<int> rows(count / 2, 2);
        if (count % 2 != 0) rows.push_back(1);
        menu_->alignItemsInColumns(rows);
    } else {
        // A tall column gives up its padding before it reaches the queue.
        float heights = 0;
        for (Node* item : items) heights += item->getScaledSize().height;
        // Counting at least two items keeps the divisor at 1 or more. With 15 items there are 14
        // gaps: 100 units to spare give a padding of about 7, 280 would give 20 but are held to
        // kPadding, and a column taller than the band gets 0.
        const float gaps = static_cast<float>(std::max<size_t>(items.size(), 2) - 1);
        menu_->alignItemsVertically(std::clamp((top - bottom - heights) / gaps, 0.0f, kPadding));
    }

    // The extent of the items is measured in the menu's own space, so it does not depend on where
    // the menu stood before.
    float lowest = 0, highest = 0;
    for (Node* item : items) {
        const Rect box = item->getBoundingBox();
        lowest = std::min(lowest, box.minY());
        highest = std::max(highest, box.maxY());
    }
    // Puts the middle of the items on the middle of the band. With a band from 212 to 870 and
    // items from -300 to 320, the menu goes to 531 and the items cover 231 to 851, leaving 19 on
    // both sides.
    menu_->setPosition(winCenter().x, (bottom + top - lowest - highest) / 2);
}

// A tap beside the rows ends here and does not close the menu.
bool BattleDeveloperMenu::onTouchBegan(const Touch& /*touch*/) {
    return true;
}
