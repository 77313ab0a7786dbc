/*
 * Moves one harvest line by a chain of actions: startAction slides it in, and the end of each move
 * calls refleshAction, which starts the next climb or reports the finish. Only the inner node
 * moves, so the label's own position stays the village's to set.
 */
#include "game/home/village/TakeMaterialInfoLabel.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kFontSize = 27;
constexpr int kBackgroundOpacity = 127;
/// The label fades during the last.
constexpr int kClimbs = 5;

}  // namespace

TakeMaterialInfoLabel::TakeMaterialInfoLabel(const std::string& name, int count) {
    setContentSize(kSize);
    setAnchorPoint(anchor::Center);
    inner_ = add(Node::create(), {kSize.width, 0});
    background_ = inner_->add(LayerColor::create({0, 0, 0, 0}, kSize), {0, 0});
    text_ = inner_->add(LabelFactory::create(format("%s %+d", name, count), kFontSize, {kSize.width, kFontSize}),
                        kSize.center());
    text_->setOpacity(0);
}

void TakeMaterialInfoLabel::postInstanceToManager() {
    notifications().post(kAdded, this);
}

void TakeMaterialInfoLabel::startAction() {
    background_->runAction(fadeTo(kStepSeconds, kBackgroundOpacity));
    text_->runAction(fadeIn(kStepSeconds));
    runMove({-kSize.width, 0}, delay(kStepSeconds));
}

// After the slide come five climbs of 35, 175 in all. The sixth call only sets finished_, which
// the village checks, and posts.
void TakeMaterialInfoLabel::refleshAction() {
    if (climbs_ == kClimbs) {
        finished_ = true;
        return notifications().post(kFinished, this);
    }
    // Counted before the post below, because the village lets the next label in only once climbs_
    // is above 0.
    const bool isLast = ++climbs_ == kClimbs;
    if (climbs_ == 1) notifications().post(kMadeRoom);
    if (isLast) {
        for (Node* part : {background_, text_}) part->runAction(fadeTo(kStepSeconds, 0));
    }
    runMove({0, kSize.height}, isLast ? hide() : delay(kStepSeconds));
}

void TakeMaterialInfoLabel::runMove(Point offset, Action* afterwards) {
    inner_->runAction(
        sequence(moveBy(kStepSeconds, offset), afterwards, call(bind(this, &TakeMaterialInfoLabel::refleshAction))));
}
