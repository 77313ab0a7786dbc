// The battle manager's life, and the order of work in one sub-step.

#include "game/battle/flow/BattleManager.h"

#include "game/app/platform/DeviceScreenUtil.h"
#include "game/battle/board/BlockData.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/BlockTouchSensor.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/board/shooter/BlocksShooter.h"
#include "game/battle/flow/effects/BattleEffectManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/flow/manager/BattleChild.h"
#include "game/battle/flow/manager/BattleLayers.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/overlays/GameStageStart.h"
#include "game/battle/flow/scene/ScreenInterferenceLayer.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/battle/grounds/BackGroundLayers.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "game/battle/units/sword/TestSwordBase.h"
#include "game/devtools/battle/GroundSettings.h"
#include "game/devtools/events/EventSettingDebugScene.h"

using namespace engine;

namespace {

// The same place that the HUD slides the queue out to, so the first slide in brings it up to its
// rest at the origin.
constexpr Point kQueueStart{0, -400};
/// How long a rainbow block is in sight before its cut-in.
constexpr double kRainbowDelay = 0.1;

}  // namespace

BattleManager::BattleManager() {
    m_pInstance = this;
}

// The shared pointer is cleared only while it still points here; a manager that was created before
// this one is destroyed stays reachable.
BattleManager::~BattleManager() {
    if (m_pInstance == this) m_pInstance = nullptr;
}

void BattleManager::addSearchPaths() {
    for (const char* folder :
         {"font", "battle/texture", "battle/particle", "battle/animation", "battle/battle_ground"}) {
        fileUtils().addSearchPath(folder);
    }
}

// The folders are registered first, because the textures are then loaded by bare file name.
void BattleManager::LoadResource() {
    addSearchPaths();
    for (const char* file : {"line.png", "line2.png"}) keptTextures_.push_back(textureCache().addImage(file));
}

// The order matters: the party needs the UI layer from `createLayers`, and the HUD hangs some of
// its nodes on the queue. `SetPosOfUI` touches the board, the queue, the header and the footer, so
// it runs after all of them have been created.
void BattleManager::Initialize(Layer* layer) {
    LoadResource();
    battleLayer_ = layer;
    // Taken from the window's shape before anything is laid out; a square window counts as
    // landscape.
    flags_.reset(winSize().height > winSize().width ? SystemFlag::Portrait : SystemFlag::Landscape);
    createLayers();

    playerManager().Initialize(uiLayer_);
    board_ = std::make_unique<BlockManager>();
    board_->Initialize(battleLayer_);
    queue_ = battleLayer_->add(SelectBlockUI4::create(), kQueueStart, battleZ::Queue);
    queue_->SetButtonCallBackFunction(StartAction);
    enemyManager().Initialize(battleLayer_);
    createHud();

    sensors_.emplace_back(std::make_unique<BlockTouchSensor>())->Create();
    shooter_ = std::make_unique<BlocksShooter>(shotBlocks_);
    SetPosOfUI();

    stageStartScene_ = GameStageStart::scene();
    BattleEffectManager::GetInstance()->CreateEffects();
    CreateOrientationNCPatterns();
}

void BattleManager::createLayers() {
    groundLayer_ = battleLayer_->add(Layer::create(), {}, battleZ::Ground);
    groundLayer_->addChild(BackGround2DLayer::create());
    groundLayer_->addChild(BackGround3DLayer::create());
    uiLayer_ = battleLayer_->add(Layer::create(), {}, battleZ::UI);
}

// Takes the battle apart in stages. The shooter, the sword, the stage and the touch sensors go
// first, while the board and both unit managers still exist. Those three are then finalized before
// any of them is destroyed, so they can still reach each other during that step.
void BattleManager::Finalize() {
    groundLayer_->removeAllChildren();
    shooter_.reset();
    sword_.reset();
    DestroyStage();
    for (const auto& sensor : sensors_) sensor->Destroy();
    sensors_.clear();

    board_->Finalize();
    playerManager().Finalize();
    enemyManager().Finalize();
    board_.reset();
    PlayerManager::Destroy();
    EnemyManager::Destroy();
    BattleGroundManager::GetInstance()->release();

    waitingHeadlines_.clear();
    shownHeadlines_.clear();
    BattleEffectManager::GetInstance()->ReleaseEffects();
    DeleteResource();
    model_.reset();
}

// One sub-step. The time is stored first, because the timers below read it from the member, and
// the flags are brought up to date before anything asks for them. Units and board move next, then
// the HUD and the story react to the state, and after that the state itself is advanced. Several
// helpers test `entered`, so moving them across `BattleStateUpdate` changes the sub-step in which
// they react.
void BattleManager::Update(float dt) {
    subStepTime_ = dt;
    SystemFlagUpdate();
    BattleLog::Perf& perf = BattleLog::Perf::ins();
    perf.Begin(BattleLog::Perf::kPartyUpdate);
    playerManager().Update();
    perf.End(BattleLog::Perf::kPartyUpdate);
    perf.Begin(BattleLog::Perf::kEnemyUpdate);
    enemyManager().Update();
    perf.End(BattleLog::Perf::kEnemyUpdate);
    perf.Begin(BattleLog::Perf::kBoardUpdate);
    board_->Update();
    perf.End(BattleLog::Perf::kBoardUpdate);

    followCriticalGauge();
    updateStoryDelay();
    reachSavePoints();
    updateHeadlines();
    updateOrientationLock();
    updateLayerDepths();
    updateBackdrop();
    SingletonCCBITransition::GetInstance()->UpdateAutoRelease(dt);

    BattleStateUpdate();
    UpdateBattle();
    playerManager().getComboLayer()->Update();
    updateRainbow();
}

