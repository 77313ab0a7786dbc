#pragma once

#include <string>

#include "engine/Engine.h"

/// The root of an overlay's layout. It plays once, hides itself, and waits for its scene to notice.
class OverlayAnimation : public engine::Layer, public engine::LayoutOwner, public engine::TimelineDelegate {
public:
    /// Reads a layout whose root has the class `className` as a `T`, with the node kinds of `loaders` beside it.
    /// Null, and reported, when it cannot be read.
    template <class T>
    static T* read(const std::string& file, const std::string& className, engine::LoaderLibrary loaders = {}) {
        return static_cast<T*>(readRoot(file, className, engine::LoaderOf<T>::loader(), std::move(loaders)));
    }

    /// Asks to be told when the timeline ends.
    void setAnimationManager();
    bool isFinished() const { return finished_; }

    void completedAnimationSequenceNamed(const std::string&) override { finish(); }

protected:
    virtual void finish();

private:
    static OverlayAnimation* readRoot(const std::string& file, const std::string& className, engine::NodeLoader* loader,
                                      engine::LoaderLibrary loaders);

    bool finished_ = false;
};
