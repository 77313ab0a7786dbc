/*
 * Offers the player a choice of starter and carries the pick through to a stored box of grimoires.
 * The scene asks the server for candidates when first entered, merges them with the local master
 * data and hands them to the carousel; a tap there puts a detail view beside the scene under its
 * parent. The detail view asks for confirmation, sends the chosen id, checks and stores the reply,
 * plays the reveal and opens the next scene. A failure up to the storing ends in a dialog or a
 * repeated request, so the player stays here until the box is stored.
 */
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"

#include <algorithm>

#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/SendRecvManager.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// The carousel, title and script depths order the scene's own children, while the reveal is added
// to the scene's parent and so competes with the detail view there.
enum Depth { kCarouselZ = 100, kTitleZ = 200, kScriptZ = 9999, kQuestionZ = 49999, kRevealZ = 100001 };

constexpr int kRevealTag = 4500;

// Both an upper and a lower bound: retrieveGrimoires stops reading at this count, and
// onCompleteForGosanke rejects a smaller list.
constexpr size_t kCandidates = 3;

}  // namespace

Scene* TutorialGrimoiresSelectionScene::scene() {
    return Scene::createWith(create());
}

bool TutorialGrimoiresSelectionScene::init() {
    if (!CCAndroidLayer::init()) return false;
    if (Sprite* title = Sprite::create(getLocaleImagePath("Text/Title/TtlGrimoireChoice.png"))) {
        addPinned(title, kTitleZ, {{0.5f, 0.9f}, {}}, {{0.5f, 0.89f}, {}});
    }
    // Created empty here, because setVisible uses it without a null test; showPager fills it when
    // the reply arrives.
    carousel_ = GrimoiresPagerSelectorLayer::create();
    carousel_->setTapTarget(bind(this, &TutorialGrimoiresSelectionScene::onGrimoireSelect));
    addChild(carousel_, kCarouselZ);

    ScriptPlayer* opening = ScriptPlayer::createWithSharedScene();
    opening->playScript("Scenario/script/Demo_Opening2.plist");
    addChild(opening, kScriptZ);
    return true;
}

void TutorialGrimoiresSelectionScene::onEnter() {
    CCAndroidLayer::onEnter();
    // The exchange sets the flag and yields its old value, so entering the scene again sends no
    // second request. Retries call sendRequestForGosanke directly and are not held back by the
    // flag.
    if (!std::exchange(requested_, true)) sendRequestForGosanke();
}

void TutorialGrimoiresSelectionScene::sendRequestForGosanke() {
    SendRecvManager::request(this, "grimoire/gosanke/", {{"dummy", "dummy"}},
                             bind(this, &TutorialGrimoiresSelectionScene::onCompleteForGosanke));
}

void TutorialGrimoiresSelectionScene::onCompleteForGosanke(int code, TransferDataModel* reply) {
    if (code != ResultCode::Success) return sendRequestForGosanke();
    const RefVector<GrimoireModel> candidates = retrieveGrimoires(reply);
    // Without a whole choice there is nothing to show; the request is worth asking again.
    if (candidates.size() < kCandidates) {
        showModalError(ResultCode::Fatal, bind(this, &TutorialGrimoiresSelectionScene::sendRequestForGosanke));
        return;
    }
    carousel_->showPager(candidates);
}

// Reads the offers in order and stops at the first entry that is not a dictionary. With offers A,
// B, C, D and B missing from the master data, the list becomes A, C, D and leaves as A, D, C.
// Without a DaoMst the records are all empty, so the result is empty too.
RefVector<GrimoireModel> TutorialGrimoiresSelectionScene::retrieveGrimoires(const TransferDataModel* reply) {
    RefVector<GrimoireModel> models;
    DaoMst* master = DaoMst::create();
    for (const Value& entry : reply->getValues()) {
        if (models.size() == kCandidates || !entry.isDictionary()) break;
        const Dictionary& offered = entry.asDictionary();
        Dictionary record = master ? master->getGrimoireData(offered.getString("grimoire_id")) : Dictionary();
        // A grimoire that the master data does not know is no candidate.
        if (record.empty()) continue;
        // The master record describes the grimoire in general; these fields of the offer overwrite
        // it with the values of this particular copy.
        for (const char* key : {"grimoire_id", "grimoire_level", "hp", "attack", "heal"}) {
            record.set(key, offered.getString(key));
        }
        models.push_back(GrimoireModel::createWidthData(record));
    }
    if (models.size() == kCandidates) std::swap(models[1], models[2]);
    return models;
}

void TutorialGrimoiresSelectionScene::onGrimoireSelect(GrimoireModel* model) {
    // The tag lookup keeps a second tap from stacking another detail view on the open one.
    if (!getParent() || getParent()->getChildByTag(kDetailTag)) return;
    BookDetailLayerTutorial* detail = BookDetailLayerTutorial::create();
    detail->showBookDetail(static_cast<BookComModel*>(model), true);
    detail->replaceLayer(this);
    getParent()->addChild(detail, MonsterDetailLayer::kZOrder, kDetailTag);
}

