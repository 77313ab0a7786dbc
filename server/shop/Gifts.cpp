/*
 * Keeps the players' gift boxes and redeems promotion codes. A box is a document with the waiting
 * gifts and the last id handed out; giveGift adds to it, and receiving takes gifts out and credits
 * the player. Codes pay nothing directly: their rewards go into the box and are collected like
 * other gifts. Gifts are stored under the protocol's type names and turned back into a Gift by
 * fromRow.
 */
#include "server/shop/Gifts.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "server/core/Refusal.h"
#include "server/core/Saturating.h"
#include "server/player/Grimoires.h"

namespace server {

namespace {

constexpr char boxKind[] = "gifts";
// Maps each code a player has used, in upper case, to the time of its use.
constexpr char usedCodesKind[] = "promotion_codes";

/// By `Gift::Kind`: the protocol's name of the type, and the key under which a receipt sums it up.
struct KindNames {
    const char* type;
    const char* receipt;
};
// The order must match the enum: namesOf uses the kind as an index, and fromRow turns a position
// back into a kind. Type and receipt key can differ, as crystals show with "chocolate" and
// "choco".
constexpr std::array<KindNames, 4> kinds{
    {{"grimoire", "get_gears"}, {"chocolate", "choco"}, {"mana", "mana"}, {"gacha", "gacha"}}};

const KindNames& namesOf(Gift::Kind kind) {
    return kinds[static_cast<size_t>(kind)];
}

// Answers the stored list itself, so adding and erasing change the box. The list is created on
// first use.
std::vector<Json>& waitingGifts(World& world, const Player& player) {
    Json& waiting = world.document(boxKind, player.id).at("waiting");
    if (waiting.isNull()) waiting = Json::array();
    return waiting.items();
}

Json describeGift(const Request& request, const Json& stored) {
    const Master& master = request.world.master;
    const Gift gift = Gift::fromRow(stored);
    const Json& reason = master.row("gift_notes", {{"reason", stored["reason"]}});
    // A grimoire's amount is its id, so it is sent with a colour; other kinds send a count.
    const Json value =
        gift.kind == Gift::Kind::Grimoire
            ? Json::object({{"id", gift.amount}, {"color", grimoireRow(master, gift.amount)["color"].text()}})
            : Json::object({{"count", gift.amount}});
    return Json::object({{"pid", stored["id"]},
                         {"sid", 0},
                         {"from", ""},
                         {"note", nameGift(request, gift) + "\n" + request.localized(reason)},
                         {"type", namesOf(gift.kind).type},
                         {"value", value}});
}

Json listGifts(Request& request) {
    const std::vector<Json>& gifts = waitingGifts(request.world, request.player());
    // An empty box is answered with a code, not with an empty list.
    require(!gifts.empty(), Code::NothingFound);
    return Json::arrayOf(gifts, [&](const Json& gift) { return describeGift(request, gift); });
}

Gift takeGift(World& world, const Player& player, int id) {
    std::vector<Json>& gifts = waitingGifts(world, player);
    const auto found = std::ranges::find(gifts, id, [](const Json& gift) { return gift["id"].integer(); });
    // An id listed twice in one request fails here the second time, as the first has already
    // removed the gift.
    require(found != gifts.end(), Code::NothingFound);
    // Copied out before the erase, which invalidates `found`.
    const Gift gift = Gift::fromRow(*found);
    gifts.erase(found);
    return gift;
}

// Every kind but crystals and mana falls through to friend points, so grimoires must be dealt with
// before calling this.
int& balanceOf(Player& player, Gift::Kind kind) {
    return kind == Gift::Kind::Crystals ? player.crystals
           : kind == Gift::Kind::Mana   ? player.mana
                                        : player.friendPoints;
}

/// All or nothing: one grimoire too many leaves every gift in the box.
Json receiveGifts(Request& request) {
    Player& player = request.player();
    const std::vector<int> ids = request.integers("receives");
    require(!ids.empty());

    // The keys must cover the receipt names in `kinds`. The zeros are starting values for sums:
    // mana gifts of 100 and 50 answer 150.
    Json receipt = Json::object(
        {{"get_gears", Json::array()}, {"achieves", Json::array()}, {"choco", 0}, {"mana", 0}, {"gacha", 0}});
    for (const int id : ids) {
        const Gift gift = takeGift(request.world, player, id);
        Json& received = receipt.at(namesOf(gift.kind).receipt);
        if (gift.kind == Gift::Kind::Grimoire) {
            // Checked for each grimoire, because those received earlier in this loop already fill
            // places.
            require(static_cast<int>(player.grimoires.size()) < player.boxSize, Code::BoxFull);
            const OwnedGrimoire& grimoire = giveGrimoire(request.world.master, player, gift.amount, gift.level);
            received.push(describeGrimoire(request, player, grimoire));
        } else {
            balanceOf(player, gift.kind) = saturatingAdd(balanceOf(player, gift.kind), gift.amount);
            received = saturatingAdd(received.integer(), gift.amount);
        }
    }
    return receipt;
}

/// Codes are told apart without regard to case, and each player may use one once.
Json acceptCode(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    std::string code = request["code"].text();
    // Turns "abc1" into "ABC1", so the table must hold its codes in upper case. The cast to
    // unsigned char is needed because toupper is undefined for negative values other than EOF.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));

    const std::vector<Json> rewards = world.master.rows("promotion_codes", {{"code", code}});
    Json& used = world.document(usedCodesKind, player.id);
    // An unknown code and one already used get the same refusal.
    require(!rewards.empty() && !used.has(code), Code::BadInvitationCode);
    used.set(code, world.now);
    // A code may have several rows, and each becomes a gift of its own.
    for (const Json& reward : rewards) giveGift(world, player, Gift::fromRow(reward), "code");
    return Json::object();
}

}  // namespace

Gift Gift::fromRow(const Json& row) {
    // Reads master rows and the box's own entries alike, which is why giveGift writes the same
    // column names. A kind not in the list is refused, and a level below 1 is raised to 1.
    const auto named = std::ranges::find(kinds, row["kind"].text(), &KindNames::type);
    require(named != kinds.end(), Code::ServerError);
    return {static_cast<Kind>(named - kinds.begin()), row["amount"].integer(), std::max(row["level"].integer(), 1)};
}

void giveGift(World& world, const Player& player, const Gift& gift, const std::string& reason) {
    Json& box = world.document(boxKind, player.id);
    // Numbers go on from the last one handed out, not from the box's size, so a number is not
    // reused once its gift is taken. After gifts 1 to 3 are received, the next is still 4.
    const int id = box["lastId"].integer() + 1;
    box.set("lastId", id);
    waitingGifts(world, player)
        .push_back(Json::object({{"id", id},
                                 {"kind", namesOf(gift.kind).type},
                                 {"amount", gift.amount},
                                 {"level", gift.level},
                                 {"reason", reason}}));
}

int countGifts(World& world, const Player& player) {
    return static_cast<int>(world.document(boxKind, player.id)["waiting"].items().size());
}

std::string nameGift(const Request& request, const Gift& gift) {
    const Master& master = request.world.master;
    // The amount is an id here, so no "x" and number follow the name.
    if (gift.kind == Gift::Kind::Grimoire) return request.localized(grimoireRow(master, gift.amount));
    const Json& kind = master.row("gift_kinds", {{"kind", namesOf(gift.kind).type}});
    return request.localized(kind) + " x" + std::to_string(gift.amount);
}

void addGiftRoutes(Routes& routes) {
    routes["shop/present_list/"] = listGifts;
    routes["shop/receive_presents/"] = receiveGifts;
    routes["promotion/accept/"] = acceptCode;
}

}  // namespace server
