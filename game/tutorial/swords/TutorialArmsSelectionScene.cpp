/*
 * Lets the player pick one starter sword while a lesson script plays, in two server exchanges. The
 * first fetches the ids on offer, which are matched against the master data and shown in the
 * carousel; the second sends the confirmed id and stores the returned sword in the local table.
 * chosenArmId_ carries the choice from the tap through the confirmation to the request and its
 * repeats. Leaving needs both the stored sword and the script's end, in either order, unless the
 * server answers that a sword was already provided.
 */
#include "game/tutorial/swords/TutorialArmsSelectionScene.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/records/SwordModel.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoMst.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/SendRecvManager.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/player/ScriptPlayerManager.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// The script lies over the carousel and the title, and the confirmation has the highest value so
// that the script's words do not cover the question.
enum Depth { kCarouselZ = 100, kTitleZ = 200, kScriptZ = 9999, kConfirmZ = 99999 };

constexpr char kStorePlace[] = "TutorialArmsSelectionScene::onCompleteForDeterminingArm";

/// The six bonuses of a sword, in the order of the reply's "adjusts".
constexpr float DtoHolderArms::*kAdjusts[] = {&DtoHolderArms::red_adjust,    &DtoHolderArms::blue_adjust,
                                              &DtoHolderArms::green_adjust,  &DtoHolderArms::yellow_adjust,
                                              &DtoHolderArms::purple_adjust, &DtoHolderArms::hp_adjust};

// Built from the master row alone, so the model describes a kind of sword and not an owned one: no
// serial or current level is set.
SwordModel* candidateOf(const DtoMstArms& row) {
    SwordModel* sword = SwordModel::create();
    sword->itemId = row.arm_id;
    sword->name = row.arm_name;
    sword->rare = static_cast<uint16_t>(row.rare);
    sword->colorAttr = static_cast<ColorAttribute>(row.color);
    sword->maxLevel = static_cast<uint16_t>(row.max_level);
    sword->maxLevelOver = static_cast<uint16_t>(row.max_level_over);
    sword->price = row.price;
    sword->comment = row.arm_comment;
    return sword;
}

}  // namespace

Scene* TutorialArmsSelectionScene::scene() {
    return Scene::createWith(create());
}

bool TutorialArmsSelectionScene::init() {
    if (!CCAndroidLayer::init()) return false;
    title_ = Sprite::create(getLocaleImagePath("Text/Title/TtlArmsSelection.png"));
    if (title_) addPinned(title_, kTitleZ, {{0.5f, 0.9f}, {}}, {{0.5f, 0.89f}, {}});

    carousel_ = ArmsPagerSelectorLayer::create();
    carousel_->setTapTarget(bind(this, &TutorialArmsSelectionScene::onArmSelect));
    addChild(carousel_, kCarouselZ);

    player_ = ScriptPlayerManager::getInstance()->getDefaultScriptPlayer(kScript);
    // The player is still asked hasEnded() after the script is over, when the sword is stored
    // later than the last words, so it has to outlast that end.
    player_->removeWhenEnded = false;
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { onScriptEnd(); }));
    player_->playScript(kScript);
    // The manager may hand out a player that still hangs under another node, and a node can have
    // only one parent.
    if (player_->getParent()) player_->removeFromParent();
    addChild(player_, kScriptZ);
    return true;
}

void TutorialArmsSelectionScene::onEnter() {
    CCAndroidLayer::onEnter();
    // A scene is entered again when one pushed above it is popped; requested_ keeps the offer from
    // being fetched a second time.
    if (!std::exchange(requested_, true)) sendRequestForArms();
}

// ---- The candidates

void TutorialArmsSelectionScene::sendRequestForArms() {
    SendRecvManager::request(this, "tutorial/get_arms_list/", {},
                             bind(this, &TutorialArmsSelectionScene::onCompleteForArms));
}

void TutorialArmsSelectionScene::onCompleteForArms(int code, TransferDataModel* reply) {
    if (code == ResultCode::SwordAlreadyProvided) return finishTutorial();
    if (code != ResultCode::Success) return sendRequestForArms();
    const RefVector<SwordModel> candidates = retrieveArms(reply);
    // Without a sword to offer the lesson cannot go on; the request is worth asking again.
    if (candidates.empty()) {
        showModalError(ResultCode::Fatal, bind(this, &TutorialArmsSelectionScene::sendRequestForArms));
        return;
    }
    carousel_->showPager(candidates);
}

RefVector<SwordModel> TutorialArmsSelectionScene::retrieveArms(const TransferDataModel* reply) {
    RefVector<SwordModel> candidates;
    DaoMst* master = DaoMst::create();
    const Value& offered = reply ? reply->getValue("arms") : Value();
    if (!master || !offered.isArray()) return candidates;
    for (const Value& id : offered.asArray()) {
        const std::optional<int> armId = id.asWholeNumber();
        const RefVector<DtoMstArms> rows = armId ? master->getArmsData(*armId) : RefVector<DtoMstArms>();
        // A sword that the master data does not know is no candidate, nor is an id that is no number.
        if (!rows.empty()) candidates.push_back(candidateOf(*rows.front()));
    }
    // The swap works on the swords that were kept, not on the ids offered: an offer of 1, 2, 3, 4
    // with 2 unknown leaves 1, 3, 4 and shows 1, 4, 3. With fewer than three left the order stays.
    if (candidates.size() >= 3) std::swap(candidates[1], candidates[2]);
    return candidates;
}

