#pragma once

#include <string>

#include "game/ui/screens/ZQCommonLayer.h"

/// The profile: the player's id and figures, and their name, which can be changed.
class RenameDialogLayer : public ZQCommonLayer {
public:
    static RenameDialogLayer* create() { return engine::make<RenameDialogLayer>(); }

    void keyBackClicked() override;

protected:
    void initialize() override;

private:
    void setLayers();
    void addNameBox();
    /// A title at the left of the board's row, counted in points below the first, and a value at its right.
    void addRow(float below, const std::string& title, engine::Node* value = nullptr);

    void btnDecisionCallback();
    void successUpdateProfile(TransferDataModel* reply);
    void failUpdateProfile();
    /// The name box is hidden for as long as the dialog shows.
    void refuse(const std::string& message);
    void showInputHN() { nameBox_->setVisible(true); }
    void closeShortly();

    engine::Node* board_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    std::string sentName_;
};