void TutorialGrimoiresSelectionScene::setVisible(bool visible) {
    carousel_->setScrollEnabled(visible);
}

void TutorialGrimoiresSelectionScene::keyBackClicked() {
    // The key goes to the first taker: a running load swallows it, then the top dialog, then the
    // detail view. With none of them it does nothing, so the choice cannot be left this way.
    if (LoadingLayer::isShowing() || DialogLayer::passBackKeyToTopDialog()) return;
    if (auto* detail = getParent() ? dynamic_cast<ZQCommonLayer*>(getParent()->getChildByTag(kDetailTag)) : nullptr) {
        detail->backButton_Tapped();
    }
}

// ---- The detail and the question

void BookDetailLayerTutorial::onTouchEnded(const Touch&) {
    next();
}

void BookDetailLayerTutorial::next() {
    // Further touches while the question stands open no second one. decidedGrimoire clears the
    // flag for either answer, so the player can be asked again after a No or a failed request.
    if (std::exchange(asking_, true)) return;
    showModalYesNo(CCLocalizedString("MESSAGE_TUTORIAL_SELECT_GRIMOIRE_DIALOG"),
                   bind(this, [this] { decidedGrimoire(DialogButton::Yes); }),
                   bind(this, [this] { decidedGrimoire(DialogButton::No); }), {.zOrder = kQuestionZ});
}

void BookDetailLayerTutorial::decidedGrimoire(int answer) {
    asking_ = false;
    if (answer != DialogButton::Yes) return keyBackClicked();
    LoadingLayer::showLoading(this);
    NetworkManager::send("tutorial/create_party/", {{"grimoire_id", std::to_string(getShownModel()->getTargetId())}},
                         bind(this, &BookDetailLayerTutorial::successCreateParty),
                         bind(this, &BookDetailLayerTutorial::failCreateParty));
}

// The touch handling is switched off after both checks have passed, so a refusal or a failed store
// leaves the detail view usable for another try.
void BookDetailLayerTutorial::successCreateParty(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    if (!reply->succeeded()) return showFailDialog(reply->getHeader());
    if (!insertGrimoireListToLocalDB(reply)) return showFailDialog(CCLocalizedString("MESSAGE_FAIL_CONECTION"));
    LayerUtill::setEnableChildLayers(this, false);
    setTouchEnabled(false);
    // The starter arrives as a draw does; the touch after its reveal leads on.
    auto* starter = dynamic_cast<GrimoireModel*>(getShownModel());
    auto* reveal = starter && getParent() ? PremiumGachaLayer::createWithGrimoireModel(
                                                bind(this, &BookDetailLayerTutorial::revealed), starter)
                                          : nullptr;
    // Without a reveal no callback would ever lead on, so the step that revealed would take is
    // taken at once.
    if (!reveal) return nextScene();
    getParent()->addChild(reveal, kRevealZ, kRevealTag);
}

void BookDetailLayerTutorial::revealed(MonsterDetailLayer* detail) {
    // The reveal's own detail view would repeat this one.
    if (detail) detail->removeFromParent();
    nextScene();
}

void BookDetailLayerTutorial::failCreateParty() {
    LoadingLayer::hideLoadingLayer();
    showFailDialog(CCLocalizedString("MESSAGE_FAIL_CONECTION"));
}

bool BookDetailLayerTutorial::insertGrimoireListToLocalDB(const TransferDataModel* reply) {
    // The box comes whole, as at a start, so it replaces what is stored in one transaction that fails as a whole. A
    // box without the starter is none: it would leave the device with no grimoire to fight with.
    const int starter = getShownModel()->getTargetId();
    const bool holdsStarter = std::ranges::any_of(reply->getValues(), [starter](const engine::Value& grimoire) {
        // The dictionary test must come first, as the lookups rely on it. For starter 101, an
        // entry with grimoire_id 101 and SEQ 7 counts, while the same id with SEQ 0 does not.
        return grimoire.isDictionary() && grimoire["grimoire_id"].asInt() == starter && grimoire["SEQ"].asInt() > 0;
    });
    // The short circuit keeps a box without the starter from reaching the database at all.
    return holdsStarter && LocalDBUtil::updateLocalGears(reply);
}

void BookDetailLayerTutorial::showFailDialog(const std::string& text) {
    showModalMessage(text);
}

void BookDetailLayerTutorial::showFailDialog(int code) {
    showModalError(code);
}

void BookDetailLayerTutorial::nextScene() {
    goToNextScene(TutorialContactScene::scene());
}

void BookDetailLayerTutorial::keyBackClicked() {
    if (LoadingLayer::isShowing() || DialogLayer::passBackKeyToTopDialog()) return;
    MonsterDetailLayer::keyBackClicked();
}
