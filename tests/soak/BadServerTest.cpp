// A bad server: every request that the game sends meets a dropped connection, garbage, a reply of the wrong shape,
// maintenance, an invalid token or an error code. The game must not crash, the player must get on once the server
// answers properly again, and what the player owns must change only after a reply with code 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>

#include "game/app/ErrorReportWrapper.h"
#include "game/app/Settings.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/party/ArmsSelectLayer.h"
#include "game/collection/party/GrimoirePartyFormationLayer.h"
#include "game/collection/party/GrimoirePartySelectLayer.h"
#include "game/collection/sale/GrimoireReduceManaLayer.h"
#include "game/collection/sale/MaterialSellShop.h"
#include "game/collection/swords/OverTheLimitLayer.h"
#include "game/collection/swords/PowerupSwordLayer.h"
#include "game/collection/swords/SwordCellLayer.h"
#include "game/collection/swords/SwordInformationDialog.h"
#include "game/collection/swords/SwordSellDialog.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/FileList.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkCache.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/AccountFile.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/social/cells/FriendCellLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/social/invitations/InvitationListLayer.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"
#include "game/tutorial/swords/TutorialArmsSelectionScene.h"
#include "game/tutorial/widgets/ShowcasePagerLayer.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "host/Files.h"
#include "server/player/Accounts.h"
#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "server/player/Swords.h"
#include "server/shop/Gifts.h"
#include "server/social/Community.h"
#include "server/tutorial/FirstRun.h"
#include "server/tutorial/StoryLessons.h"
#include "tests/support/Holdings.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/collection/Grids.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/tutorial/FirstRun.h"
#include "tests/support/tutorial/Lessons.h"

namespace {

using namespace support;
using server::Fault;
using server::Json;

struct Misbehaviour {
    const char* name;
    Fault fault;
    /// A reply with code 0 but of the wrong shape, from a server that did the work: the game may reckon the success
    /// by its own figures.
    bool saysSuccess = false;

    /// Whether the device may be behind the server until the next user information: also after a lost reply, which
    /// hides what the server did.
    bool leavesTheDeviceBehind() const { return saysSuccess || fault.kind == Fault::Kind::LoseReply; }
};

/// How many sends in a row, at the most, a round's misbehaviour meets.
constexpr int kMostTimes = 3;

const Misbehaviour kMisbehaviours[] = {
    {"a dropped connection", Fault::drop()},
    {"a lost reply", Fault::loseReply()},
    {"garbage", Fault::garbage()},
    {"an HTTP error", Fault::httpStatus(500)},
    {"a list for a detail", Fault::reshaped(Json::array({Json::number(1)})), true},
    {"an empty detail", Fault::reshaped(Json::object()), true},
    {"texts where numbers go",
     Fault::reshaped(Json::object({{"mana", "lots"}, {"choco", Json::array()}, {"user_id", "x"}})), true},
    {"maintenance", Fault::maintenance("Back soon")},
    {"an invalid token", Fault::reply(ResultCode::InvalidAccessToken)},
    {"a server error", Fault::reply(ResultCode::ServerError)},
    {"a fatal error", Fault::reply(ResultCode::Fatal)},
};

/// Whether a dialog is open below the node, even one that is still growing and so not yet shown.
bool holdsDialog(const engine::Node* node) {
    if (!node || dynamic_cast<const DialogLayer*>(node)) return node;
    for (const engine::Node* child : node->getChildren()) {
        if (holdsDialog(child)) return true;
    }
    return false;
}

/// The title's button while it takes a touch; during the chain it does not.
const Query usableStart = startButton.where("enabled", [](engine::Node* picture) {
    const auto* item = dynamic_cast<engine::MenuItem*>(picture->getParent());
    const auto* menu = item ? dynamic_cast<engine::Menu*>(item->getParent()) : nullptr;
    return menu && menu->isEnabled() && item->isEnabled();
});

/// What a round's `arrange` leaves for its `send`: the SEQs of what it gave.
struct Stock {
    int seq = 0;
    int other = 0;
    std::string name;
};

/// A request path and the touches that send it from the map.
struct Action {
    const char* path;
    /// Readies the player on the server before the launch.
    std::function<void(server::World&, server::Player&, Stock&)> arrange;
    /// From a map that takes touches, up to and including the touch that sends the request.
    std::function<void(Game&, const Stock&)> send;
    /// For a request that changes something: whether the server's player shows it, against the one before.
    std::function<bool(const server::Player& before, const server::Player& now, const Stock&)> applied;
    /// Changes the tables for the lives of the round.
    std::function<void(server::Master&)> publish;
    /// For a request that changes whom the player knows: whether the server's record shows it.
    std::function<bool(const server::Friendships&, const Stock&)> befriended;

