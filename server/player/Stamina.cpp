/*
 * Keeps stamina without a timer: the player stores an amount and the time at which it held, and
 * currentStamina brings both up to the world's clock. Spending and staminaElapsed call it first,
 * while a refill overwrites both.
 */
#include "server/player/Stamina.h"

#include <algorithm>

namespace server {

const Json& rankRow(const Master& master, const Player& player) {
    return master.row("ranks", {{"rank", player.rank}});
}

int maxStamina(const Master& master, const Player& player) {
    return rankRow(master, player)["max_stamina"].integer();
}

int currentStamina(const World& world, Player& player) {
    // Stamina above the maximum counts as nothing missing, so it is kept and not cut down.
    const int missing = std::max(0, maxStamina(world.master, player) - player.stamina);
    // After 400 seconds with 10 points missing, 2 come back and staminaTime moves on by 360,
    // leaving 40 towards the next.
    const Time points = std::clamp<Time>((world.now - player.staminaTime) / secondsPerStamina, 0, missing);
    player.stamina += static_cast<int>(points);
    // Time spent full counts towards nothing, and neither does a clock that has been turned back.
    player.staminaTime =
        points == missing ? world.now : std::min(world.now, player.staminaTime + points * secondsPerStamina);
    return player.stamina;
}

void spendStamina(const World& world, Player& player, int cost) {
    require(currentStamina(world, player) >= cost, Code::NotEnoughStamina);
    player.stamina -= cost;
}

void refillStamina(const World& world, Player& player) {
    player.stamina = maxStamina(world.master, player);
    player.staminaTime = world.now;
}

int staminaElapsed(const World& world, Player& player) {
    currentStamina(world, player);
    return static_cast<int>(world.now - player.staminaTime);
}

}  // namespace server
