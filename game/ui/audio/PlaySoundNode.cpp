/*
 * Counts the time up frame by frame and starts the next effect when it is due; after the last
 * start it either begins again or stops.
 */
#include "game/ui/audio/PlaySoundNode.h"

#include "game/ui/audio/AudioManager.h"

void PlaySoundNode::AddSoundData(const std::string& name, float startTime, float volume) {
    sounds_.push_back({startTime, volume, name});
}

void PlaySoundNode::Play() {
    clock_ = 0;
    Resume();
}

void PlaySoundNode::Stop() {
    unscheduleUpdate();
}

void PlaySoundNode::Resume() {
    scheduleUpdate();
}

void PlaySoundNode::update(float seconds) {
    clock_ += seconds;
    // Two effects due at 1.0 start in successive frames, and an entry out of order holds up those
    // behind it.
    if (next_ < sounds_.size() && sounds_[next_].startTime <= clock_) {
        const SoundInfo& sound = sounds_[next_++];
        // Playing resets the volume to the player's, so the factor has to follow it.
        AudioManager::getInstance()->playSE(sound.name);
        AudioManager::getInstance()->setSoundEffectVolume(sound.volume);
    }
    if (next_ < sounds_.size()) return;

    next_ = 0;
    clock_ = 0;
    if (loop) return;
    Stop();
    if (removeWhenDone) removeFromParent();
}