    bool changesSomething() const { return applied || befriended; }
};

void noChange(server::World&, server::Player&, Stock&) {}

bool ownsGrimoire(const server::Player& player, int seq) {
    return std::ranges::any_of(player.grimoires,
                               [seq](const server::OwnedGrimoire& grimoire) { return grimoire.seq == seq; });
}

int materialCount(const server::Player& player) {
    int count = 0;
    for (const auto& [id, held] : player.materials) count += held;
    return count;
}

const Query summonOnce = picture("ButtonOnce_en.png"), yesButton = picture("Button/Yes.png");

/// The clay kiln holds its five units.
void fillKiln(server::World& world, server::Player& player, Stock&) {
    player.spotsEmptyAt[1] = world.now - 5000;
}

/// Full stamina, and crystals for a continue.
void readyForASortie(server::World& world, server::Player& player, Stock&) {
    player.stamina = server::maxStamina(world.master, player);
    player.staminaTime = world.now;
    player.crystals = std::max(player.crystals, 10);
}

/// The enemies of the first floor, each changed so.
std::function<void(server::Master&)> firstFloorEnemies(const Columns& changes) {
    return [changes](server::Master& master) {
        changeRows(master, "floor_enemies", {{"dungeon_id", 1}, {"dungeon_layer_id", 1}}, changes);
    };
}

const Columns kFeeble{{"hp", 1}}, kDeadly{{"hp", 1'000'000}, {"attack", 1'000'000}, {"speed", 1}};

/// Taps the first floor and reads its stories, up to the choice of a helper.
void readFirstFloorStories(Game& game) {
    tapFloor(game, 1, 1, 60);
    game.waitFor<SelectHelperLayer>(60);
    game.waitUntil(
        "the floor's stories",
        [&] {
            if (scriptWaits()) game.touch(engine::winCenter());
            return ofType<ScriptPlayer>().all().empty();
        },
        120);
}

/// Taps the first floor, reads its stories, and sets out alone.
void setOutAlone(Game& game) {
    readFirstFloorStories(game);
    game.settle();
    game.tap(picture("Map/UnselectLabel.png"));
    game.tap("Button_StartDungeon.png");
}

const Query continueScene = ofClass("ContinueScene");

/// Sets out alone on the first floor and gives the battle up at its first turn.
void giveUpAtOnce(Game& game) {
    setOutAlone(game);
    game.waitFor<BattleScene>(60);
    game.waitUntil("the first turn", isTurnReady, 60);
    game.back();
    game.tap(picture("Button/GiveupOption.png"));
    game.tap(dialogYes);
}

// ---- The collection

/// The party in view on the party screen.
const Query shownParty = ofType<PartiesPagerSelectorLayer::PartyFormationLayer>().where(
    "in view", [](engine::Node* page) { return std::abs(page->convertToWorldSpace({}).x) < 1; });

/// Takes away the player's copies of a sword that no party holds, so that the next copy is the only free one.
void dropFreeSwords(server::Player& player, int swordId) {
    std::erase_if(player.swords, [&](const server::OwnedSword& sword) {
        return sword.swordId == swordId && !player.isEquipped(sword.seq);
    });
}

const server::OwnedSword* findSword(const server::Player& player, int seq) {
    const auto found = std::ranges::find(player.swords, seq, &server::OwnedSword::seq);
    return found == player.swords.end() ? nullptr : &*found;
}

/// Opens the sword list and the information of the first sword of that name.
void openSword(Game& game, const std::string& name) {
    openSheetItem(game, Tab::Grimoire, "MenuSwordList.png");
    const Query row = ofType<SwordCellLayer>().containing(text(name)).nth(0);
    for (const char* arrow : {"ArrowRight.png", "ArrowLeft.png"}) {
        while (!game.shows(row) && game.shows(picture(arrow))) game.tap(arrow);
    }
    game.tap(row);
    game.waitFor<SwordInformationDialog>();
}

// ---- Friends

constexpr int kForestGate = 2010;  // the story of the first floor's helper choice

/// Another player, on a device of their own, with a name of their own.
server::Player& anotherPlayer(server::World& world, const std::string& name) {
    server::Player& other = server::createAccount(world, "another-device");
    other.name = name + " " + std::to_string(other.id);
    server::giveStarterSet(world, other);
    return other;
}

/// Records a friend request from one player to another, or a friendship when `accepted`, on both sides.
void request(server::World& world, const server::Player& from, const server::Player& to, bool accepted = false) {
    server::Friendships sender = server::readFriendships(world, from), receiver = server::readFriendships(world, to);
    if (accepted) {
        sender.friends.push_back(to.id);
        receiver.friends.push_back(from.id);
    } else {
        sender.sent.push_back(to.id);
        receiver.received.push_back(from.id);
    }
    server::storeFriendships(world, from, sender);
    server::storeFriendships(world, to, receiver);
}

/// Another player who has asked the player to be a friend; the stock holds their id and name.
void askedByAnother(server::World& world, server::Player& player, Stock& stock) {
    const server::Player& other = anotherPlayer(world, "Asker");
    request(world, other, player);
    stock.seq = other.id, stock.name = other.name;
}

/// Another player whom the player has asked.
void askingAnother(server::World& world, server::Player& player, Stock& stock) {
    const server::Player& other = anotherPlayer(world, "Asked");
    request(world, player, other);
    stock.seq = other.id, stock.name = other.name;
}

/// The button of a player's row in a list of players.
Query rowButton(const std::string& button, const std::string& name) {
    return picture(button).in(ofType<FriendCellLayer>().containing(text(name)));
}

/// Opens a friend list, taps the button on the row of the stocked player, and confirms.
std::function<void(Game&, const Stock&)> answerInFriendList(const char* list, const char* button) {
    return [list, button](Game& game, const Stock& stock) {
        openSheetItem(game, Tab::Friend, list);
        game.tap(rowButton(button, stock.name));
        game.tap(dialogYes);
    };
}

/// Signs in to Google+ where the screen offers it; the account stays linked to it from then on.
void signInWhereOffered(Game& game) {
    game.settle();
    if (!game.shows(googleButton)) return;
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(googleButton);
}

/// Opens the invitations, signing in first where the screen asks, and waits for the people to invite.
InvitationListLayer* openInvitations(Game& game) {
    openSheetItem(game, Tab::Friend, "MenuFriendInvitation.png");
    auto* screen = game.waitFor<InvitationListLayer>();
    signInWhereOffered(game);
    return screen;
}

const Action kActions[] = {
    {"gacha/get_gacha_info/", noChange, [](Game& game, const Stock&) { openTab(game, Tab::Gacha); }, nullptr},
    {"gacha/draw_gacha/",
     [](server::World&, server::Player& player, Stock&) { player.crystals = std::max(player.crystals, 5); },
     [](Game& game, const Stock&) {
         openTab(game, Tab::Gacha);
         game.tap(summonOnce);
         game.tap(dialogYes);
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.grimoires.size() > before.grimoires.size();
     }},
    {"grimoire/powerup_execute/",
     [](server::World& world, server::Player& player, Stock& stock) {
         player.mana = std::max(player.mana, 20'000);
         stock.seq = server::giveGrimoire(world.master, player, 1).seq;
         stock.other = server::giveGrimoire(world.master, player, 101).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
         tapTile(game, stock.seq);
         game.waitFor("stateless/Grimoire/PowerupWindow.png");
         tapTile(game, stock.other);
         game.tap("Button/Action.png");
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return !ownsGrimoire(now, stock.other);
     }},
    {"grimoire/evolution_execute/",
     [](server::World& world, server::Player& player, Stock& stock) {
         // At level 10 an ember blob needs one red ink sprite and 500 mana.
         player.mana = std::max(player.mana, 1'000);
         stock.seq = server::giveGrimoire(world.master, player, 101, 10).seq;
         stock.other = server::giveGrimoire(world.master, player, 401).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuEvolution.png");
         game.waitFor(ofType<GrimoireEvolutionLayer>());
         tapTile(game, stock.seq);
         game.tap(yesButton.in(ofType<GrimoireEvolutionDetailLayer>()));
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return !ownsGrimoire(now, stock.other);
     }},
    {"grimoire/reduction/",
     [](server::World& world, server::Player& player, Stock& stock) {
         stock.seq = server::giveGrimoire(world.master, player, 101).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuMana.png");
         game.waitFor(ofType<GrimoireReduceManaLayer>());
         tapTile(game, stock.seq);
         game.tap("Action.png");
         game.tap(dialogYes);
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return !ownsGrimoire(now, stock.seq);
     }},
    {"material/reduction/",
     [](server::World& world, server::Player& player, Stock&) {
         player.spotsEmptyAt[1] = world.now;  // which opens the materials
         player.materials[2] = 10;
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
         game.tap(ofType<ThumbImageLayer>().containing(text("x  10")));
         game.waitFor<MaterialSellDialog>();
         game.tap(text("+1"));
         game.tap(yesButton.in(ofType<MaterialSellDialog>()));
     },
     [](const server::Player&, const server::Player& now, const Stock&) { return now.materials.at(2) < 10; }},
    {"material/take_materials/", fillKiln,
     [](Game& game, const Stock&) {
         openTab(game, Tab::Home);
         // A kiln that is ready never comes to rest for long, so it is touched as it shakes; the harvest goes out
         // when the player leaves the village.
         game.touch(picture("homeCollect0.png"));
         game.wait(1);
         game.back();
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return materialCount(now) > materialCount(before);
     }},
    {"arm/reduction/",
     [](server::World& world, server::Player& player, Stock& stock) {
         player.spotsEmptyAt.emplace(1, world.now);  // which opens the sword list
         stock.seq = server::giveSword(world.master, player, 107).seq;
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Grimoire, "MenuSwordList.png");
         const Query row = ofType<SwordCellLayer>().containing(text("Caldera"));
         while (!game.shows(row) && game.shows(picture("ArrowRight.png"))) game.tap("ArrowRight.png");
         game.tap(row);
         game.waitFor<SwordInformationDialog>();
         game.tap("Button/Sell.png");
         game.tap(yesButton.in(ofType<SwordSellDialog>()));
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return std::ranges::none_of(now.swords, [&](const auto& sword) { return sword.seq == stock.seq; });
     }},
    {"shop/ex_bookshelf/",
     [](server::World&, server::Player& player, Stock&) {
         player.crystals = std::max(player.crystals, 10);
         player.boxSize = std::max(static_cast<int>(player.grimoires.size()) + 10, 100);
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Shop, "MenuExpandBookshelf.png");
         game.tap(yesButton);
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.boxSize > before.boxSize;
     }},
    {"shop/recovery/",
     [](server::World& world, server::Player& player, Stock&) {
         player.crystals = std::max(player.crystals, 10);
         player.stamina = 0;
         player.staminaTime = world.now;
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Shop, "MenuRecoveryStamina.png");
         game.tap(yesButton.in(ofType<StaminaRecoveryDialogLayer>()));
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.crystals < before.crystals;
     }},
    {"shop/ex_friend_size/",
     [](server::World&, server::Player& player, Stock&) {
         player.crystals = std::max(player.crystals, 10);
         player.maxFriends = 20;
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Shop, "MenuExpandfriendlimit.png");
         game.tap(yesButton.in(ofType<FriendsExpansionDialogLayer>()));
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.maxFriends > before.maxFriends;
     }},
    {"shop/present_list/",
     [](server::World& world, server::Player& player, Stock&) {
         server::giveGift(world, player, {server::Gift::Kind::Crystals, 5}, "operators");
     },
     [](Game& game, const Stock&) { openSheetItem(game, Tab::Shop, "MenuPresent.png"); }, nullptr},
    {"shop/receive_presents/",
     [](server::World& world, server::Player& player, Stock&) {
         // The server hands a gift over for each send whose reply is lost, and one is left for the send that passes.
         for (int gift = 0; gift <= kMostTimes; ++gift) {
             server::giveGift(world, player, {server::Gift::Kind::Crystals, 5}, "operators");
         }
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Shop, "MenuPresent.png");
         game.tap(picture("Button/Receive.png").nth(0));
     },
     // The first in the box may be any gift, such as the login bonus.
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return !differences(onServer(before), onServer(now)).empty() || now.friendPoints != before.friendPoints;
     }},
    {"purchase/get_aproduct_id/", noChange,
     [](Game& game, const Stock&) { openSheetItem(game, Tab::Shop, "MenuBuy.png"); }, nullptr},
    {"purchase/achoco/", noChange,
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Shop, "MenuBuy.png");
         game.tap(picture("Button/Buy001.png").nth(0));
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.crystals > before.crystals;
     }},
    {"user/change_username/",
     [](server::World&, server::Player& player, Stock& stock) { stock.name = player.name == "Mira" ? "Wren" : "Mira"; },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Menu, "MenuRename.png");
         game.type(ofType<engine::EditBox>(), stock.name);
         game.tap("OK.png");
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) { return now.name == stock.name; }},
    {"friend/get_friend_list/", noChange,
     [](Game& game, const Stock&) { openSheetItem(game, Tab::Friend, "MenuFriendList.png"); }, nullptr},
    {"grimoire/book/", noChange,
     [](Game& game, const Stock&) { openSheetItem(game, Tab::Grimoire, "MenuDictionary.png"); }, nullptr},
    {"map/helper", noChange, [](Game& game, const Stock&) { tapFloor(game, 1, 1); }, nullptr},
    {"grimoire/levelup_info/",
     [](server::World& world, server::Player& player, Stock& stock) {
         stock.seq = server::giveGrimoire(world.master, player, 1).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
         tapTile(game, stock.seq);
     },
     nullptr},
    {"grimoire/evolution_info/",
     [](server::World& world, server::Player& player, Stock& stock) {
         stock.seq = server::giveGrimoire(world.master, player, 101, 10).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuEvolution.png");
         game.waitFor(ofType<GrimoireEvolutionLayer>());
         tapTile(game, stock.seq);
     },
     nullptr},
    {"grimoire/set_favorite",
     [](server::World& world, server::Player& player, Stock& stock) {
         stock.seq = server::giveGrimoire(world.master, player, 101).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
         tapTile(game, stock.seq);
         game.tap("Button/AddFAV.png");
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return std::ranges::any_of(now.grimoires, [&](const server::OwnedGrimoire& grimoire) {
             return grimoire.seq == stock.seq && grimoire.favorite;
         });
     }},
    {"arm/set_favorite/",
     [](server::World& world, server::Player& player, Stock&) {
         player.spotsEmptyAt.emplace(1, world.now);  // which opens the sword list
     },
     [](Game& game, const Stock&) {
         // The starter sword, which the party holds, is locked and unlocked in turn.
         openSheetItem(game, Tab::Grimoire, "MenuSwordList.png");
         const Query row = ofType<SwordCellLayer>().containing(text("Apprentice's Blade"));
         while (!game.shows(row) && game.shows(picture("ArrowRight.png"))) game.tap("ArrowRight.png");
         const Query unlocked = picture("stateless/Grimoire/IconUnlocked.png").in(row);
         game.tap(game.shows(unlocked) ? unlocked : picture("stateless/Grimoire/IconLocked.png").in(row));
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return onServer(before).swords != onServer(now).swords;
     }},
    {"promotion/accept/", noChange,
     [](Game& game, const Stock&) {
         // Taken once; later rounds hear that the code is spent.
         openSheetItem(game, Tab::Menu, "MenuSpecial.png");
         game.type(ofType<engine::EditBox>(), "welcome2026");
         game.tap(picture("Button/Send.png"));
     },
     nullptr},
    {"friend/search/",
     [](server::World& world, server::Player&, Stock&) {
         for (const server::Player* other : world.players()) {
             if (other->name == "Wren") return;
         }
         server::Player& other = server::createAccount(world, "another-device");
         other.name = "Wren";
         server::giveStarterSet(world, other);
     },
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Friend, "MenuFriendSearch.png");
         game.type(ofType<engine::EditBox>(), "Wren");
         game.tap(picture("Button/OK.png"));
     },
     nullptr},
    {"arm/change_equip/",
     [](server::World& world, server::Player& player, Stock& stock) {
         player.spotsEmptyAt.emplace(1, world.now);  // which opens the swords
         dropFreeSwords(player, 104);
         stock.seq = server::giveSword(world.master, player, 104).seq;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Grimoire, "MenuParty.png");
         game.tap(ofType<ThumbImageLayer>().in(shownParty).where("the sword", [](engine::Node* tile) {
             return tile->getTag() == engine::Node::kNoTag;
         }));
         const Query choice = ofType<ArmsSelectLayer>();
         game.waitFor(choice);
         turnTo(game, stock.seq, choice);
         game.tap(tileOf(stock.seq).in(choice));
         game.tap(picture("Action.png").in(choice));
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) { return now.isEquipped(stock.seq); }},
    {"grimoire/change_party/",
     [](server::World& world, server::Player& player, Stock& stock) {
         stock.seq = server::giveGrimoire(world.master, player, 109).seq;
     },
     [](Game& game, const Stock& stock) {
         // The fifth member is replaced.
         openSheetItem(game, Tab::Grimoire, "MenuParty.png");
         game.tap(ofType<ThumbImageLayer>().in(shownParty).where("the fifth member", [](engine::Node* tile) {
             return tile->getTag() == 4;
         }));
         const Query choice = ofType<GrimoirePartySelectLayer>();
         game.waitFor(choice);
         turnTo(game, stock.seq, choice);
         game.tap(tileOf(stock.seq).in(choice));
         game.tap(picture("Action.png").in(choice));
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return std::ranges::any_of(
             now.parties, [&](const server::Party& party) { return std::ranges::count(party.members, stock.seq) > 0; });
     }},
    {"arm/powerup_execute/",
     [](server::World& world, server::Player& player, Stock& stock) {
         player.spotsEmptyAt.emplace(1, world.now);
         dropFreeSwords(player, 103);
         stock.seq = server::giveSword(world.master, player, 103).seq;
         for (const Json& need : world.master.rows("mst_arms_evolutions", {{"arm_id", 103}, {"arm_level", 2}})) {
             int& held = player.materials[need["material_id"].integer()];
             held = std::max(held, need["material_count"].integer());
         }
     },
     [](Game& game, const Stock&) {
         openSword(game, "Brookblade");
         game.tap("Button/Powerup.png");
         game.tap(picture("Button/Yes.png").in(ofType<PowerupSwordLayer>()));
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         const server::OwnedSword* sword = findSword(now, stock.seq);
         return sword && sword->level == 2;
     }},
    {"arm/overlimit_execute/",
     [](server::World& world, server::Player& player, Stock& stock) {
         // Two copies at their limit: one breaks it, the other is consumed.
         player.spotsEmptyAt.emplace(1, world.now);
         dropFreeSwords(player, 106);
         for (int* seq : {&stock.seq, &stock.other}) {
             server::OwnedSword& sword = server::giveSword(world.master, player, 106);
             sword.level = sword.limitLevel;
             *seq = sword.seq;
         }
     },
     [](Game& game, const Stock&) {
         openSword(game, "Nightpick");
         game.tap("Button/OverTheLimit.png");
         game.tap(picture("Button/Yes.png").in(ofType<OverTheLimitLayer>()));
     },
     [](const server::Player&, const server::Player& now, const Stock& stock) {
         return !findSword(now, stock.seq) || !findSword(now, stock.other);
     }},
    // Friends, whom the server's record of friendships shows.
    {"friend/get_accept_list/", askedByAnother,
     [](Game& game, const Stock&) { openSheetItem(game, Tab::Friend, "MenuFriendApproval.png"); }, nullptr},
    {"friend/get_app_list/", askingAnother,
     [](Game& game, const Stock&) { openSheetItem(game, Tab::Friend, "MenuFriendApplying.png"); }, nullptr},
    {"friend/send_accept/", askedByAnother, answerInFriendList("MenuFriendApproval.png", "Button/Approve.png"), nullptr,
     nullptr, [](const server::Friendships& known, const Stock& stock) { return known.isFriend(stock.seq); }},
    {"friend/rejection/", askedByAnother, answerInFriendList("MenuFriendApproval.png", "Button/Delete.png"), nullptr,
     nullptr,
     [](const server::Friendships& known, const Stock& stock) {
         return std::ranges::count(known.received, stock.seq) == 0 && !known.isFriend(stock.seq);
     }},
    {"friend/cancel/", askingAnother, answerInFriendList("MenuFriendApplying.png", "Button/Delete.png"), nullptr,
     nullptr,
     [](const server::Friendships& known, const Stock& stock) {
         return std::ranges::count(known.sent, stock.seq) == 0;
     }},
    {"friend/delete/",
     [](server::World& world, server::Player& player, Stock& stock) {
         const server::Player& other = anotherPlayer(world, "Friend");
         request(world, player, other, true);
         stock.seq = other.id, stock.name = other.name;
     },
     answerInFriendList("MenuFriendList.png", "Button/Delete.png"), nullptr, nullptr,
     [](const server::Friendships& known, const Stock& stock) { return !known.isFriend(stock.seq); }},
    {"friend/send_app/",
     [](server::World& world, server::Player&, Stock& stock) {
         const server::Player& other = anotherPlayer(world, "Quill");
         stock.seq = other.id, stock.name = other.name;
     },
     [](Game& game, const Stock& stock) {
         openSheetItem(game, Tab::Friend, "MenuFriendSearch.png");
         game.type(ofType<engine::EditBox>(), stock.name);
         game.tap(picture("Button/OK.png"));
         game.tap(rowButton("Button/Apply.png", stock.name));
     },
     nullptr, nullptr,
     [](const server::Friendships& known, const Stock& stock) {
         return std::ranges::count(known.sent, stock.seq) > 0;
     }},
    // The network's friends and invitations; the first of them links the account to Google+.
    {"friend/aisatsu/", noChange,
     [](Game& game, const Stock&) {
         openSheetItem(game, Tab::Friend, "MenuFriendList.png");
         game.tap(picture("Button/TabButtonFriendActive.png"));
         signInWhereOffered(game);
         game.tap(picture("Button/Greet.png").nth(0));
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.friendPoints > before.friendPoints;
     }},
    {"friend/get_picklist_request/", noChange, [](Game& game, const Stock&) { openInvitations(game); }, nullptr},
    {"friend/send_request/",
     [](server::World& world, server::Player& player, Stock& stock) {
         stock.other = static_cast<int>(server::readFriendships(world, player).invited.size());
     },
     [](Game& game, const Stock&) {
         InvitationListLayer* screen = openInvitations(game);
         game.waitUntil(
             "the people to invite", [&] { return screen->getContents() != nullptr; }, 60);
         // Those invited already keep their button, greyed; the next page has more.
         const Query uninvited = picture("Button/Button_Invite.png").where("not yet sent", [](engine::Node* icon) {
             const auto* menu = icon->findAncestor<engine::Menu>();
             return menu && menu->isEnabled();
         });
         for (int page = screen->getCurrentPage(); !game.shows(uninvited) && page < screen->getLastPage(); ++page) {
             game.tap(picture("ArrowRight.png"));
             game.waitUntil(
                 "the next page", [&] { return screen->getCurrentPage() == page + 1 && !LoadingLayer::isShowing(); },
                 60);
             game.settle();
         }
         game.tap(uninvited.nth(0));
     },
     nullptr, nullptr,
     [](const server::Friendships& known, const Stock& stock) {
         return static_cast<int>(known.invited.size()) > stock.other;
     }},
    // The home scene.
    {"user/choco/", noChange, [](Game& game, const Stock&) { game.visitBackground(60); }, nullptr},
    {"map/events", noChange, [](Game& game, const Stock&) { game.tap(picture("TabMenuEventOn.png")); }, nullptr},
    {"story/update_status/",
     [](server::World& world, server::Player& player, Stock&) {
         // The story of the helper choice is pending again.
         std::erase_if(world.document("seen_stories", player.id).items(),
                       [](const Json& id) { return id.integer() == kForestGate; });
         if (std::ranges::count(player.pendingStories, kForestGate) == 0) player.pendingStories.push_back(kForestGate);
     },
     [](Game& game, const Stock&) { readFirstFloorStories(game); },
     [](const server::Player&, const server::Player& now, const Stock&) {
         return std::ranges::count(now.pendingStories, kForestGate) == 0;
     }},
    {"shop/thx4review/", [](server::World&, server::Player& player, Stock&) { player.crystals = 0; },
     [](Game& game, const Stock&) {
         // A day after the prompt was last put off, a spending without crystals asks for a review.
         game.skipTime(server::secondsPerDay + 60);
         openSheetItem(game, Tab::Shop, "MenuExpandfriendlimit.png");
         game.tap(yesButton.in(ofType<FriendsExpansionDialogLayer>()));
         game.tap(picture("Button/ButtonReviewWrite.png"));
     },
     nullptr,
     [](server::Master& master) {
         master.setValue("review_waits", Json::object({{"written", 0}, {"reminded", 0}, {"canceled", 0}}));
     }},
    // The battles: the player sets out, and goes on by fighting.
    {"battle/outbreak", readyForASortie, [](Game& game, const Stock&) { setOutAlone(game); }, nullptr,
     firstFloorEnemies(kFeeble)},
    {"battle/consume_stamina", readyForASortie, [](Game& game, const Stock&) { setOutAlone(game); }, nullptr,
     firstFloorEnemies(kFeeble)},
    {"battle/save_win", readyForASortie, [](Game& game, const Stock&) { setOutAlone(game); },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.mana > before.mana;  // what the enemies left
     },
     firstFloorEnemies(kFeeble)},
    {"log/shoot_block_list/", readyForASortie, [](Game& game, const Stock&) { setOutAlone(game); }, nullptr,
     firstFloorEnemies(kFeeble)},
    {"battle/save_giveup", readyForASortie, [](Game& game, const Stock&) { giveUpAtOnce(game); }, nullptr,
     firstFloorEnemies(kFeeble)},
    // The map is built again on the way back.
    {"map/expansion", readyForASortie, [](Game& game, const Stock&) { giveUpAtOnce(game); }, nullptr,
     firstFloorEnemies(kFeeble)},
    {"shop/healing/", readyForASortie,
     [](Game& game, const Stock&) {
         setOutAlone(game);
         fightUntil(game, continueScene, 600);
         game.tap(picture("Button/Yes.png").in(continueScene));
     },
     [](const server::Player& before, const server::Player& now, const Stock&) {
         return now.crystals < before.crystals;
     },
     firstFloorEnemies(kDeadly)},
    {"battle/save_lose", readyForASortie, [](Game& game, const Stock&) { setOutAlone(game); }, nullptr,
     firstFloorEnemies(kDeadly)},
};

