#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

/// Shows the error dialog of each result code that the server sends.
class ErrorDialogCheck : public CCAndroidLayer {
public:
    static constexpr int kDialogTag = 200;
    static constexpr int kBackMenuTag = 25;

    static engine::Scene* scene();
    static ErrorDialogCheck* create() { return engine::make<ErrorDialogCheck>(); }
    bool init() override;

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void showDialog(engine::MenuItem* sender);
    void closeErrorDaialog();
    void moveToTitle();
    void layOut();
};
