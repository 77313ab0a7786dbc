#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// Plays a timed list of sound effects, at most one to a frame.
class PlaySoundNode : public engine::Node {
public:
    struct SoundInfo {
        float startTime;
        float volume;
        std::string name;
    };

    static PlaySoundNode* create() { return engine::make<PlaySoundNode>(); }

    /// In ascending order of the start times, which are seconds from `Play`.
    void AddSoundData(const std::string& name, float startTime, float volume);
    /// Restarts the clock, and goes on with the first effect that has not been played.
    void Play();
    void Stop();
    void Resume();

    void update(float seconds) override;

    bool loop = false;
    bool removeWhenDone = false;

private:
    std::vector<SoundInfo> sounds_;
    size_t next_ = 0;
    float clock_ = 0;
};