void BattleManager::Draw3D() {
    BattleGroundManager::GetInstance()->Draw();
}

// If the flags do not show the new orientation yet, a sub-step of length zero runs at once. It
// refreshes the flags and places the UI anew, while the timers that count `subStepTime_` stand
// still.
void BattleManager::turnTo(SystemFlag orientation) {
    flags_.setOrientation(orientation);
    if (!flags_.has(orientation)) Update(0);
}

void BattleManager::SystemFlagUpdate() {
    flags_.takeSnapshot();
    if (!flags_.turned()) return;
    SetPosOfUI();
    if (interference_) interference_->ChageRotation();
}

// Ignored while another scene runs on top of the battle or while the button is disabled. Otherwise
// it raises a flag and opens nothing itself.
void BattleManager::SetMenu() {
    if (battleLayer_->getParent() != director().getRunningScene()) return;
    if (!header_->IsSettingsButtonEnabled()) return;
    flags_.raise(SystemFlag::PauseMenu);
}

// The scene is stored before the flag is raised, so whoever handles the flag finds it.
void BattleManager::leaveFor(Scene* scene) {
    pendingScene_ = scene;
    flags_.raise(SystemFlag::Leave);
}

// Acts on the change alone: the effect is made when the critical shot becomes ready and ended when
// it stops being so. It runs before the combo layer's own update in the sub-step.
void BattleManager::followCriticalGauge() {
    const TestComboLayer& gauge = *playerManager().getComboLayer();
    if (gauge.isCriticalShoot == gauge.wasCriticalShoot) return;
    if (gauge.isCriticalShoot) {
        queue_->CreateStraightEffect();
        queue_->SetSkipAddBlockEffect();
    } else {
        queue_->EndAndDestroyStraight();
    }
}

// Progress is saved each time the wait begins. A party that dies while waiting or during the
// enemies' turn is saved again before the continue offer is raised; a death in any other state is
// not acted on here.
void BattleManager::reachSavePoints() {
    if (entered(BattleState::Wait)) WriteSaveData();
    if ((is(BattleState::Wait) || is(BattleState::BattleEnemy)) && playerManager().entered(PartyState::Dead)) {
        WriteSaveData();
        flags_.raise(SystemFlag::Continue);
    }
}

// Turning the device is allowed only during the wait. A banner delays the release but not the
// locking, and the platform is called only when the value changes.
void BattleManager::updateOrientationLock() {
    const bool fix = !is(BattleState::Wait);
    if (fix == orientationFixed_ || (!fix && bannerShowing)) return;
    orientationFixed_ = fix;
    DeviceScreenUtil::setScreenOrientationFixed(fix);
}

// The limit has to be passed, not just reached: with steps of 0.04 seconds the flag is raised on
// the third, at 0.12. The time goes back to 0 for the next rainbow block.
void BattleManager::updateRainbow() {
    if (!rainbowPending_) return;
    rainbowTime_ += subStepTime_;
    if (rainbowTime_ <= kRainbowDelay) return;
    rainbowPending_ = false;
    rainbowTime_ = 0;
    flags_.raise(SystemFlag::Rainbow);
}

// With the depth test off, the drawing order alone decides what covers what in the picture.
RenderTexture* BattleManager::CreateScreenShot() {
    Renderer::shared().setDepthTest(false);
    RenderTexture* picture = RenderTexture::create(winSize());
    picture->capture(*battleLayer_);
    return picture;
}

// The image is stretched by the window's size, so it has to be one unit wide and high to fit
// exactly. The tag lets the cover be found again among its parent's children.
Sprite* BattleManager::CreateBlackBG() {
    Sprite* cover = Sprite::create("one_pixel.png");
    cover->setColor(color::Black);
    cover->setTag(kBlackCoverTag);
    cover->setPosition(winCenter());
    cover->setScale(winSize().width, winSize().height);
    return cover;
}

void BattleManager::DebugEventData(Node* sender) {
    if (Scene* panel = EventSettingDebugScene::scene(sender)) director().pushScene(panel);
}

void BattleManager::DebugParticle(Node* sender) {
    if (Scene* panel = TestParticleControlScene::scene(sender)) director().pushScene(panel);
}

void BattleManager::DebugRandomSetting(int shape, float rotationAcceleration, int ability) {
    shooter_->DebugSettingRandam(shape, rotationAcceleration, ability);
}
