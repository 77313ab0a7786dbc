/*
 * Builds the whole dialog in init and, in the same call, writes the rank and both experience
 * figures into the shared UserModel. The player state therefore changes when the dialog is
 * created, not when its button is tapped. A board that fails to load costs only the animation and
 * the two lines; the figures are still written.
 */
#include "game/battle/flow/result/RankUpDialogLayer.h"

#include "game/battle/flow/end/BattleResultModel.h"
#include "game/data/player/UserModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr char kBoard[] = "stateless/Base/BlackWindow.png";
constexpr int kAnimationZ = 10, kLineZ = 20;

}  // namespace

bool RankUpDialogLayer::init(Size size, MenuCallback tapped, BattleResultModel* model) {
    initEmpty(size, Color4());
    board = add(Sprite::create(kBoard), winCenter(), kBoardZ);
    setOneButton(std::move(tapped));
    if (board) {
        // Has to come before the face is built, which reads the board's fitted scale.
        ajustBoardSprite(board, size);
        // The picture stretches to the size; what stands on it keeps its own proportions, at the fitted board's
        // points.
        Node* face = board->add(Node::create(), {0, 0});
        face->setContentSize(size);
        // Cancels the parent's scale: on a board stretched by 2 across, the face gets 0.5 and its
        // children keep a net scale of 1.
        face->setScale(1 / board->getScaleX(), 1 / board->getScaleY());
        animation_ = CCBManager::getInstance()->readFile("view/RankUp/RankUp.ccbi");
        if (animation_) face->add(animation_, size.at(0.5f, 0.8f), kAnimationZ);
        face->add(model->getUserMaxStamina(), size.at(0.15f, 0.56f), kLineZ)->setAnchorPoint(anchor::Left);
        face->add(model->getUserMaxCost(), size.at(0.15f, 0.4f), kLineZ)->setAnchorPoint(anchor::Left);
    }

    UserModel* user = UserModel::getInstance();
    user->setRank(model->getAfterRank());
    user->setNeed_exp(model->getAfterNeedExperience());
    user->setExperience(model->getAfterExperience());

    AudioManager::getInstance()->playSE("sounds/RankUpSE");
    // The pointer stays null when either the board or the animation file could not be loaded.
    if (animation_) animation_->getCCBAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
    actionShowing(board, size);
    return true;
}
