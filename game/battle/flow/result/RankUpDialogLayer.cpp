#include "game/battle/flow/result/RankUpDialogLayer.h"

#include "game/battle/flow/end/BattleResultModel.h"
#include "game/data/player/UserModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kAnimationZ = 10, kLineZ = 20;

}  // namespace

bool RankUpDialogLayer::init(Size size, MenuCallback tapped, BattleResultModel* model) {
    initEmpty(size, Color4());
    board = add(SpriteUtil::createScalableSprite(FrameType::BBlack, size), winCenter(), kBoardZ);
    setOneButton(std::move(tapped));

    animation_ = CCBManager::getInstance()->readFile("view/RankUp/RankUp.ccbi");
    if (animation_) board->add(animation_, size.at(0.5f, 0.8f), kAnimationZ);
    Node* stamina = board->add(model->getUserMaxStamina(), size.at(0.15f, 0.56f), kLineZ);
    stamina->setAnchorPoint(anchor::Left);
    Node* cost = board->add(model->getUserMaxCost(), size.at(0.15f, 0.4f), kLineZ);
    cost->setAnchorPoint(anchor::Left);

    UserModel* user = UserModel::getInstance();
    user->setRank(model->getAfterRank());
    user->setNeed_exp(model->getAfterNeedExperience());
    user->setExperience(model->getAfterExperience());

    AudioManager::getInstance()->playSE("sounds/RankUpSE");
    if (animation_) animation_->getCCBAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
    actionShowing(board, size);
    return true;
}
