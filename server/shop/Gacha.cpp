/*
 * Shows the gachas on offer and carries out draws. The offer is rendered from the master tables,
 * and a draw is checked against the same tables before it is paid for and rolled. Each drawn
 * grimoire then goes through drawOne, which chooses between the player's box and the gift box. A
 * request that names no button takes a separate path for the first run, with its own price and a
 * stored reply. The day of the last daily draw, kept in a document per player, governs both the
 * offer and the draw.
 */
#include "server/shop/Gacha.h"

#include <algorithm>

#include "server/core/Saturating.h"
#include "server/player/Grimoires.h"
#include "server/shop/Gifts.h"
#include "server/tutorial/FirstRun.h"

namespace server {

namespace {

constexpr char dailyKind[] = "gacha_daily";
/// A grimoire of this many stars or more is offered for sharing, and stands in a premium gacha's line-up.
constexpr int rareStars = 4;
constexpr int lineUpLength = 6;

/// A picture name of the tables, in the sender's language where it has the place "{lang}".
std::string pictureName(const Request& request, const Json& name) {
    std::string picture = name.text();
    constexpr std::string_view place = "{lang}";
    // Only the first place is filled in; a name without one is returned unchanged. In English,
    // assuming the language text is "en", "title_{lang}.png" becomes "title_en.png".
    if (const auto at = picture.find(place); at != std::string::npos)
        picture.replace(at, place.size(), request.language());
    return picture;
}

bool isDaily(const Json& list) {
    return list["gacha_type"].text() == "daily";
}

// A player who has never drawn has a null document, hence the first test. The second compares day
// numbers rather than elapsed time, so a draw just before the day changes can be followed by
// another just after.
bool drewDailyToday(World& world, const Player& player) {
    const Json& stored = world.document(dailyKind, player.id);
    return !stored.isNull() && stored["day"].integer() == dayOf(world.now);
}

// The rows are answered by value, so a caller may filter and sort them without touching the master
// tables.
std::vector<Json> poolOf(const Master& master, const Json& list) {
    return master.rows("gacha_pool", {{"pool", list["pool"]}});
}

/// The grimoires that a premium gacha shows off: its rarest, at their last level.
Json lineUp(const Request& request, const Json& list) {
    const Master& master = request.world.master;
    std::vector<Json> pool = poolOf(master, list);
    // Pool rows carry just an id and a weight for the draw, so the rarity is looked up in the
    // grimoire's own row.
    std::erase_if(pool, [&](const Json& row) {
        return grimoireRow(master, row["grimoire_id"].integer())["rare"].integer() < rareStars;
    });
    // Being stable, the sort leaves grimoires of equal rarity in table order, which decides who
    // makes the cut below. Rarities 4, 6, 5, 6 become 6, 6, 5, 4, with the two sixes in their old
    // order.
    std::ranges::stable_sort(pool, std::greater{}, [&](const Json& row) {
        return grimoireRow(master, row["grimoire_id"].integer())["rare"].integer();
    });
    // The cut has to follow the sort, or rarer grimoires late in the table would be lost. A
    // shorter pool is shown whole.
    if (pool.size() > lineUpLength) pool.resize(lineUpLength);
    return Json::arrayOf(pool, [&](const Json& row) {
        const int id = row["grimoire_id"].integer();
        const Json& kind = grimoireRow(master, id);
        const GrimoireStats stats = grimoireStats(master, id, kind["max_level"].integer());
        return Json::object(
            {{"color", kind["color"].text()},
             {"grimoire_id", id},
             {"grimoire_name", request.localized(kind)},
             {"rare", kind["rare"].text()},
             {"hp", stats.hp},
             {"attack", stats.attack},
             {"heal", stats.heal},
             {"skill_name", request.localized(master.row("mst_skills", {{"skill_id", kind["skill_id"]}}))},
             {"group_skill_name",
              request.localized(master.row("mst_group_skills", {{"group_skill_id", kind["group_skill_id"]}}))},
             {"animation_interval", list["animation_interval"].text()}});
    });
}

// The ids "config_id" and "config_sub_id" sent here are the pair by which drawGacha finds the
// button again.
Json describeButton(const Request& request, const Json& button) {
    Json described = Json::object({{"btn_img", pictureName(request, button["btn_img"])}});
    for (const char* column : {"use_item", "config_id", "config_sub_id", "draw_cost", "draw_count"}) {
        described.set(column, button[column].text());
    }
    return described;
}

/// The last day of the month of `now`, as "YYYY-MM-DD".
std::string lastDayOfMonth(Time now) {
    const std::string month = formatTime(now, "%Y-%m");
    Time day = now;
    while (formatTime(day + secondsPerDay, "%Y-%m") == month) day += secondsPerDay;
    return formatTime(day, "%Y-%m-%d");
}

Json describeList(const Request& request, const Json& list) {
    const Master& master = request.world.master;
    Json described = Json::object();
    for (const char* column : {"priority", "view_id", "tab", "gacha_type", "frame_color", "start_date", "end_date"}) {
        if (list.has(column)) described.set(column, list[column].text());
    }
    // This comes after the columns are copied, so that the current month replaces any dates of the
    // row. The column's presence is what counts, not its value.
    if (list.has("monthly")) {
        described.set("start_date", formatTime(request.world.now, "%Y-%m-01"));
        described.set("end_date", lastDayOfMonth(request.world.now));
    }
    for (const char* column : {"title_img", "view_img"}) {
        if (list.has(column)) described.set(column, pictureName(request, list[column]));
    }
    if (list.has("comment_en")) described.set("comment", request.localized(list, "comment"));
    if (list["gacha_type"].text() == "premium") described.set("view_list", lineUp(request, list));
    described.set("menu_list", Json::arrayOf(master.rows("gacha_buttons", {{"view_id", list["view_id"]}}),
                                             [&](const Json& button) { return describeButton(request, button); }));
    return described;
}

Json gachaInfo(Request& request) {
    World& world = request.world;
    const Player& player = request.player();
    Json lists = Json::array();
    for (const Json& list : world.master.table("gacha_lists")) {
        // Leaves out a daily list already used today; drawGacha makes the same test for a client
        // that still shows it.
        if (isDaily(list) && drewDailyToday(world, player)) continue;
        lists.push(describeList(request, list));
    }
    const auto banner = [&](const Json& row) {
        return Json::object({{"priority", row["priority"].text()},
                             {"tab", row["tab"].text()},
                             {"banner_img", pictureName(request, row["banner_img"])}});
    };
    return Json::object({{"banners", Json::arrayOf(world.master.table("gacha_banners"), banner)}, {"lists", lists}});
}

/// The balance that a button's "use_item" spends, and the code of its shortage; null for a free draw.
std::pair<int*, Code> balanceOf(Player& player, const std::string& useItem) {
    // Crystals and mana each go by two names in the tables. The pointer leads into the player, so
    // the caller's subtraction changes the real balance.
    if (useItem == "crystal" || useItem == "choco") return {&player.crystals, Code::NotEnoughCrystals};
    if (useItem == "friend") return {&player.friendPoints, Code::NotEnoughFriendPoints};
    if (useItem == "coin" || useItem == "mana") return {&player.mana, Code::NotEnoughMana};
    return {nullptr, Code::Success};
}

Json drawOne(Request& request, Player& player, int grimoireId) {
    World& world = request.world;
    // Asked anew for each draw, since the one before may have taken the last place. With 98
    // grimoires in a box of 100, ten draws put two in the box and send eight as gifts.
    const bool hasRoom = std::ssize(player.grimoires) < player.boxSize;
    Json item;
    if (hasRoom) {
        item = describeGrimoire(request, player, giveGrimoire(world.master, player, grimoireId));
    } else {
        giveGift(world, player, Gift::grimoire(grimoireId), "gacha");
        // The player owns nothing yet in this case, so a temporary grimoire is described in its
        // place.
        item = describeGrimoire(request, OwnedGrimoire{.grimoireId = grimoireId});
    }
    const bool rare = grimoireRow(world.master, grimoireId)["rare"].integer() >= rareStars;
    return item.set("is_present", hasRoom ? 0 : 1).set("rare_view", rare ? 1 : 0).set("coefficient", 1);
}

/// The first run's one draw, which names no button: one grimoire of the premium pool at a fixed price. Asked again,
/// it answers what it gave and takes nothing more.
Json drawTutorialGacha(Request& request) {
    constexpr int price = 50;
    constexpr char drawnKind[] = "tutorial_draw";
    World& world = request.world;
    Player& player = request.player();
    Json& drawn = world.document(drawnKind, player.id);
    // The draw happens while the flag stands at this step. Afterwards advanceFrom has moved it on,
    // so a repeated request lands here and gets the stored reply.
    if (player.tutorialFlag != firstRun::gachaDrawn) {
        require(firstRun::hasReached(player, firstRun::download) && drawn.has("get_gears"));
        return drawn;
    }
    require(player.crystals >= price, Code::NotEnoughCrystals);
    player.crystals -= price;
    const Json& list = world.master.row("gacha_lists", {{"view_id", "premium"}});
    const int grimoireId = world.dice.weighted(poolOf(world.master, list), "weight")["grimoire_id"].integer();
    // `drawn` refers to the document itself, so this assignment is what keeps the reply for later
    // requests.
    drawn =
        Json::object({{"get_gears", Json::array({drawOne(request, player, grimoireId)})}, {"achieves", Json::array()}});
    firstRun::advanceFrom(player, firstRun::gachaDrawn);
    return drawn;
}

Json drawGacha(Request& request) {
    if (!request.parameters.has("config_id")) return drawTutorialGacha(request);
    World& world = request.world;
    const Master& master = world.master;
    Player& player = request.player();
    const int count = request.integer("draw_count");
    // A button that is no longer offered is a gacha whose period is over.
    const Json* button = master.find("gacha_buttons", {{"config_id", request["config_id"].text()},
                                                       {"config_sub_id", request.integer("config_sub_id")}});
    require(button, Code::PeriodOver);
    const Json& list = master.row("gacha_lists", {{"view_id", (*button)["view_id"]}});

    // The friend-point gacha prices each draw and lets the player choose how many; the others sell their count.
    const bool perDraw = list["gacha_type"].text() == "friend";
    if (perDraw) {
        require(count >= 1 && count <= maxFriendDraws);
    } else {
        // The client's count must agree with the button, because the price covers that fixed
        // number and the loop below trusts the count.
        require(count == (*button)["draw_count"].integer());
    }
    // A friend button with a draw_cost of 200 costs 600 for three draws, while a button selling
    // ten for 500 costs 500 in all. Saturating keeps a huge product from wrapping round to a small
    // or negative cost.
    const int cost = saturatingMultiply((*button)["draw_cost"].integer(), perDraw ? count : 1);
    if (isDaily(list)) {
        require(!drewDailyToday(world, player), Code::PeriodOver);
        // Storing the day instead of a flag means nothing has to be reset: the comparison fails by
        // itself on the next day.
        world.document(dailyKind, player.id) = Json::object({{"day", dayOf(world.now)}});
    }
    // One free place is enough, since drawOne handles the overflow. Coming before the payment, a
    // full box is reported ahead of a shortage and takes nothing from the balance.
    require(std::ssize(player.grimoires) < player.boxSize, Code::BoxFull);
    if (auto [balance, shortage] = balanceOf(player, (*button)["use_item"].text()); balance && cost > 0) {
        require(*balance >= cost, shortage);
        *balance -= cost;
    }

    // The pool is read once and not reduced between draws, so each draw has the same odds and one
    // request can give the same grimoire twice.
    const std::vector<Json> pool = poolOf(master, list);
    Json gears = Json::array();
    for (int draw = 0; draw < count; ++draw) {
        gears.push(drawOne(request, player, world.dice.weighted(pool, "weight")["grimoire_id"].integer()));
    }
    return Json::object({{"get_gears", gears}, {"achieves", Json::array()}});
}

}  // namespace

void addGachaRoutes(Routes& routes) {
    routes["gacha/get_gacha_info/"] = gachaInfo;
    routes["gacha/draw_gacha/"] = drawGacha;
}

}  // namespace server
