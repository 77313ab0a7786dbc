#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/script/player/DeviceOrientation.h"

class ScriptPlayer;

namespace SPlayer {

class SPRootScene;

/// One part of a script's scene: it carries out the steps of its target and reports when each is done. A visual element
/// is the root of a layout of its own, whose timelines end their step with a callback named "complete".
class SPElement : public engine::Node, public engine::LayoutOwner {
public:
    /// What a scene built for the other orientation needs to look the same.
    virtual engine::Dictionary state() const;
    /// Shows that state at once, and completes nothing.
    virtual void restore(const engine::Dictionary& state);
    virtual void receiveAction(const std::string& type, const engine::Value& value) = 0;

    void complete();
    void completeEnabled() { reportsCompletion_ = true; }
    void completeDisabled() { reportsCompletion_ = false; }

    SPRootScene* getRootScene() const;
    ScriptPlayer* getPlayer() const;
    DEVICE_ORIENTATION getOrientation() const;

    bool hasTimeline(const std::string& name) const;
    /// Without such a timeline the step completes at once.
    void playTimeline(const std::string& name);
    void playTimelineInstant(const std::string& name);

    std::string getVar(const std::string& name) const;
    void setVar(const std::string& name, const std::string& value);
    std::string reviewItem(const std::string& text) const;

    engine::Callback<> onResolveTimelineCallback(const std::string& name) override;

protected:
    /// A type of step that does nothing but play a timeline.
    struct TimelineStep {
        std::string_view type;
        const char* timeline;
    };

    /// Plays the timeline of that type; a type that is not listed completes at once.
    void playStep(std::span<const TimelineStep> steps, const std::string& type);
    /// Tells whoever waits for the step.
    virtual void reportCompletion();

    /// False, leaving the sprite as it is, without a sprite, a path or a picture.
    static bool showImage(engine::Sprite* sprite, const std::string& path);
    static std::string assetPath(const std::string& key);
    static std::string word(const std::string& key);

private:
    std::string timeline_;
    bool reportsCompletion_ = true;
};

}  // namespace SPlayer
