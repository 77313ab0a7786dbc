/*
 * Leads from the opening's story into the first battle. One script plays to its end, a second one
 * follows, and its Call event sets off a chain in which each step starts the next from a callback:
 * user information, the sortie request, the battle model, image loading, the transition and the
 * battle scene. A failure goes back to the request it belongs to, not to the start of the chain.
 * The battle model is kept in a field because the last callback still needs it.
 */
#include "game/tutorial/opening/TutorialContactScene.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/model/Sortie.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/collection/records/PartyModel.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/StartupReplies.h"
#include "game/home/title/TitleScene2.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/ui/layout/CCBILayer.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// Drawn from low to high, so a script at 9999 covers the background, the frames and the headline.
enum Depth { kBackgroundZ = 0, kFrameZ = 10, kHeadlineZ = 20, kScriptZ = 9999 };

constexpr float kFrameScale = 0.42f;
constexpr char kPlace[] = "TutorialContactScene::successOutbreak";

}  // namespace

Scene* TutorialContactScene::scene() {
    return Scene::createWith(create());
}

bool TutorialContactScene::init() {
    if (!CCAndroidLayer::init()) return false;
    setKeypadEnabled(true);
    setLayer();
    return true;
}

void TutorialContactScene::setLayer() {
    if (Sprite* headline = Sprite::create(getLocaleImagePath("Text/Headline/HlContact.png"))) {
        headline->setVisible(false);
        addPinned(headline, kHeadlineZ, fromTop(20, -50));
    }
    // The scene moves on only through this event: the End of the first script starts the second.
    playScript("Scenario/script/Demo_Opening3.plist")
        ->addEventCallback(SP_PLAYER_EVENT::End, bind(this, &TutorialContactScene::scriptCallback));
}

void TutorialContactScene::layOut() {
    // Sprites from an earlier run go first, so laying out again for a turned window does not pile
    // up copies. Null entries are skipped, as after a frame that failed to load.
    for (Sprite* old : {background_, header_, footer_}) {
        if (old) old->removeFromParent();
    }
    const bool landscape = isWindowLandscape();
    const Size window = winSize();
    background_ = Sprite::create("stateless/Base/Background.jpg");
    addChild(background_, kBackgroundZ);
    background_->setPosition(window.center());
    header_ =
        Sprite::create(landscape ? "stateless/Tutorial/TutorialHeaderLS.png" : "stateless/Tutorial/TutorialHeader.png");
    footer_ =
        Sprite::create(landscape ? "stateless/Tutorial/TutorialFooterLS.png" : "stateless/Tutorial/TutorialFooter.png");
    // Each frame hangs by its outer edge, centred across the window. In a window of 320 by 480 the
    // header's top edge is at (160, 480) and the footer's bottom edge at (160, 0).
    for (auto [frame, anchorPoint, y] :
         {std::tuple{header_, anchor::Top, window.height}, {footer_, anchor::Bottom, 0.f}}) {
        if (!frame) continue;
        frame->setAnchorPoint(anchorPoint);
        frame->setScale(kFrameScale);
        frame->setPosition({window.width / 2, y});
        addChild(frame, kFrameZ);
    }
}

// The image directory and the scene files are set before the script starts. The player is returned
// so that the caller can attach the event it waits for: End for the first script, Call for the
// second.
ScriptPlayer* TutorialContactScene::playScript(const char* path) {
    ScriptPlayer* player = ScriptPlayer::create();
    player->setImagePathDirectory("Scenario/defs/");
    player->useScene("Scenario/Demo_Shared/DemoScene_PL.ccbi", "Scenario/Demo_Shared/DemoScene_LS.ccbi");
    player->playScript(path);
    addChild(player, kScriptZ);
    return player;
}

void TutorialContactScene::scriptCallback() {
    // The first call comes after the lesson's opening lines; the player waits, paused, until the battle replaces it.
    playScript("Scenario/script/Demo_Tutorial_1.plist")
        ->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { startSortie(); }));
}

void TutorialContactScene::startSortie() {
    // std::exchange returns the old value while setting the flag, so the first Call passes and
    // later ones do nothing. Retries call serverAccessForGetUserInfo directly and are not held up
    // by the flag.
    if (!std::exchange(sortieStarted_, true)) serverAccessForGetUserInfo();
}

void TutorialContactScene::serverAccessForGetUserInfo() {
    // On a retry this takes away the dialog that led here, found by the tag that dialogs get when
    // their options name none.
    removeChildByTag(modal::Options{}.tag);
    const UserModel* user = UserModel::getInstance();
    SendRecvManager::request(
        this, "user/get_user_info/",
        {{"user_id", user->getGameUserId()}, {"pw", user->getPw()}, {"sns", std::to_string(user->getSns())}},
        bind(this, &TutorialContactScene::successGetUserInfo));
}

