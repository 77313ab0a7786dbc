#pragma once

#include <string>
#include <vector>

#include "game/devtools/base/DebugSceneBase.h"

/// Shows every localized button picture, fourteen to a page; any button turns the page.
class ButtonLabelChecker : public DebugSceneBase {
public:
    static constexpr int kPageSize = 14;

    static engine::Scene* scene() { return sceneOf<ButtonLabelChecker>(); }
    static ButtonLabelChecker* create() { return engine::make<ButtonLabelChecker>(); }
    bool init() override;

    int getPage() const { return page_; }

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void showPage();
    void closeTips();

    std::vector<std::string> paths_;
    int page_ = 0;
    engine::Menu* menu_ = nullptr;
};
