#include "game/home/village/MaterialSpotManager.h"

#include <climits>

#include "game/app/Notifications.h"
#include "game/data/database/DaoMst.h"
#include "game/data/player/UserModel.h"

using namespace engine;

namespace {

constexpr float kMonitorInterval = 0.2f;
constexpr float kTickInterval = 0.1f;
constexpr int64_t kSecond = 1000;

}  // namespace

MaterialSpotManager* MaterialSpotManager::sharedInstance() {
    static auto* const instance = new MaterialSpotManager;
    return instance;
}

MaterialSpotManager::MaterialSpotManager() {
    notifications().addObserver(notice::kDidBecomeActive, bind(this, &MaterialSpotManager::addBackgroundTime));
    if (DaoMst* master = DaoMst::create()) {
        for (const DtoMstMaterialsSpots* spot : master->getMaterialsSpot()) {
            maxSeconds_.push_back(spot->charge_time * spot->charge_limit);
        }
    }
}

void MaterialSpotManager::startMonitoring() {
    user_ = UserModel::getInstance();
    user_->setMaterialElapsedMaxTimeList(maxSeconds_);
    scheduler().schedule(bind(this, &MaterialSpotManager::monitorSpots), kMonitorInterval);
}

void MaterialSpotManager::setMaterialElapsedTime(int spotId, int seconds) {
    std::vector<int> elapsed = UserModel::getInstance()->getMaterialElapsedTimeList();
    if (spotId < 1 || spotId > std::ssize(elapsed)) return;
    elapsed[spotId - 1] = seconds;
    store(std::move(elapsed));
}

bool MaterialSpotManager::isBelowMaximum(size_t index, int seconds) const {
    const std::vector<int> maxima = user_->getMaterialElapsedMaxTimeList();
    return index < maxima.size() && seconds < maxima[index];
}

void MaterialSpotManager::monitorSpots() {
    bool charging = false;
    for (size_t index = 0; const int seconds : user_->getMaterialElapsedTimeList()) {
        charging |= isBelowMaximum(index++, seconds);
    }
    if (charging == ticking_) return;
    ticking_ = charging;
    if (charging) {
        lastTickMilliseconds_ = Clock::steadyMilliseconds();
        scheduler().schedule(bind(this, &MaterialSpotManager::tick), kTickInterval);
    } else {
        scheduler().unschedule(bind(this, &MaterialSpotManager::tick));
    }
}

void MaterialSpotManager::tick() {
    // The steady clock, so that a wall clock set back or forward neither stops the charge nor runs it ahead.
    const int64_t passed = Clock::steadyMilliseconds() - lastTickMilliseconds_;
    if (passed < kSecond) return;
    // Whole seconds keep the ticks in phase. A long gap still counts as one: the background is added by itself.
    lastTickMilliseconds_ += passed - passed % kSecond;

    std::vector<int> elapsed = user_->getMaterialElapsedTimeList();
    for (size_t index = 0; int& seconds : elapsed) {
        if (isBelowMaximum(index++, seconds) && seconds >= 0) ++seconds;
    }
    store(std::move(elapsed));
}

void MaterialSpotManager::addBackgroundTime(const Value& secondsAway) {
    if (!user_) return;
    // Time does not run back: a negative text, or one that is not a number, adds nothing.
    const double away = std::max(std::round(secondsAway.asDouble()), 0.0);
    std::vector<int> elapsed = user_->getMaterialElapsedTimeList();
    for (int& seconds : elapsed) {
        // A negative count is a closed spot.
        if (seconds >= 0) seconds = static_cast<int>(std::clamp<double>(seconds + away, 0, INT_MAX));
    }
    store(std::move(elapsed));
}

void MaterialSpotManager::store(std::vector<int> elapsed) {
    UserModel::getInstance()->setMaterialElapsedTimeList(std::move(elapsed));
    notifications().post(kElapsedEvent);
}
