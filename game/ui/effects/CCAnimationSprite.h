#pragma once

#include <string>

#include "engine/Engine.h"

/// A sprite that plays a numbered series of cached sprite frames, such as "SkillAttackUp_%02d.png". It shows its first
/// frame until it is started, and hides or removes itself when it stops. It begins at (100, 100).
class CCAnimationSprite : public engine::Sprite {
public:
    static constexpr int kLoopForever = -1;

    static CCAnimationSprite* create(const std::string& format = {}, int endFrame = 0) {
        return create(format, 0, endFrame);
    }
    static CCAnimationSprite* create(const std::string& format, int startFrame, int endFrame,
                                     float framesPerSecond = 30);
    CCAnimationSprite();

    /// Shows the current frame of the new series.
    void setFileName(const std::string& format);
    void setStartFrame(int frame);
    void setEndFrame(int frame);
    void setFrame(int frame) { frame_ = frame; }
    int getFrame() const { return frame_; }
    /// A negative rate stands for 24.
    void setFPS(float framesPerSecond);
    /// How many times it plays; 0 is once.
    void setLoop(int plays) { loop_ = plays; }
    /// Whether stopping removes the sprite instead of hiding it.
    void setAutoClean(bool clean) { autoClean_ = clean; }
    Sprite* getSprite() { return this; }

    // The target is kept alive and runs the action, so that the call comes in its next action step:
    //     flame->setCallBack(this, call(bind(this, &Skill::finish)));

    /// At the stop.
    void setCallBack(engine::Node* target, engine::Action* action) { ended_ = {target, action}; }
    /// Between two plays.
    void setCallBackInterval(engine::Node* target, engine::Action* action) { looped_ = {target, action}; }
    /// At every new frame, and once now.
    void setCallBackEnterframe(engine::Node* target, engine::Action* action);
    void removeCallBack() { ended_ = {}; }
    void removeCallBackInterval() { looped_ = {}; }
    void removeCallBackEnterframe() { enteredFrame_ = {}; }

    /// Plays from the start frame.
    void start();
    void stop();
    void pause() { state_ = State::Paused; }
    bool isPlaying() const { return state_ == State::Playing; }
    /// Goes on from where it is.
    void play() { state_ = State::Playing; }

    void update(float seconds) override;
    /// A target is usually an ancestor, so the callbacks go when the sprite does: the two would keep each other alive.
    void cleanup() override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Call {
        engine::Ref<engine::Node> target;
        engine::Ref<engine::Action> action;

        void fire() const;
    };

    void updateFrame();
    void doCallBack() const { ended_.fire(); }
    void doCallBackInterval() const { looped_.fire(); }
    void doCallBackEnterframe() const { enteredFrame_.fire(); }

    std::string format_;
    int frame_ = 0;
    int startFrame_ = 0;
    int endFrame_ = 0;
    int shownFrame_ = -1;
    State state_ = State::Stopped;
    float framesPerSecond_ = 30;
    /// Seconds, without those spent paused.
    float time_ = 0;
    float startTime_ = 0;
    int loop_ = 0;
    int playsDone_ = 0;
    bool autoClean_ = false;
    Call ended_, looped_, enteredFrame_;
};
