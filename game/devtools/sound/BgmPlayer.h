#pragma once

#include <string>

#include "game/ui/screens/CCAndroidLayer.h"

/// Plays the game's music and sound effects by name, from five pages of buttons.
class BgmPlayer : public CCAndroidLayer {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kBackTag = 100;
    static constexpr int kStopTag = 101;
    static constexpr int kNextTag = 102;
    static constexpr int kPrevTag = 103;

    /// What a button's code plays. Codes 1xx and 2xx are music, the others effects.
    struct Sound {
        std::string path;
        bool isEffect = false;
    };

    static engine::Scene* scene();
    static BgmPlayer* create() { return engine::make<BgmPlayer>(); }
    bool init() override;

    /// An empty path for a code that plays nothing.
    static Sound getBgm(int code);
    int getPage() const { return page_; }

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void setPage(int page);
    void removePage();
    void bgmPlay(engine::MenuItem* sender);
    void bgmStop();
    void next();
    void prev();
    void moveToTitle();
    void layOut();

    int page_ = 1;
    /// The child tags of the shown page's menus: from the first up to, not including, the end.
    int firstTag_ = 0;
    int endTag_ = 0;
};