/// A misbehaviour of the CDN, for a file in place of a reply.
const Misbehaviour kFileMisbehaviours[] = {
    {"a dropped connection", Fault::drop()},
    {"a file broken off halfway", Fault::cutShort()},
    {"garbage", Fault::garbage()},
    {"an HTTP error", Fault::httpStatus(500)},
    // JSON that a list may take for one, with nothing in it to fetch.
    {"a reply in place of the file", Fault::reply(ResultCode::ServerError), true},
};

/// A step of the first run of a new install, and the player who meets it there.
struct FirstRunStep {
    const char* path;
    /// Readies a player of the server, whose account the device has; without it, the device makes a guest account.
    std::function<void(server::World&, server::Player&)> arrange;
    /// Whether the player has got past the path: the request has been answered and the first run gone on.
    std::function<bool(Game&, const server::Player* me)> past;
    /// The player links the account with a social network at the link step, rather than skipping it.
    bool links = false;

    bool isFile() const { return std::string_view(path).starts_with("cdn/"); }
};

/// At a tutorial flag, owning nothing yet.
std::function<void(server::World&, server::Player&)> atStep(int flag) {
    return [flag](server::World&, server::Player& player) {
        player.grimoires.clear();
        player.swords.clear();
        player.parties.clear();
        player.tutorialFlag = flag;
    };
}

