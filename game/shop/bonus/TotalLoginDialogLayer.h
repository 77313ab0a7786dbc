#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

class LabelFactory;

/// Shows the login bonus of the day: the count of login days in large digits and what the bonus was. Its parent's
/// menus are disabled until OK, which also removes it.
class TotalLoginDialogLayer : public CCAndroidLayer {
public:
    static TotalLoginDialogLayer* create(engine::Node* parent) { return engine::make<TotalLoginDialogLayer>(parent); }
    explicit TotalLoginDialogLayer(engine::Node* parent);

    /// Runs after OK. The target is not kept alive.
    void setDidOkSelector(engine::Callback<> ok) { ok_ = std::move(ok); }
    void btnOkCallback();

    /// The frame of each of the three digits, hundreds first; empty where a digit is not shown.
    static std::array<std::string, 3> digitFrames(int days);

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void setLayer();
    void setDaysNumber(int days);
    void layOut();

    engine::Weak<engine::Node> parent_;
    engine::Node* board_ = nullptr;
    bool hasMessage_ = false;
    engine::Callback<> ok_;
};
