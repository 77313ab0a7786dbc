#include "game/data/player/StaminaManager.h"

#include "game/app/Notifications.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayerModel.h"

using namespace engine;

namespace {

constexpr float kMonitorInterval = 0.2f;
constexpr float kTimerInterval = 0.1f;
constexpr int64_t kSecond = 1000;

/// The whole seconds of a text, none when it is negative or not a number.
long secondsOf(const Value& text) {
    const double seconds = std::round(text.asDouble());
    return seconds > 0 ? static_cast<long>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

bool isFull(const UserModel* user) {
    return user->getCurrent_stamina() >= user->getMax_stamina();
}

}  // namespace

StaminaManager* StaminaManager::sharedInstance() {
    static auto* const instance = new StaminaManager;
    return instance;
}

StaminaManager::StaminaManager() {
    notifications().addObserver(notice::kDidBecomeActive, bind(this, &StaminaManager::foregroundApps));
}

void StaminaManager::startMonitoring() {
    scheduler().schedule(bind(this, &StaminaManager::monitorStamina), kMonitorInterval);
}

void StaminaManager::monitorStamina() {
    UserModel* user = UserModel::getInstance();
    if (isFull(user)) {
        stopTimer();
        // Time spent full counts towards nothing, here as after the background and on the server, which starts the
        // next point when the stamina is spent. A count kept from before would show points that are not there.
        user->setElapsed_time(0);
    } else {
        startTimer();
    }
}

void StaminaManager::startTimer() {
    if (std::exchange(running_, true)) return;
    lastTickMilliseconds_ = Clock::steadyMilliseconds();
    scheduler().schedule(bind(this, &StaminaManager::countDownTimer), kTimerInterval);
}

void StaminaManager::stopTimer() {
    if (std::exchange(running_, false)) scheduler().unschedule(bind(this, &StaminaManager::countDownTimer));
}

void StaminaManager::countDownTimer() {
    // The steady clock, so that a wall clock set back or forward neither stops the count nor runs it ahead.
    const int64_t passed = Clock::steadyMilliseconds() - lastTickMilliseconds_;
    if (passed < kSecond) return;
    // Whole seconds only, so that the ticks keep their phase and do not drift.
    lastTickMilliseconds_ += passed - passed % kSecond;

    UserModel* user = UserModel::getInstance();
    user->addElapsed_time();
    MapLayerModel::getInstance()->addPastTime(1);

    const int interval = user->getRecovery_speed();
    while (interval > 0 && user->getElapsed_time() > interval) {
        user->setElapsed_time(user->getElapsed_time() - interval);
        user->setCurrent_stamina(std::min(user->getCurrent_stamina() + 1, user->getMax_stamina()));
        notifications().post(UserNotice::Stamina);
    }
    notifications().post(UserNotice::StaminaTime);
}

void StaminaManager::foregroundApps(const Value& secondsAway) {
    UserModel* user = UserModel::getInstance();
    const int interval = user->getRecovery_speed();
    long elapsed = std::max(user->getElapsed_time(), 0) + secondsOf(secondsAway);
    while (interval > 0 && elapsed >= interval && !isFull(user)) {
        user->setCurrent_stamina(user->getCurrent_stamina() + 1);
        notifications().post(UserNotice::StaminaCaughtUp);
        elapsed -= interval;
    }
    user->setElapsed_time(isFull(user) ? 0 : static_cast<int>(elapsed));
}