/// At a tutorial flag, with what the first run has given by then.
std::function<void(server::World&, server::Player&)> withTheFirstRunSetAt(int flag) {
    return [flag](server::World& world, server::Player& player) { ownTheFirstRunSet(world, player, flag); };
}

/// The name's box of the first run, once the prologue and the first download are over.
bool namesAsked(Game& game, const server::Player*) {
    return game.shows(nameBox.in(ofType<TutorialScene>())) && !game.shows(ofType<DownloadLayer>());
}

template <class Screen>
bool shows(Game& game, const server::Player*) {
    return game.find<Screen>() != nullptr;
}

/// The sword of the lesson is on the server and on the device, and its choice is over.
bool hasItsSword(Game& game, const server::Player* me) {
    if (!me || game.shows(ofType<TutorialArmsSelectionScene>().evenIfHidden())) return false;
    const auto held = DaoHolderArms::create()->getHolderArms();
    return std::ranges::any_of(me->swords, [&](const server::OwnedSword& sword) {
        return std::ranges::count(server::storyLessons::starterSwordIds, sword.swordId) == 1 &&
               std::ranges::any_of(held, [&](const DtoHolderArms* row) { return row->SEQ == sword.seq; });
    });
}

const FirstRunStep kFirstRun[] = {
    {"tutorial/create_user/", nullptr, namesAsked},
    {"cdn/Version/", nullptr, namesAsked},
    {"cdn/Images/", nullptr, namesAsked},
    {"tutorial/create_name/", atStep(server::firstRun::naming), shows<TutorialSnsLoginScene>},
    {"user/convert/",
     [](server::World& world, server::Player& player) {
         // The network's account is this player's alone.
         for (server::Player* other : world.players()) other->facebookId.clear();
         atStep(server::firstRun::naming)(world, player);
     },
     shows<TutorialGrimoiresSelectionScene>, true},
    {"grimoire/gosanke/", atStep(server::firstRun::starterChoice), shows<TutorialContactScene>},
    {"tutorial/create_party/", atStep(server::firstRun::starterChoice), shows<TutorialContactScene>},
    {"tutorial/get_arms_list/",
     [](server::World& world, server::Player& player) { reachTheLessonsOf(world, player, 1); }, hasItsSword},
    {"tutorial/choice_arm/", [](server::World& world, server::Player& player) { reachTheLessonsOf(world, player, 1); },
     hasItsSword},
    {"tutorial/complete/", withTheFirstRunSetAt(server::firstRun::gacha),
     [](Game& game, const server::Player*) {
         const auto* scene = game.find<TutorialPremiumGachaScene>();
         return scene && scene->getSummaryItem();
     }},
    {"tutorial/complete_download/", withTheFirstRunSetAt(server::firstRun::download),
     [](Game&, const server::Player* me) {
         return me && me->tutorialFlag == server::firstRun::finished && isHomeScene();
     }},
};

