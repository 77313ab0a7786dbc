/*
 * Builds the two grounds that suit the battle's field, keeps one of them current and passes
 * updates and drawing on to it. SetBattleModel splits the field id and CreateGrounds fills the
 * list; Update and Draw then go through GetCurrent, which is null until a ground exists and again
 * after release. Grounds are appended, not replaced, so release must empty the list before another
 * battle's are created, or the normal and boss indices would still mean the old ones.
 */
#include "game/battle/grounds/BattleGroundManager.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/grounds/areas/BattleGroundCastle.h"
#include "game/battle/grounds/areas/BattleGroundDungeon.h"
#include "game/battle/grounds/areas/BattleGroundForest.h"
#include "game/battle/grounds/areas/BattleGroundHighland.h"
#include "game/battle/units/debug/BattleLog.h"

using namespace engine;

// Defined here because the header only declares BattleGroundBase, and destroying the owned grounds
// needs the whole type.
BattleGroundManager::BattleGroundManager() = default;
BattleGroundManager::~BattleGroundManager() = default;

BattleGroundManager* BattleGroundManager::GetInstance() {
    // Never destroyed: at exit there is no GL context left to give the shaders back to.
    static auto* instance = new BattleGroundManager;
    return instance;
}

// Field 23 gives Forest and Green. Field 47 is held to Castle and White, and field 5 to Dungeon
// and Purple.
std::pair<int, int> BattleGroundManager::AreaAndElementOf(int fieldId) {
    return {std::clamp<int>(fieldId / 10, Dungeon, Castle), std::clamp<int>(fieldId % 10, Red, White)};
}

void BattleGroundManager::SetBattleModel(const BattleModel* model) {
    const auto [area, element] = AreaAndElementOf(model->getFieldId());
    CreateGrounds(area, element);
}

// The normal ground goes in first, to match kNormalGround and kBossGround.
template <class Normal, class Boss>
void BattleGroundManager::addGrounds() {
    grounds_.push_back(std::make_unique<Normal>());
    grounds_.push_back(std::make_unique<Boss>());
}

void BattleGroundManager::CreateGrounds(int area, int element) {
    const size_t firstNew = grounds_.size();
    switch (area) {
        case Dungeon: addGrounds<BattleGroundDungeon, BattleGroundDungeonBoss>(); break;
        case Forest: addGrounds<BattleGroundForest, BattleGroundForestBoss>(); break;
        case Highland: addGrounds<BattleGroundHighland, BattleGroundHighlandBoss>(); break;
        case Castle: addGrounds<BattleGroundCastle, BattleGroundCastleBoss>(); break;
        default:
            ErrorReport::ErrorReportWrapper::create()->sendErrorToServer(
                "BattleGroundManager::CreateGrounds", -1, "Unknown area type AreaType:[%d]  ElementType:[%d]", area,
                element);
    }
    // Only the grounds added by this call are initialised. Areas count from 1, folders from 0.
    for (size_t i = firstNew; i < grounds_.size(); ++i) grounds_[i]->Init(area - 1, element);
    ChangeGroundTo(kNormalGround);
}

void BattleGroundManager::ChangeGroundTo(int index) {
    current_ = index >= 0 && index < std::ssize(grounds_) ? index : kNoGround;
}

void BattleGroundManager::release() {
    // Reset together with the list, since GetCurrent uses the index without checking it.
    current_ = kNoGround;
    grounds_.clear();
}

BattleGroundBase* BattleGroundManager::GetCurrent() const {
    return current_ == kNoGround ? nullptr : grounds_[current_].get();
}

bool BattleGroundManager::CheckUpdate() const {
    using enum BattleState;
    const BattleState state = battle().getState();
    return state != Shoot && state != Puzzle && state != PuzzleReplay && state != PuzzleEffect;
}

void BattleGroundManager::Update() {
    BattleLog::Perf::ins().Begin(BattleLog::Perf::kGroundUpdate);
    if (GetCurrent() && CheckUpdate()) GetCurrent()->Update();
    BattleLog::Perf::ins().End(BattleLog::Perf::kGroundUpdate);
    // The ground that is not current is refitted as well, so that it fits when it is switched to,
    // and this happens even while CheckUpdate holds the scene still.
    if (battle().flags().turned()) {
        for (const auto& ground : grounds_) ground->SetPos();
    }
}

void BattleGroundManager::Draw() {
    BattleLog::Perf::ins().Begin(BattleLog::Perf::kGroundDraw);
    if (GetCurrent()) GetCurrent()->Draw();
    BattleLog::Perf::ins().End(BattleLog::Perf::kGroundDraw);
}

RenderTexture* BattleGroundManager::GetGroundRenderTexture() {
    RenderTexture* picture = RenderTexture::create(winSize());
    picture->beginWithClear();
    // Without a current ground the picture stays cleared.
    Draw();
    picture->end();
    return picture;
}
