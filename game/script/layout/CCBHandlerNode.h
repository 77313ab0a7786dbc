#pragma once

#include <string>

#include "engine/Engine.h"

namespace SPlayer {

/// Holds a layout, plays its timelines by name and reports their ends. It can remove itself after a chosen one.
class CCBHandlerNode : public engine::Node, public engine::TimelineDelegate {
public:
    static constexpr const char* kDefaultTimeline = "Default Timeline";

    static CCBHandlerNode* create() { return engine::make<CCBHandlerNode>(); }

    /// Replaces the layout; null leaves the handler without one.
    void setSceneNode(engine::Node* node);
    engine::Node* getNode() const { return scene_; }
    /// Whether there is a layout to play.
    bool active() const { return animator_ != nullptr; }

    bool hasTimeline(const std::string& name) const { return active() && animator_->hasTimeline(name); }
    /// Does nothing for a name that the layout lacks.
    void playTimeline(const std::string& name);
    /// Empty when none runs.
    std::string getRunningTimelineName() const;

    /// Sets whether the handler removes itself when its timeline ends: the default one, unless another has been named.
    void isAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    void isAutoRemoveOnFinish(bool remove, const std::string& timelineName);
    /// Called at the end of every timeline; it may take the handler. Its target is kept alive until clean-up.
    void setAnimationCompletedCallback(engine::Callback<void(CCBHandlerNode*)> callback);

    void completedAnimationSequenceNamed(const std::string& name) override;
    void cleanup() override;

private:
    engine::Ref<engine::Node> scene_;
    engine::Ref<engine::LayoutAnimator> animator_;
    engine::Callback<void(CCBHandlerNode*)> completed_;
    engine::Ref<engine::Object> completionTarget_;
    std::string autoRemoveTimeline_ = kDefaultTimeline;
    bool autoRemove_ = false;
};

}  // namespace SPlayer