/// A start-up path; a file of the CDN is fetched when the foreground revision has risen.
struct StartupPath {
    const char* path;
    bool newRevision = false;
};

const StartupPath kStartup[] = {{"user/ver/"},      {"tutorial/get_flg/"},   {"user/login/"},
                                {"grimoire/gears"}, {"user/get_user_info/"}, {"cdn/Images/", true}};

/// The picture in front of a starter's or a sword's carousel, which stands in the middle, or in the right half of a
/// window on its side.
const Query inFront = tagged(showcase::kPictureTag).where("in front", [](engine::Node* node) {
    const engine::Size window = engine::winSize();
    const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
    return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
});

/// A device and a server of their own, and a player who has finished the first run.
class Device : public PlayerTest {
public:
    using PlayerTest::editPlayer;

    /// Starts from the title against a server that misbehaves so often on the path, and goes on as a player would until
    /// the map takes touches.
    void startThrough(const StartupPath& start, const Fault& fault, int times) {
        liveAndKill([&] {
            Game& game = launchToTitle();
            const size_t reports = reportCount();
            if (start.newRevision) {
                // One more than the device has, so that the title fetches the foreground files again.
                const int revision = DownloadModel::getFileVersion() + 1;
                server().publish([&](server::Master&, server::Release& release) {
                    release.foregroundRevision = std::max(release.foregroundRevision, revision);
                });
            }
            server().inject(start.path, fault, times);
            const size_t fetched = server().requests(start.path).size();
            game.tap(startButton);
            goOn(game, [] {});
            expectReportsOfWhatCannotBeRead(game, reports);
            // Whatever was half read, the player's riches are the server's.
            const server::Player stored = player();
            EXPECT_EQ(UserModel::getInstance()->getMana(), stored.mana);
            EXPECT_EQ(UserModel::getInstance()->getChoco(), stored.crystals);
            if (start.newRevision)
                EXPECT_GT(server().requests(start.path).size(), fetched) << "the title fetched nothing of the revision";
            expectWholeAssets();
        });
    }

