#pragma once

#include "game/ui/dialogs/DialogLayer.h"

/// Announces, with its picture, the event that a victory has opened. The callback removes it.
class OpenEventDialogLayer : public DialogLayer {
public:
    /// Null when the event's picture cannot be had.
    static OpenEventDialogLayer* Create(const engine::MenuCallback& tapped, int eventId);

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    bool Init(const engine::MenuCallback& tapped, const std::string& picturePath);
    void layOut();
    void growPicture();

    engine::Sprite* picture_ = nullptr;
};