// ---- The choice

void TutorialArmsSelectionScene::onArmSelect(SwordModel* sword) {
    // Any id other than -1 means that the question is open or its answer is being carried out, so
    // further taps are dropped until a No resets it.
    if (!sword || chosenArmId_ != -1) return;
    chosenArmId_ = sword->itemId;
    showConfirmDialog();
}

void TutorialArmsSelectionScene::showConfirmDialog() {
    showModalYesNo(CCLocalizedString("TUTORIAL_ARMS_SELECTION_CONFIRM_MSG"),
                   bind(this, [this] { onConfirmClicked(true); }), bind(this, [this] { onConfirmClicked(false); }),
                   {.zOrder = kConfirmZ, .tag = kConfirmTag});
}

void TutorialArmsSelectionScene::onConfirmClicked(bool yes) {
    if (!yes) {
        chosenArmId_ = -1;
        return;
    }
    sendRequestForDeterminingArm();
}

void TutorialArmsSelectionScene::sendRequestForDeterminingArm() {
    SendRecvManager::request(this, "tutorial/choice_arm/", {{"arm_id", std::to_string(chosenArmId_)}},
                             bind(this, &TutorialArmsSelectionScene::onCompleteForDeterminingArm));
}

void TutorialArmsSelectionScene::onCompleteForDeterminingArm(int code, TransferDataModel* reply) {
    if (code == ResultCode::SwordAlreadyProvided) return finishTutorial();
    // The server keeps the choice, so asking again for the same sword answers the same one.
    if (code != ResultCode::Success) return sendRequestForDeterminingArm();
    DtoHolderArms* row = retriveSelectedArm(reply);
    DaoHolderArms* owned = row ? DaoHolderArms::create() : nullptr;
    // A reply without a sword, a missing table and a failed insert share this exit, and the report
    // names which it was. stored_ stays false, so the script's end cannot leave the scene
    // meanwhile, and the dialog's button sends the same choice again.
    if (!row || !owned || !owned->transaction([&] { return owned->insertNewHolderArm(row); })) {
        ErrorReportWrapper::create()->sendErrorToServer(kStorePlace, -1, "%s",
                                                        !row    ? "the reply names no sword"
                                                        : owned ? owned->getLastErrMsg()
                                                                : "no table");
        showModalError(ResultCode::Fatal, bind(this, &TutorialArmsSelectionScene::sendRequestForDeterminingArm));
        return;
    }
    // Set before the resume, because a script that ends inside it calls onScriptEnd, which leaves
    // only when stored_ is true.
    stored_ = true;
    lesson::resume(player_);
    // If the script was over before the sword was stored, its End event has already passed without
    // effect, so the exit is taken here.
    if (player_ && player_->hasEnded()) finishTutorial();
}

DtoHolderArms* TutorialArmsSelectionScene::retriveSelectedArm(const TransferDataModel* reply) {
    // Without its serial and kind the sword cannot be stored; any other value it lacks reads as 0.
    if (!reply || reply->getValue("SEQ").isNull() || reply->getValue("arm_id").isNull()) return nullptr;
    const Array& adjusts = reply->getValue("adjusts").asArray();
    DtoHolderArms* row = DtoHolderArms::create();
    row->SEQ = reply->getValue("SEQ").asInt();
    row->arm_id = reply->getValue("arm_id").asInt();
    row->level = reply->getValue("level").asInt();
    row->limit_level = reply->getValue("limit_level").asInt();
    row->favorite = reply->getValue("is_favorite").asInt();
    // The position in the reply decides the member: index 0 fills red_adjust and index 5
    // hp_adjust.
    for (std::size_t index = 0; index < std::size(kAdjusts); ++index) {
        row->*kAdjusts[index] = adjusts[index].asFloat();
    }
    return row;
}

// ---- Leaving

void TutorialArmsSelectionScene::onScriptEnd() {
    // A script that ends before the sword is stored waits for it.
    if (stored_) finishTutorial();
}

void TutorialArmsSelectionScene::finishTutorial() {
    // One ending can arrive twice, from the End event and from the check after the resume. A
    // second popScene would take off the tutorial map below as well.
    if (std::exchange(finished_, true)) return;
    if (player_) player_->removeFromParent();
    director().popScene();
    notifications().post(kFinishNotice);
}

// Back does not pop this scene: it is dropped while a request shows its loading layer and
// otherwise goes to the top dialog.
void TutorialArmsSelectionScene::keyBackClicked() {
    // The confirmation's No clears the choice.
    if (LoadingLayer::isShowing()) return;
    DialogLayer::passBackKeyToTopDialog();
}