    /// A new install meets a server that misbehaves so often on the step's path, and the player goes on through the
    /// first run as a player would until past the step. Until a request has passed, no grimoire or sword arrives on
    /// the device that the server has not given; the device keeps the account that it plays in its file.
    void firstRun(const FirstRunStep& step, const Misbehaviour& misbehaviour, int times) {
        // Only the download list may take a reply in place of itself for an empty list; a file that did not come as
        // it should is fetched again.
        const bool takenForSuccess =
            misbehaviour.saysSuccess && (!step.isFile() || std::string_view(step.path) == "cdn/Version/");
        reinstall();
        if (step.arrange) {
            makePlayer();
            editPlayer(step.arrange);
        }
        const size_t earlier = server().requests(step.path).size();
        liveAndKill([&] {
            Game& game = step.arrange ? launchToTitle() : launch();
            const size_t reports = reportCount();
            const Holdings had = onDevice();
            server().inject(step.path, misbehaviour.fault, times);
            const auto passed = [&] { return server().requests(step.path).size() > earlier + times; };
            const auto unpaid = [&] {
                const std::optional<server::Player> me = playing();
                if (passed() || takenForSuccess || !me) return;
                // Each row that the device holds, it held at the start or the server has given: after a lost
                // reply, the server may be ahead.
                const Holdings device = onDevice(), stored = onServer(*me);
                const auto given = [](const std::vector<std::string>& rows, const std::vector<std::string>& before,
                                      const std::vector<std::string>& now, const char* what) {
                    for (const std::string& row : rows) {
                        if (std::ranges::count(before, row) == 0 && std::ranges::count(now, row) == 0)
                            ADD_FAILURE() << "the device holds " << what << " unpaid: " << row;
                    }
                };
                given(device.grimoires, had.grimoires, stored.grimoires, "a grimoire");
                given(device.swords, had.swords, stored.swords, "a sword");
            };
            goOnThroughTheFirstRun(game, step, unpaid);
            // The home scene may open with notes of its own.
            if (isHomeScene()) goOn(game, unpaid);
            expectReportsOfWhatCannotBeRead(game, reports);
            EXPECT_TRUE(passed() || takenForSuccess) << "the request never passed the misbehaviour";

            const std::optional<server::Player> me = playing();
            ASSERT_TRUE(me) << "the game plays no account that the server knows";
            if (step.arrange) EXPECT_EQ(me->id, account.userId) << "the game plays another account";
            const std::optional<Account> stored = AccountFile::read();
            EXPECT_TRUE(stored && stored->userId == me->id && stored->password == UserModel::getInstance()->getPw())
                << "the account file does not hold the account " << me->id;
            expectWholeAssets();
            const Holdings device = onDevice(), onTheServer = onServer(*me);
            EXPECT_EQ(device.grimoires, onTheServer.grimoires) << "the device's grimoires differ from the server's";
            // The swords of the starter set come with the first user information, after the first run.
            for (const std::string& sword : device.swords) {
                EXPECT_TRUE(std::ranges::count(onTheServer.swords, sword) == 1)
                    << "the device holds a sword that the server has not given: " << sword;
            }
        });
    }

