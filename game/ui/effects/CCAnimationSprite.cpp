/*
 * Turns elapsed time into a frame number and shows the cached picture of that number. `update`
 * drives the playing: past the end frame it calls `start` for another play or else `stop`. The
 * clock also runs while the sprite is stopped, so `start` notes its present reading and the frames
 * count from there.
 */
#include "game/ui/effects/CCAnimationSprite.h"

using namespace engine;

CCAnimationSprite* CCAnimationSprite::create(const std::string& format, int startFrame, int endFrame,
                                             float framesPerSecond) {
    auto* sprite = make<CCAnimationSprite>();
    // The name comes last, since setting it shows a picture, and by then the range has moved
    // `frame_` to the start frame.
    sprite->setStartFrame(startFrame);
    sprite->setEndFrame(endFrame);
    sprite->setFPS(framesPerSecond);
    sprite->setFileName(format);
    return sprite;
}

CCAnimationSprite::CCAnimationSprite() {
    setPosition(100, 100);
    scheduleUpdate();
}

void CCAnimationSprite::setFileName(const std::string& format) {
    format_ = format;
    shownFrame_ = -1;
    updateFrame();
}

void CCAnimationSprite::setStartFrame(int frame) {
    startFrame_ = frame;
    frame_ = std::max(frame_, frame);
}

void CCAnimationSprite::setEndFrame(int frame) {
    endFrame_ = frame;
    frame_ = std::min(frame_, frame);
}

void CCAnimationSprite::setFPS(float framesPerSecond) {
    framesPerSecond_ = framesPerSecond < 0 ? 24 : framesPerSecond;
}

void CCAnimationSprite::setCallBackEnterframe(Node* target, Action* action) {
    enteredFrame_ = {target, action};
    doCallBackEnterframe();
}

void CCAnimationSprite::Call::fire() const {
    if (target && action) target->runAction(action);
}

void CCAnimationSprite::start() {
    startTime_ = time_;
    state_ = State::Playing;
    frame_ = startFrame_;
    setVisible(true);
}

void CCAnimationSprite::stop() {
    state_ = State::Stopped;
    // `start` leaves this count alone, because `update` restarts through it between plays.
    playsDone_ = 0;
    // This goes before the removal, as `cleanup` empties the calls.
    doCallBack();
    if (autoClean_) {
        unscheduleUpdate();
        removeFromParent();
    } else {
        setVisible(false);
    }
}

void CCAnimationSprite::update(float seconds) {
    if (state_ == State::Paused) return;
    time_ += seconds;
    if (state_ != State::Playing) return;

    // At 30 frames a second, a series from 0 is at frame 15 after 0.5 seconds; a long step skips
    // frames.
    frame_ = startFrame_ + static_cast<int>((time_ - startTime_) * framesPerSecond_);
    if (frame_ <= endFrame_) {
        updateFrame();
        return;
    }
    frame_ = endFrame_;
    // With `loop_` at 3, the counts 0 and 1 lead to another play, and 2 ends the third.
    if (loop_ == kLoopForever || playsDone_ < loop_ - 1) {
        ++playsDone_;
        doCallBackInterval();
        start();
    } else {
        stop();
    }
}

void CCAnimationSprite::updateFrame() {
    if (frame_ == shownFrame_ || format_.empty()) return;
    doCallBackEnterframe();
    if (SpriteFrame* picture = spriteFrameCache().spriteFrameByName(format(format_, frame_))) {
        setDisplayFrame(picture);
        shownFrame_ = frame_;
    }
}

void CCAnimationSprite::cleanup() {
    Sprite::cleanup();
    ended_ = looped_ = enteredFrame_ = {};
}
