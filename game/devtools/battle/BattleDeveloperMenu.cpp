#include "game/devtools/battle/BattleDeveloperMenu.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/ui/screens/OrientedLayout.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 50000;
constexpr int kTouchPriority = Menu::kTouchPriority + 1;
constexpr Color4 kShade{0, 0, 0, 150};
constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 34;
constexpr float kPadding = 14;

template <void (BattleHeader::*Handler)()>
void withoutSender(BattleHeader* header, Node* /*sender*/) {
    (header->*Handler)();
}

struct Row {
    const char* name;
    void (*run)(BattleHeader*, Node*);
};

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
    if (isWindowLandscape() != landscape_) layOut();
}

void BattleDeveloperMenu::layOut() {
    landscape_ = isWindowLandscape();
    shade_->setContentSize(winSize());
    menu_->setPosition(winCenter());
    if (!landscape_) return menu_->alignItemsVertically(kPadding);
    const int items = static_cast<int>(menu_->getChildren().size());
    std::vector<int> rows(items / 2, 2);
    if (items % 2 != 0) rows.push_back(1);
    menu_->alignItemsInColumns(rows);
}

bool BattleDeveloperMenu::onTouchBegan(const Touch& /*touch*/) {
    return true;
}