    /// Sends the action's request from the map against a server that misbehaves so often on it, and goes on as a
    /// player would, sending it again from the map when the game has given up, until a request has passed the
    /// misbehaviour. Only then may what the player owns change.
    ///
    /// A success of the wrong shape may have been taken for one, so that nothing is left to send: it is sent once,
    /// and the player goes on in the next life, after the user information has put the device in step.
    void act(const Action& action, const Misbehaviour& misbehaviour, int times) {
        Stock stock;
        editPlayer([&](server::World& world, server::Player& player) {
            // Room for what the rounds draw and give.
            player.boxSize = std::max(player.boxSize, static_cast<int>(player.grimoires.size()) + 20);
            action.arrange(world, player, stock);
        });
        const server::Player before = player();
        const size_t earlier = server().requests(action.path).size();
        const auto passed = [&] { return server().requests(action.path).size() > earlier + times; };
        liveAndKill([&] {
            publish(action);
            Game& game = launchToMap();
            // The start may have finished an earlier purchase.
            const Holdings had = onServer(player());
            expectHeld(had, "after the user information");
            const size_t reports = reportCount();
            server().inject(action.path, misbehaviour.fault, times);
            // Until a request passes, no reply has said 0, and nothing that the player owns changes: each part is as it
            // was, or as the server has it after a request whose reply was lost. Once another request, such as the
            // end of a battle, has changed the server's figures, the device may be on its way to them.
            const auto onlyAfterSuccess = [&] {
                if (passed() || misbehaviour.saysSuccess) return;
                const Holdings device = onDevice();
                const Holdings stored = onServer(player());
                const bool lostHere = misbehaviour.fault.kind == Fault::Kind::LoseReply && action.changesSomething();
                if (!differences(stored, had).empty() && !lostHere) return;
                const std::vector<std::string> unlikeStored = differences(device, stored);
                for (const std::string& part : differences(device, had)) {
                    if (contains(unlikeStored, part))
                        ADD_FAILURE() << "the device's " << part << " changed unpaid; mana and crystals were "
                                      << had.mana << ", " << had.crystals << ", are " << device.mana << ", "
                                      << device.crystals << " and on the server " << stored.mana << ", "
                                      << stored.crystals;
                }
            };
            // The lists of friends are the server's: once it has carried out a request whose reply was lost, the
            // row is gone, and there is nothing left to send.
            const auto answeredUnheard = [&] {
                return misbehaviour.fault.kind == Fault::Kind::LoseReply && action.befriended &&
                       applied(action, before, stock);
            };
            constexpr int kMostSends = 6;
            const int sends = misbehaviour.saysSuccess ? 1 : kMostSends;
            for (int sent = 0; !passed() && !answeredUnheard() && sent < sends; ++sent) {
                sendFromTheMap(game, action, stock, onlyAfterSuccess);
            }
            EXPECT_TRUE(passed() || misbehaviour.saysSuccess || answeredUnheard())
                << "the request never passed the misbehaviour";
            expectReportsOfWhatCannotBeRead(game, reports);
            if (passed() && !misbehaviour.leavesTheDeviceBehind()) expectHeld(onServer(player()), "after the request");
        });
        if (misbehaviour.leavesTheDeviceBehind()) {
            liveAndKill([&] {
                publish(action);
                Game& game = launchToMap();
                expectHeld(onServer(player()), "after the next user information");
                // A success of the wrong shape may have been carried out.
                if (passed() || (action.changesSomething() && applied(action, before, stock))) return;
                // The faults stayed with the last life.
                const size_t sent = server().requests(action.path).size();
                sendFromTheMap(game, action, stock, [] {});
                EXPECT_GT(server().requests(action.path).size(), sent) << "the request was not sent again";
                expectHeld(onServer(player()), "after the request");
            });
        }
        if (action.changesSomething())
            EXPECT_TRUE(applied(action, before, stock))
                << "the server applied nothing of " << server().requests(action.path).back().parameters.print();
    }

    /// Whether the server shows what the action changes.
    bool applied(const Action& action, const server::Player& before, const Stock& stock) {
        if (action.applied && !action.applied(before, player(), stock)) return false;
        if (!action.befriended) return true;
        bool known = false;
        server().edit([&](server::World& world) {
            known = action.befriended(server::readFriendships(world, world.player(account.userId)), stock);
        });
        return known;
    }

private:
    void TestBody() override {}

    void publish(const Action& action) {
        if (action.publish) server().publish([&](server::Master& master, server::Release&) { action.publish(master); });
    }

    /// Sends the action's request and goes on to the map.
    void sendFromTheMap(Game& game, const Action& action, const Stock& stock, const std::function<void()>& atDialog) {
        // The review prompt is not due, so that it does not stand in the way.
        engine::userDefaults().set("latestReviewCanceled", static_cast<int>(engine::Clock::time()));
        action.send(game, stock);
        goOn(game, atDialog);
        atDialog();
    }

    /// A new install: the device forgets everything but the error reports that it has not sent yet.
    void reinstall() {
        const std::filesystem::path reports = files() / "ErrReport", kept = files().parent_path() / "ErrReport.kept";
        std::error_code absent;
        std::filesystem::rename(reports, kept, absent);
        std::filesystem::remove_all(files());
        std::filesystem::remove_all(files().parent_path() / "device");
        std::filesystem::create_directories(files());
        std::filesystem::rename(kept, reports, absent);
    }

    /// Each file of the foreground download that the device holds is the CDN's, whole.
    static void expectWholeAssets() {
        const DownloadModel* model = DownloadModel::getInstance();
        for (const auto& groups : {model->getIncludeJson(), model->getForeVersionJson()}) {
            for (const AssetFile& file : FileList::readForeground(groups.value_or(engine::Array()))) {
                if (!std::filesystem::exists(file.localPath)) continue;
                const std::string name = file.url.substr(settings::cdnBase().size());
                EXPECT_EQ(host::readFile(file.localPath), host::readFile(ZARKENFALL_CONTENT_DIR "/cdn/" + name))
                    << name << " is not whole on the device";
            }
        }
    }

    /// The player of the account that the game plays, when the server knows it.
    std::optional<server::Player> playing() {
        const int id = UserModel::getInstance()->getUid();
        std::optional<server::Player> found;
        if (id > 0) {
            server().edit([&](server::World& world) {
                if (const server::Player* stored = world.findPlayer(id)) found = *stored;
            });
        }
        return found;
    }

    /// Goes on through the first run as a player would until past the step: answers every dialog, makes a guest
    /// account or taps Start at the title, reads every line, gives a name, skips the link or takes it, takes the
    /// starter and the sword in front, and touches a reveal through. `atDialog` runs before each dialog is answered.
    void goOnThroughTheFirstRun(Game& game, const FirstRunStep& step, const std::function<void()>& atDialog) {
        const auto touchAny = [&](const Query& button) {
            if (!game.shows(button)) return false;
            game.touch(button, 1);
            return true;
        };
        const Query skipButton = picture("skip.png");
        game.waitUntil(
            std::string("the first run past ") + step.path,
            [&] {
                const std::optional<server::Player> me = playing();
                if (step.past(game, me ? &*me : nullptr)) return true;
                if (LoadingLayer::isShowing() || engine::director().isChangingScene()) return false;
                const auto* reveal = game.find<BaseGachaLayer>();
                const auto* window = game.find<LevelupWindowLayer>();
                const auto* starters = game.find<GrimoiresPagerSelectorLayer>();
                const auto* swords = game.find<ArmsPagerSelectorLayer>();
                bool acted = true;
                if (holdsDialog(engine::director().getRunningScene())) {
                    atDialog();
                    // An error has only OK, and each question of the first run is answered yes; the No of a question
                    // is where the OK of an error is. A tap, which waits until the dialog has come to rest: a touch
                    // while it grows may miss.
                    const Query& answer = game.shows(dialogYes) ? dialogYes : dialogOk;
                    if ((acted = game.shows(answer))) game.tap(answer);
                } else if (touchAny(guestButton) || touchAny(usableStart)) {
                } else if (scriptWaits() || (reveal && reveal->isReady()) || (window && !window->isBusy())) {
                    game.touch(engine::winCenter());
                } else if (game.shows(skipButton)) {
                    game.touch(skipButton, 1);
                } else if (game.find<TutorialScene>() && game.shows(nameBox) && game.shows(nextButton) &&
                           !game.shows(ofType<ScriptPlayer>())) {
                    game.type(nameBox, "Mira");
                    game.touch(nextButton, 1);
                } else if (game.find<TutorialSnsLoginScene>() && game.shows(facebookButton)) {
                    if (step.links) {
                        game.choose(Service::FacebookLogin, Outcome::Success);
                        game.touch(facebookButton, 1);
                    } else {
                        touchAny(nextButton.in(ofType<TutorialSnsLoginScene>()));
                    }
                } else if (game.find<BookDetailLayerTutorial>()) {
                    game.touch(engine::winCenter());
                } else if ((starters && starters->getPageCount() > 0) || (swords && swords->getPageCount() > 0)) {
                    acted = touchAny(inFront);
                } else {
                    acted = false;
                }
                // What a touch began moves on before the next.
                if (acted) game.wait(0.3);
                return false;
            },
            150);
    }

