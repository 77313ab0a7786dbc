/*
 * Assembles a setting dialog on one panel node that is kept at the window's centre, so the
 * positions on it count from the middle. A derived dialog runs init first, then SetupDialog for
 * the board, menu and title, then addLabelButton once for each row, from the top down. A change of
 * layout only has to move the panel.
 */
#include "game/devtools/base/DebugSettingScene.h"

#include "game/devtools/base/SettingPanel.h"

using namespace engine;
using namespace SettingPanel;

namespace {

constexpr Color4 kPanelColour{0, 0, 0, 150};
constexpr Size kTitleBox{500, 80};
constexpr float kTitleY = 220;
constexpr float kRowTextSize = 40;
// Rows reach from -230 to 230 on a board 600 wide, which leaves 70 free at each side.
constexpr float kRowEdge = 230;

}  // namespace

bool DebugSettingScene::init(Node* caller) {
    if (!TestBaseBattleLayer::init()) return false;
    BaseInit();
    dimmer_->setVisible(false);
    caller_ = caller;
    panel_ = Node::create();
    addChild(panel_);
    centrePanel();
    return true;
}

void DebugSettingScene::SetupDialog(const std::string& title, MenuCallback ok) {
    SettingPanel::addBoard(panel_, kPanelColour, kPanelSize);
    menu_ = SettingPanel::addMenu(panel_, kMenuZ);

    title_ = LabelTTF::create(title, kFont, kTitleSize, kTitleBox, TextAlign::Center, VerticalAlign::Center);
    title_->setColor(color::White);
    panel_->add(title_, {0, kTitleY});

    menu_->add(SettingPanel::pressable(SettingPanel::kOkButton, std::move(ok)), {0, kOkY});
    // Rows start from the top again: without spaces they lie at 120, 50, -20 and so on.
    rowY_ = kFirstRowY;
}

DebugSettingScene::Row DebugSettingScene::addLabelButton(const std::string& name, const std::string& value,
                                                         MenuCallback tapped) {
    LabelTTF* nameLabel = LabelTTF::create(name, kFont, kRowTextSize);
    nameLabel->setColor(color::White);
    nameLabel->setAnchorPoint({0, 0.5f});
    panel_->add(nameLabel, {-kRowEdge, rowY_});

    LabelTTF* valueLabel = LabelTTF::create(value, kFont, kRowTextSize);
    valueLabel->setColor(color::White);
    MenuItemLabel* valueItem = MenuItemLabel::create(valueLabel, std::move(tapped));
    // Anchored at its right edge, so a value that changes length grows to the left and the column
    // stays aligned.
    valueItem->setAnchorPoint({1, 0.5f});
    menu_->add(valueItem, {kRowEdge, rowY_});

    rowY_ -= kRowPitch;
    return {nameLabel, valueItem};
}

void DebugSettingScene::setPortraitLayout() {
    TestBaseBattleLayer::setPortraitLayout();
    centrePanel();
}

void DebugSettingScene::setLandscapeLayout() {
    TestBaseBattleLayer::setLandscapeLayout();
    centrePanel();
}

void DebugSettingScene::centrePanel() {
    // The panel is null until init makes it, so an earlier layout call moves nothing here.
    if (panel_) panel_->setPosition(winCenter());
}
