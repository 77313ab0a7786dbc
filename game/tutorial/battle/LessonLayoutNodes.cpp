/*
 * Supplies the custom nodes that a battle lesson's layout files can name, and the loader library
 * that creates them. While a file is read, its text properties reach the setters here: one moves a
 * node onto an element of the running battle, one picks a translated text, and one stores the path
 * of a nested layout to be read when it is shown. The root layer listens to its timeline and its
 * buttons, and tells its owner once when the lesson closes.
 */
#include "game/tutorial/battle/LessonLayoutNodes.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr const char* kLessonTexts[] = {
    "TUTORIAL_BATTLE_HOLD_BLOCKS", "TUTORIAL_BATTLE_SLASH_BLOCKS", "TUTORIAL_BATTLE_SLASH_TIMER",
    "TUTORIAL_BATTLE_TIME_WARP",   "TUTORIAL_BATTLE_RAINBOW",      "TUTORIAL_BATTLE_CROSS",
    "TUTORIAL_BATTLE_FREE",        "TUTORIAL_BATTLE_ONEWAY",       "TUTORIAL_BATTLE_MULTISLASH"};

constexpr Point kLeaderIconOffset{50, 120};

// A position is relative to the parent, so the parent converts it. A missing node or parent gives
// the origin, which placeOf passes on as a place like any other.
Point worldOf(const Node* node) {
    return node && node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : Point{};
}

/// Where an attached node of that name goes, if the battle has it.
std::optional<Point> placeOf(const std::string& name) {
    const Size window = winSize();
    BattleManager* running = BattleManager::GetInstance();
    if (!running) return std::nullopt;
    if (name == "Button_Go" || name == "SkillDialogOK") return worldOf(running->getAttackArrow());
    if (name == "PlayerIcon0") {
        const UnitList& members = playerManager().getMembers();
        if (members.empty() || !members.front()->data.sprite) return std::nullopt;
        return worldOf(members.front()->data.sprite) + kLeaderIconOffset;
    }
    if (name == "TargetPoint0") {
        const UnitList& members = playerManager().getMembers();
        if (members.empty()) return std::nullopt;
        const UnitList weak = enemyManager().GetWeakTarget(members.front());
        if (weak.empty() || !weak.front()->data.sprite) return std::nullopt;
        const Sprite* enemy = weak.front()->data.sprite;
        // A quarter of the drawn height above the enemy's position: a height of 200 at scale 0.5
        // adds 200 * 0.5 / 4 = 25.
        return worldOf(enemy) + Point(0, enemy->getContentSize().height * enemy->getScaleY() / 4);
    }
    if (name == "SlashTimer") return Point{0, window.height};
    if (name == "TimerPoint") return window.at(0.2f, 0.95f);
    if (name == "TimerWarpPoint") return window.at(0.5f, 0.95f);
    if (name == "TargetCCCounter") {
        const TestComboLayer* counter = playerManager().getComboLayer();
        return counter ? std::optional(counter->GetSwordPosition()) : std::nullopt;
    }
    if (name == "TTScreenCenter") return window.at(0.5f, 0.8f);
    return std::nullopt;
}

}  // namespace

// ---- The root

void TutorialBattleCCBLayer::onEnter() {
    Layer::onEnter();
    animator_ = LayoutAnimator::of(this);
    if (animator_) animator_->setDelegate(this);
}

void TutorialBattleCCBLayer::onExit() {
    // The animator may outlive this layer's time on the scene, so it must not keep a pointer to
    // it; onEnter sets the delegate afresh.
    if (animator_) animator_->setDelegate(nullptr);
    Layer::onExit();
}

void TutorialBattleCCBLayer::completedAnimationSequenceNamed(const std::string&) {
    if (!repeat_) close();
}

ControlCallback TutorialBattleCCBLayer::onResolveCCBCCControlSelector(const std::string& name) {
    if (name == "OnTapClose:") return bind(this, &TutorialBattleCCBLayer::close);
    if (name == "OnTapContinue:") return bind(this, &TutorialBattleCCBLayer::continueAnimation);
    return {};
}