    size_t reportCount() { return server().requests(std::string(ErrorReportWrapper::kRequestPath)).size(); }

    /// The game reports what it cannot read: a reply that is no JSON, a sortie without its blocks, or a download
    /// list; and a download that has failed over and over.
    void expectReportsOfWhatCannotBeRead(Game& game, size_t reports) {
        const auto sent = server().requests(std::string(ErrorReportWrapper::kRequestPath));
        for (const char* part : {"CCJSONConverter:wrong json format", "retrieveBlockOrderModel",
                                 "Downloader::parseVersionInfo", "DownloadLayer::retryDownload::"}) {
            if (std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(reports), sent.end(),
                            [&](const server::ReceivedRequest& report) {
                                return report.parameters.print().find(part) != std::string::npos;
                            })) {
                game.expectErrorReport(part);
            }
        }
    }

    static bool contains(const std::vector<std::string>& names, const std::string& name) {
        return std::ranges::find(names, name) != names.end();
    }

    void expectHeld(const Holdings& stored, const char* when) { expectEqual(onDevice(), stored, when); }

    /// Goes on as a player would until the map takes touches: answers every dialog, taps Start on the title, reads
    /// stories, fights a battle and gives up one that is lost, touches a reveal or a result through, and presses the
    /// back key on a screen that waits for nothing. `atDialog` runs before each dialog is answered.
    static void goOn(Game& game, const std::function<void()>& atDialog) {
        constexpr int kPatientFrames = 30;
        int idle = 0;
        const auto touchAny = [&](const Query& button) {
            if (!game.shows(button)) return false;
            // A touch, not a tap: a tap would wait for a button that a dialog may disable the next moment.
            game.touch(button, 1);
            return true;
        };
        game.waitUntil(
            "the map, past every dialog",
            [&] {
                // The maintenance note leaves the map as it was, but takes every touch until it is answered; a
                // request still on its way may bring one.
                const bool noted = holdsDialog(engine::director().getRunningScene());
                if (game.find<MapScene>() && isMapUsable() && !noted && NetworkCache::shared()->isIdle()) {
                    return waitForMap(game, 120), true;
                }
                if (LoadingLayer::isShowing() || engine::director().isChangingScene()) {
                    idle = 0;
                    return false;
                }
                const bool fighting = game.find<BattleScene>(), lost = game.shows(continueScene);
                const auto* reveal = game.find<BaseGachaLayer>();
                const auto* window = game.find<LevelupWindowLayer>();
                bool acted = true;
                if (noted) {
                    atDialog();
                    // An error has only OK; of a question's two answers, that one is No, but a lost battle is given
                    // up. The crystal shop is not taken: leaving it asks for the continue again. The question's text
                    // fades in after its buttons can be touched, so it is looked for while still hidden.
                    const bool givingUp = lost && game.shows(localized("MESSAGE_CONFIRM_GAMEOVER").evenIfHidden());
                    acted = givingUp ? touchAny(dialogYes) : touchAny(dialogOk) || touchAny(dialogYes);
                } else if (touchAny(usableStart)) {
                } else if (scriptWaits() || (reveal && reveal->isReady()) || (window && !window->isBusy())) {
                    game.touch(engine::winCenter());
                } else if (lost) {
                    acted = touchAny(picture("Button/No.png").in(continueScene));
                } else if (fighting && isTurnReady()) {
                    startTurn(game);
                    // A battle that a request has just ended is gone.
                    if (BattleManager::GetInstance()) cutEveryBlock(game);
                } else {
                    acted = false;
                }
                idle = acted ? 0 : idle + 1;
                if (idle > kPatientFrames) {
                    // In a battle the back key pauses it, and the result takes only touches.
                    fighting || game.find<BattleResultLayer>() ? game.touch(engine::winCenter()) : game.back();
                    idle = 0;
                }
                return false;
            },
            600);
    }
};

TEST(BadServer, NeverStopsThePlayerForGood) {
    // A player who has finished the first run starts from the title; a new install goes through the first run.
    Device startUp, newInstall;
    startUp.editPlayer([](server::World&, server::Player& player) { player.mana = 1234, player.crystals = 56; });
    constexpr size_t kRows = std::size(kStartup) + std::size(kFirstRun);
    // The brief run takes each row once.
    soak(kRows, 300, [&](SoakRound& round) {
        const size_t row = round.seed % kRows;
        const int times = round.between(1, kMostTimes);
        if (row < std::size(kStartup)) {
            const StartupPath& start = kStartup[row];
            const auto& choices = std::string_view(start.path).starts_with("cdn/")
                                      ? std::span<const Misbehaviour>(kFileMisbehaviours)
                                      : std::span<const Misbehaviour>(kMisbehaviours);
            const Misbehaviour& misbehaviour = choices[round.between(0, static_cast<int>(choices.size()) - 1)];
            SCOPED_TRACE(std::string(misbehaviour.name) + " " + std::to_string(times) + " times on " + start.path);
            startUp.startThrough(start, misbehaviour.fault, times);
        } else {
            const FirstRunStep& step = kFirstRun[row - std::size(kStartup)];
            const auto& choices = step.isFile() ? std::span<const Misbehaviour>(kFileMisbehaviours)
                                                : std::span<const Misbehaviour>(kMisbehaviours);
            const Misbehaviour& misbehaviour = choices[round.between(0, static_cast<int>(choices.size()) - 1)];
            SCOPED_TRACE(std::string(misbehaviour.name) + " " + std::to_string(times) + " times on " + step.path +
                         " in the first run");
            newInstall.firstRun(step, misbehaviour, times);
        }
    });
}

TEST(BadServer, NoRequestOfThePlayStopsThePlayerOrChangesWhatTheyOwnUnpaid) {
    Device device;
    // The brief run sends each path once.
    soak(std::size(kActions), 300, [&](SoakRound& round) {
        const Action& action = kActions[round.seed % std::size(kActions)];
        const Misbehaviour& misbehaviour = kMisbehaviours[round.between(0, std::size(kMisbehaviours) - 1)];
        const int times = round.between(1, kMostTimes);
        SCOPED_TRACE(std::string(misbehaviour.name) + " " + std::to_string(times) + " times on " + action.path);
        device.act(action, misbehaviour, times);
    });
}

}  // namespace
