#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

/// The base of every layer that comes from a layout file. It reports the ends of the file's timelines, and can remove
/// itself after the last. Subclasses keep the file's members and answer its handlers as a `LayoutOwner`.
class CCBILayer : public engine::Layer, public engine::LayoutOwner, public engine::TimelineDelegate {
public:
    /// May take the name of the timeline that has ended.
    using TimelineEndCallback = engine::Callback<void(const std::string&)>;

    static CCBILayer* create() { return engine::make<CCBILayer>(); }

    virtual void setCCBAnimationManager(engine::LayoutAnimator* manager);
    engine::LayoutAnimator* getCCBAnimationManager() const { return manager_; }
    /// 0 for a name that the file lacks.
    int getSequenceId(const std::string& name) { return sequenceIds_[name]; }

    void setTimelineEndCallback(TimelineEndCallback callback) { timelineEnded_ = std::move(callback); }
    /// Whether the layer removes itself when a timeline ends that has no other chained to it.
    void setRemoveByComplete(bool remove) { removeByComplete = remove; }
    bool getRemoveByComplete() const { return removeByComplete; }

    void completedAnimationSequenceNamed(const std::string& name) override;
    /// Stops every action. No end is reported any more until the manager is set again.
    void onExit() override;

private:
    engine::Weak<engine::LayoutAnimator> manager_;
    std::map<std::string, int> sequenceIds_;
    TimelineEndCallback timelineEnded_;
    bool removeByComplete = false;
};

/// `CCBILayerLoader<T>::loader()` makes the root of a layout a `T`.
template <class T>
using CCBILayerLoader = engine::LoaderOf<T>;
