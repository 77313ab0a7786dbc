/*
 * Runs a village visit in which one kiln can be harvested once. The kilns start closed; the
 * script's Call event, or a queued action when no script plays, opens the first and puts a finger
 * on it. The harvest hands out the units that lessonMaterials works out, and the finish callback
 * then takes the finger away and resumes the script, or without one queues the ending. The End
 * event closes the layer and posts the notice. Which route is taken hangs on player_, set in
 * onEnter before either callback is registered.
 */
#include "game/tutorial/village/VillageTutorialLayer.h"

#include "game/collection/records/PartyModel.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/DaoParties.h"
#include "game/data/player/UserModel.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/swords/TutorialSwordLessons.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

using namespace engine;

namespace {

constexpr int kFingerZ = 1000;

}  // namespace

// ---- The kiln

void TutorialKlin::setEnabled(bool enabled) {
    open_ = enabled;
    klinToBase::setEnabled(enabled);
    if (getButton()) getButton()->setEnabled(enabled);
}

void TutorialKlin::reflashKlinStatus() {
    klinToBase::reflashKlinStatus();
    // Whatever the base refresh does to the button, a kiln the lesson has opened stays tappable.
    if (open_ && getButton()) getButton()->setEnabled(true);
}

void TutorialKlin::getElements() {
    if (!open_) return;
    klinToBase::getElements();
    // This clears open_ too, so a second call returns at the check above and a later status
    // refresh cannot turn the button back on.
    setEnabled(false);
}

std::vector<int> TutorialKlin::lessonMaterials() {
    std::vector<int> units;
    DaoParties* parties = DaoParties::create();
    if (!parties) return units;
    const RefVector<PartyModel> all = parties->getPartyModels();
    // The selected party counts from 1: party 1 is index 0, while 0 or a number past the list
    // gives no party and so no units.
    const int index = UserModel::getInstance()->getSelectedParty() - 1;
    const PartyModel* party = index >= 0 && index < std::ssize(all) ? all[index].get() : nullptr;
    const SwordModel* sword = party ? party->getArms() : nullptr;
    DaoMst* master = DaoMst::create();
    if (!sword || !master) return units;
    for (const DtoMstArmsEvolutionsJoinMaterials* row :
         master->getArmsEvolutionJoinMaterialData(sword->itemId, sword->level + 1)) {
        // A row with a count of 3 adds its id three times. A negative count is raised to 0 first,
        // as the cast would turn it into a huge size.
        units.insert(units.end(), static_cast<std::size_t>(std::max(row->material_count, 0)), row->material_id);
    }
    return units;
}

std::vector<int> TutorialKlin::selectGetMaterialKeys(MaterialRates& rates, int) {
    // Only the materials named in the rates are harvested afterwards, so they are the sword's, and only they.
    rates.clear();
    // For units 7, 7 and 9 the rates become one entry each for 7 and 9, and the result is those
    // three units in random order. The requested count is ignored.
    std::vector<int> units = lessonMaterials();
    for (const int id : units) {
        if (std::ranges::none_of(rates, [id](const MaterialRate& rate) { return rate.materialId == id; })) {
            rates.push_back({id, 0});
        }
    }
    std::vector<int> drawn;
    while (!units.empty()) {
        const auto at = units.begin() + randomBelow(static_cast<int>(units.size()));
        drawn.push_back(*at);
        units.erase(at);
    }
    return drawn;
}

// ---- The village

VillageTutorialLayer* VillageTutorialLayer::create(Node* parent) {
    dialogParent = parent;
    return make<VillageTutorialLayer>();
}

void VillageTutorialLayer::initialize() {
    VillageLayer::initialize();
    for (klinToBase* spot : spots) spot->setEnabled(false);
}

void VillageTutorialLayer::onEnter() {
    VillageLayer::onEnter();
    // The script closes the village; its way back is greyed.
    if (backButton) backButton->setEnabled(false);
    player_ = swordLesson::storyPlayer(this);
    // Without a script to wait for, the kiln is ready at once.
    if (!player_) {
        runAction(call(bind(this, &VillageTutorialLayer::scriptCallback)));
        return;
    }
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { scriptCallback(); }));
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { finishStoryCallback(); }));
}

void VillageTutorialLayer::scriptCallback() {
    // Without a kiln the lesson has nothing to show, and goes on.
    if (spots.empty()) {
        if (!player_) return finishStoryCallback();
        return lesson::resume(player_);
    }
    klinToBase* first = spots.front();
    first->setEnabled(true);
    // The script may call more than once; the tag keeps a second finger from being added.
    if (!first->getChildByTag(kFingerTag)) {
        FingerPointerSprite* finger = FingerPointerSprite::create();
        finger->setPosition(first->getContentSize().center());
        first->addChild(finger, kFingerZ, kFingerTag);
    }
    first->setGetFinishCallback(bind(this, &VillageTutorialLayer::klinFinishCallback));
}

void VillageTutorialLayer::klinFinishCallback(klinToBase* spot) {
    for (klinToBase* each : spots) {
        if (Node* finger = each->getChildByTag(kFingerTag)) finger->removeFromParent();
    }
    if (spot) spot->setEnabled(false);
    // Not from within the kiln's own callback, which closing the village would destroy.
    if (!player_) {
        runAction(call(bind(this, &VillageTutorialLayer::finishStoryCallback)));
        return;
    }
    lesson::resume(player_);
}

void VillageTutorialLayer::finishStoryCallback() {
    // Holds the layer until the notice is posted, since closing may drop the last other reference
    // to it.
    const Ref<VillageTutorialLayer> self = this;
    LayerClose();
    notifications().post(kFinishNotice);
}
