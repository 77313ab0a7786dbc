#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// A paged message window with an animated finger. It takes every touch while it shows; each tap turns a page and
/// tells the owner its number, and after the last page it closes and reports the number of pages.
class TalkWindowLayer : public engine::Layer {
public:
    using PageCallback = engine::Callback<void(int page)>;
    static constexpr float kDefaultWidth = 607, kDefaultHeight = 240;

    /// A width or height of 0 is the default one.
    static TalkWindowLayer* create(PageCallback callback, std::vector<std::string> messages, float x, float y,
                                   float width = 0, float height = 0) {
        return engine::make<TalkWindowLayer>(
            std::move(callback), std::move(messages), engine::Point{x, y},
            engine::Size{width ? width : kDefaultWidth, height ? height : kDefaultHeight});
    }
    TalkWindowLayer(PageCallback callback, std::vector<std::string> messages, engine::Point at, engine::Size size);
    bool init() override;

    void setIsTutolialMessage(bool flag) { tutorialMessage_ = flag; }
    bool istutorialMessage() const { return tutorialMessage_; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;
    void releaseLayer();

private:
    PageCallback callback_;
    std::vector<std::string> messages_;
    engine::Point at_;
    engine::Size size_;
    /// The page that the next tap shows, from 1.
    size_t page_ = 1;
    engine::LabelTTF* label_ = nullptr;
    engine::Sprite* finger_ = nullptr;
    bool tutorialMessage_ = true;
    bool released_ = false;
};
