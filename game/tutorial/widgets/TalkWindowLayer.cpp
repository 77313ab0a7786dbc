/*
 * Shows a list of messages one tap at a time in a window with an animated finger. Each tap puts up
 * the message at page_ and reports its index; once the list is used up, the next tap reports the
 * message count and removes the layer.
 */
#include "game/tutorial/widgets/TalkWindowLayer.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = 10, kLabelZ = 20, kFingerZ = 30 };

constexpr int kTouchPriority = -129;
constexpr float kFrameSeconds = 0.093f;
/// There is no sixth picture.
constexpr int kFingerFrames[] = {1, 2, 3, 4, 5, 7};

}  // namespace

TalkWindowLayer::TalkWindowLayer(PageCallback callback, std::vector<std::string> messages, Point at, Size size)
    : callback_(std::move(callback)), messages_(std::move(messages)), at_(at), size_(size) {}

bool TalkWindowLayer::init() {
    if (!Layer::init()) return false;
    Node* window = Node::create();
    window->setPosition(at_);
    addChild(window);

    if (Sprite* background = Sprite::create("stateless/Tutorial/TalkBackground2.png")) {
        background->setScaleX(size_.width / kDefaultWidth);
        background->setScaleY(size_.height / kDefaultHeight);
        window->addChild(background, kBackgroundZ);
    }
    // With no messages the label is blank and the first tap closes the window.
    label_ =
        LabelFactory::create(messages_.empty() ? "" : messages_.front(), 27, {size_.width - 110, size_.height - 90});
    window->addChild(label_, kLabelZ);

    std::vector<std::string> frames;
    for (const int frame : kFingerFrames) frames.push_back(format("stateless/Tutorial/FingerPointer%d.png", frame));
    finger_ = Sprite::create(frames.front());
    if (finger_) {
        finger_->setAnchorPoint(anchor::BottomRight);
        // A window of 600 by 200 puts the finger's lower right corner at (320, -60), measured from
        // the window node.
        finger_->setPosition({size_.width / 2 + 20, 40 - size_.height / 2});
        window->addChild(finger_, kFingerZ);
        std::vector<Action*> steps;
        for (const std::string& frame : frames) {
            // The sprite runs this action itself, so the captured pointer is valid whenever a step
            // is called.
            steps.push_back(call([sprite = finger_, frame](Node*) {
                if (Texture* texture = textureCache().addImage(frame)) sprite->setTexture(texture);
            }));
            steps.push_back(delay(kFrameSeconds));
        }
        finger_->runAction(repeatForever(sequence(steps)));
    }
    return true;
}

void TalkWindowLayer::onEnter() {
    Layer::onEnter();
    enableTouch(kTouchPriority, true);
}

void TalkWindowLayer::onTouchEnded(const Touch&) {
    if (page_ >= messages_.size()) return releaseLayer();
    label_->setString(messages_[page_]);
    // With three messages, the tap that finds page_ at 2 shows the last one and hides the finger;
    // the next finds 3 and closes.
    if (page_ + 1 == messages_.size() && finger_) finger_->setVisible(false);
    callback_(static_cast<int>(page_));
    ++page_;
}

void TalkWindowLayer::releaseLayer() {
    if (std::exchange(released_, true)) return;
    setTouchEnabled(false);
    // The callback or the removal may drop the last other reference, so the layer holds itself
    // until both are done.
    Ref<TalkWindowLayer> keep(this);
    callback_(static_cast<int>(messages_.size()));
    removeFromParent();
}