// A code other than Success repeats the request straight away, while a reply that cannot be
// applied shows a dialog whose callback repeats it. The sortie is requested only once the reply
// has been applied to the user's data.
void TutorialContactScene::successGetUserInfo(int code, TransferDataModel* reply) {
    if (code != ResultCode::Success) return serverAccessForGetUserInfo();
    if (!StartupReplies::applyUserInformation(reply)) {
        showModalError(ResultCode::Fatal, bind(this, &TutorialContactScene::serverAccessForGetUserInfo));
        return;
    }
    TitleScene2::chageUserIdFromLocalDB(UserModel::getInstance());
    sendOutbreak();
}

void TutorialContactScene::sendOutbreak() {
    LoadingLayer::showLoading(this);
    removeChildByTag(modal::Options{}.tag);
    NetworkManager::send(sortie::kRequestPath, sortie::parameters(kDungeonId, kLayerId, kPartySeq),
                         bind(this, &TutorialContactScene::successOutbreak),
                         bind(this, &TutorialContactScene::failOutbreak));
}

// A refused sortie and a reply from which no battle can be built end in the same dialog as a lost
// connection, and its retry asks the server for a new sortie. Loading starts only with a complete
// model.
void TutorialContactScene::successOutbreak(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    if (!reply->succeeded()) return failOutbreak();
    battleModel_ = createBattleModel(*reply);
    if (!battleModel_) return failOutbreak();
    loader_ = LoadingManager::create(this, battleModel_, bind(this, &TutorialContactScene::beforeBattle));
    loader_->startLoading();
}

void TutorialContactScene::failOutbreak() {
    // Also needed here, because the network manager can call this method directly, without passing
    // through successOutbreak.
    LoadingLayer::hideLoadingLayer();
    // Only the depth is set, so the dialog keeps the default tag by which sendOutbreak removes it.
    showModalMessage(CCLocalizedString("MESSAGE_FAIL_CONECTION"), bind(this, &TutorialContactScene::sendOutbreak),
                     {.zOrder = kFailureZ});
}

// Returns null when the party, the block order or the floor's master row is missing, and
// successOutbreak treats that as a failure. The checks come before the model is created, so no
// half-filled model is handed on.
BattleModel* TutorialContactScene::createBattleModel(const TransferDataModel& reply) {
    DaoParties* table = DaoParties::create();
    const RefVector<PartyModel> parties = table ? table->getPartyModels() : RefVector<PartyModel>{};
    // The selected party counts from 1: party 3 gives index 2. A value of 0 is raised to 1 and
    // gives index 0; without that, 0 - 1 would wrap to a huge unsigned index. The next line
    // rejects an index past the end and a party with no grimoires.
    const size_t index = static_cast<size_t>(std::max(UserModel::getInstance()->getSelectedParty(), 1) - 1);
    if (index >= parties.size() || parties[index]->getGrimoires().empty()) return nullptr;
    const PartyModel& party = *parties[index];

    BlockOrderModel* blockOrder = sortie::retrieveBlockOrderModel(reply, kDungeonId, kLayerId, kPlace);
    if (!blockOrder) return nullptr;
    // The field and the rank experience are the floor's; a battle without them would be fought nowhere, for nothing.
    DaoMst* master = DaoMst::create();
    const DtoMstDungeonsLayer* floor = master ? master->getDungeonLayerData(kDungeonId, kLayerId) : nullptr;
    if (!floor) {
        // The player sees only the general failure dialog, so this report is what names the
        // missing row.
        ErrorReportWrapper::create()->sendErrorToServer(kPlace, -1, "no master row of the tutorial's floor");
        return nullptr;
    }

    BattleModel* model = BattleModel::create();
    model->initWithData(sortie::members(party), sortie::waves(reply.getValue("monsters").asArray()));
    model->setDungeonId(kDungeonId);
    model->setDungeonLayerId(kLayerId);
    model->setDungeonName(CCLocalizedString("WORD_TUTORIAL"));
    model->setLayerName(CCLocalizedString("WORD_TUTORIAL_DUNGEON"));
    model->swordModel = party.getArms();
    model->blockOrderModel = blockOrder;
    model->setFieldId(floor->img_path);
    model->setRankExp(floor->rank_exp);
    // These two work on the model itself and are called last, when members, waves and floor are
    // already in place.
    sortie::setGroupSkill(*model);
    sortie::setDungeonColor(*model);
    return model;
}

// Called by the loader when it is done. The orientation is fixed before the transition starts, and
// this scene does not release it before handing over to the battle.
void TutorialContactScene::beforeBattle() {
    DeviceScreenUtil::setScreenOrientationFixed(true);
    CCBManager::getInstance()->addLoader("game_over", CCBILayerLoader<CCBILayer>::loader());
    SingletonCCBITransition::GetInstance()->play(this, "in", bind(this, &TutorialContactScene::didFinishLoadingImage));
}

// Runs when the "in" transition is over; the transition is released before the battle scene takes
// the model.
void TutorialContactScene::didFinishLoadingImage() {
    SingletonCCBITransition::GetInstance()->Release();
    goToNextScene(TutorialBattleScene::scene(battleModel_));
}

// The key is ignored while the loading layer shows; otherwise it is passed to the dialogs, so it
// does not leave the scene by itself.
void TutorialContactScene::keyBackClicked() {
    if (LoadingLayer::isShowing()) return;
    DialogLayer::passBackKeyToTopDialog();
}
