#pragma once

#include "game/ui/dialogs/DialogLayer.h"

class TransferDataModel;

/// Asks the player for a review in the store, and remembers when each answer was given. Open it only when
/// `UserModel::canReview` allows. It calls the target of the answer and then removes itself.
class ReviewDialogLayer : public DialogLayer {
public:
    using Answered = engine::Callback<void(ReviewDialogLayer*)>;

    static ReviewDialogLayer* create() { return engine::make<ReviewDialogLayer>(); }
    using DialogLayer::init;
    bool init() override;

    void setReviewedTarget(Answered target) { reviewed_ = std::move(target); }
    void setRemindedTarget(Answered target) { reminded_ = std::move(target); }
    void setCanceledTarget(Answered target) { canceled_ = std::move(target); }

    /// The text followed by its GS1 check digit. A character that is no digit counts as 0.
    static std::string addCheckDigit(const std::string& text);

    void onBackKeyClicked() override { onClose(); }

private:
    void addButton(engine::MenuItem* button, engine::Point position);
    void onReview() { sendReview(); }
    void sendReview();
    void successSendReview(TransferDataModel* reply);
    void failSendReview(int code);
    void closeFailDialog();
    void onRemind();
    void onClose();
    void answer(const char* key, const Answered& target);
    static void writeCurrentTime(const char* key);

    Answered reviewed_;
    Answered reminded_;
    Answered canceled_;
};