Callback<> TutorialBattleCCBLayer::onResolveTimelineCallback(const std::string& name) {
    if (name == "PauseAnimation:") return bind(this, &TutorialBattleCCBLayer::pauseAnimation);
    if (name == "CloseScene:") return bind(this, &TutorialBattleCCBLayer::close);
    return {};
}

void TutorialBattleCCBLayer::close() {
    // A tap, a timeline callback and the end of the timeline can each ask to close. The first one
    // wins, so the owner hears of it once.
    if (std::exchange(closed_, true)) return;
    pauseSchedulerAndActions();
    if (animator_) animator_->setDelegate(nullptr);
    // Stays the last step, because the owner may let go of this layer in CloseCcbi and no member
    // may be touched afterwards.
    if (owner_) owner_->CloseCcbi();
}

// ---- The nodes inside

void TutorialBattleAttachNode::SetTargetName(const std::string& name) {
    target_ = name;
    const std::optional<Point> place = placeOf(name);
    // An unknown name, or a battle that lacks the element, leaves the node where the layout put
    // it, though the name is still kept.
    if (!place) return;
    setPosition(*place);
    const Size window = winSize();
    // Stretches the node in landscape only: a window of 960 by 640 multiplies its horizontal scale
    // by 1.5.
    if (name == "SlashTimer" && window.width > window.height) setScaleX(getScaleX() * window.width / window.height);
}

TutorialBattleMultiLangLabel::TutorialBattleMultiLangLabel() {
    for (const char* key : kLessonTexts) texts_[key] = CCLocalizedString(key);
}

void TutorialBattleMultiLangLabel::SetRefName(const std::string& name) {
    if (const auto found = texts_.find(name); found != texts_.end()) setString(found->second);
}

// Only notes the path. Reading waits until the node is visible, so a nested layout that is never
// shown is never loaded.
void TutorialCCBICreator::SetFilePath(const std::string& path) {
    path_ = path;
    pending_ = true;
}

void TutorialCCBICreator::setVisible(bool visible) {
    Node::setVisible(visible);
    if (visible) createIfPending();
}

void TutorialCCBICreator::onEnter() {
    Node::onEnter();
    // Catches a node that was visible before its path was set, where setVisible had nothing
    // pending to create.
    if (isVisible()) createIfPending();
}

void TutorialCCBICreator::createIfPending() {
    // The flag is cleared before the read, so hiding and showing the node again adds no second
    // copy, and an unreadable file is not tried again until a new path is set.
    if (!std::exchange(pending_, false)) return;
    if (Node* nested = LayoutReader().readFile(path_)) {
        addChild(nested);
    } else {
        reportUnreadableLayout("TutorialCCBICreator::setVisible", path_);
    }
}

namespace lessonLayout {

void addLessonNodes(LoaderLibrary& library) {
    // The first name is the class as layout files write it, the second the property whose text is
    // handed to the setter.
    library.add("AttachNode", LoaderOf<TutorialBattleAttachNode>::loader()->withText(
                                  "AttachTarget", &TutorialBattleAttachNode::SetTargetName));
    library.add("MultiLangLabel", LoaderOf<TutorialBattleMultiLangLabel>::loader()->withText(
                                      "TextRef", &TutorialBattleMultiLangLabel::SetRefName));
}

std::unique_ptr<LoaderLibrary> createLoaderLibrary() {
    auto library = std::make_unique<LoaderLibrary>();
    library->add("TutorialLayer", LoaderOf<TutorialBattleCCBLayer>::loader());
    addLessonNodes(*library);
    // The root and this creator are registered here and not in addLessonNodes, so a library that
    // is filled by that function alone does not get them from it.
    library->add("CCBICreator",
                 LoaderOf<TutorialCCBICreator>::loader()->withText("filePath", &TutorialCCBICreator::SetFilePath));
    return library;
}

}  // namespace lessonLayout
