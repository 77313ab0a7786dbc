#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

/// The row at the foot of the helper list that sets out without a helper. A tap anywhere on it calls back; it lets
/// the touches through, so the list still scrolls over it.
class NoSelectHelperCellLayer : public CCAndroidLayer {
public:
    static constexpr engine::Size kSize{610, 174};

    static NoSelectHelperCellLayer* create(engine::Callback<void(NoSelectHelperCellLayer*)> tapped) {
        return engine::make<NoSelectHelperCellLayer>(std::move(tapped));
    }
    explicit NoSelectHelperCellLayer(engine::Callback<void(NoSelectHelperCellLayer*)> tapped)
        : tapped_(std::move(tapped)) {}
    bool init() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Node* frame_ = nullptr;
    engine::Callback<void(NoSelectHelperCellLayer*)> tapped_;
    bool pressed_ = false;
};
