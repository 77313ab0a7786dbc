/*
 * Handles the requests that spend crystals on stamina or friend slots, and the reward for a
 * review. The two purchases first test that there is something to gain, then charge, then change
 * the player, so a refused request costs nothing. The review request finds its player by an id
 * that ends in a check digit, and a stored record keeps the reward from being given again.
 */
#include "server/shop/Spending.h"

#include <cctype>

#include "server/player/Stamina.h"
#include "server/shop/Gifts.h"

namespace server {

namespace {

constexpr int price = 10;
constexpr int addedFriendSlots = 5;
constexpr int mostFriendSlots = 100;
constexpr char reviewsKind[] = "reviews";

void pay(Player& player) {
    require(player.crystals >= price, Code::NotEnoughCrystals);
    player.crystals -= price;
}

Json recoverStamina(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    require(currentStamina(world, player) < maxStamina(world.master, player), Code::StaminaFull);
    pay(player);
    refillStamina(world, player);
    return Json::object();
}

Json expandFriends(Request& request) {
    Player& player = request.player();
    // With 95 slots the sum is 100 and passes; with 96 it is 101 and is refused before paying.
    require(player.maxFriends + addedFriendSlots <= mostFriendSlots, Code::OwnFriendsFull);
    pay(player);
    player.maxFriends += addedFriendSlots;
    return Json::object({{"size", player.maxFriends}});
}

/// The reward goes to the gift box, once for each player.
Json thankForReview(Request& request) {
    World& world = request.world;
    const std::string& checked = request["user_id"].text();
    require(hasCheckDigit(checked));
    Player& player = world.player(std::stoi(checked.substr(0, checked.size() - 1)));

    Json& review = world.document(reviewsKind, player.id);
    if (review.isNull()) {
        // Filed even when the reward is 0, so a later rise of the reward gives this player
        // nothing.
        review = Json::object({{"time", world.now}});
        const int crystals = world.master.value("review_reward").integer();
        if (crystals > 0) giveGift(world, player, {Gift::Kind::Crystals, crystals}, "review");
    }
    return Json::object();
}

}  // namespace

bool hasCheckDigit(const std::string& text) {
    if (text.size() < 2) return false;
    int sums[2] = {0, 0};
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto letter = static_cast<unsigned char>(text[text.size() - 2 - i]);
        if (!std::isdigit(letter)) return false;
        // Counts from the right, so the digit beside the check digit has weight 3. For "123", 3 *
        // 2 + 1 = 7 and the check digit is 10 - 7 = 3.
        sums[i % 2] += letter - '0';
    }
    const int remainder = (3 * sums[0] + sums[1]) % 10;
    return text.back() - '0' == (remainder == 0 ? 0 : 10 - remainder);
}

void addSpendingRoutes(Routes& routes) {
    routes["shop/recovery/"] = recoverStamina;
    routes["shop/ex_friend_size/"] = expandFriends;
    routes["shop/thx4review/"] = thankForReview;
}

}  // namespace server
