#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "server/core/Calendar.h"
#include "server/core/Json.h"

namespace server {

/// `seq` numbers an owned copy, from 1, and is never used again by the same player.
struct OwnedGrimoire {
    int seq = 0;
    int grimoireId = 0;
    int level = 1;
    /// Within the current level.
    int experience = 0;
    int skillLevel = 1;
    bool favorite = false;

    static void fields(auto& self, auto visit) {
        visit("seq", self.seq);
        visit("grimoireId", self.grimoireId);
        visit("level", self.level);
        visit("experience", self.experience);
        visit("skillLevel", self.skillLevel);
        visit("favorite", self.favorite);
    }
};

struct OwnedSword {
    int seq = 0;
    int swordId = 0;
    int level = 1;
    /// The highest level that it can reach until its limit is broken.
    int limitLevel = 1;
    bool favorite = false;

    static void fields(auto& self, auto visit) {
        visit("seq", self.seq);
        visit("swordId", self.swordId);
        visit("level", self.level);
        visit("limitLevel", self.limitLevel);
        visit("favorite", self.favorite);
    }
};

struct Party {
    static constexpr int slots = 5;

    /// The members' `seq`, leader first; 0 is an empty slot.
    std::array<int, slots> members{};
    int sword = 0;

    static void fields(auto& self, auto visit) {
        visit("members", self.members);
        visit("sword", self.sword);
    }
};

/// A floor that the player has entered.
struct FloorProgress {
    int dungeonId = 0;
    int layerId = 0;
    bool cleared = false;

    static void fields(auto& self, auto visit) {
        visit("dungeonId", self.dungeonId);
        visit("layerId", self.layerId);
        visit("cleared", self.cleared);
    }
};

/// What many features share of an account. What only one feature needs is a document of its own in the `World`.
struct Player {
    int id = 0;
    std::string name;
    /// One for each device that may use the account.
    std::vector<std::string> passwordHashes;
    /// Empty while the network is not linked.
    std::string facebookId;
    std::string googleId;
    /// The step of the first run, from 1 to 8; 0 once it is over.
    int tutorialFlag = 0;
    int loginDays = 0;
    Time lastLogin = 0;

    int crystals = 0;
    int mana = 0;
    int friendPoints = 0;
    int rank = 1;
    /// Within the current rank.
    int experience = 0;
    /// As it was at `staminaTime`; read and change it through Stamina.h.
    int stamina = 0;
    Time staminaTime = 0;

    int boxSize = 0;
    int swordBoxSize = 0;
    int maxFriends = 0;

    int lastSeq = 0;
    std::vector<OwnedGrimoire> grimoires;
    std::vector<OwnedSword> swords;
    /// Counts by material id.
    std::map<int, int> materials;
    /// For each opened spot of the village, the time at which it was empty.
    std::map<int, Time> spotsEmptyAt;
    std::vector<Party> parties;
    /// Counts from 1, as the parties' numbers do in the protocol.
    int selectedParty = 1;

    /// The furthest cleared floor of the main road, and its dungeon.
    int currentScenario = 0;
    int currentDungeon = 0;
    std::vector<FloorProgress> progress;
    std::vector<int> pendingStories;
    /// Grimoire ids for the compendium: those met in a battle, and those owned at some time.
    std::vector<int> metGrimoires;
    std::vector<int> collectedGrimoires;

    OwnedGrimoire* findGrimoire(int seq);
    OwnedSword* findSword(int seq);
    FloorProgress* findProgress(int dungeonId, int layerId);
    bool isInParty(int grimoireSeq) const;
    bool isEquipped(int swordSeq) const;

    Json toJson() const;
    static Player fromJson(const Json& json);

    /// Calls `visit(name, member)` for everything that is stored.
    static void fields(auto& self, auto visit) {
        visit("id", self.id);
        visit("name", self.name);
        visit("passwordHashes", self.passwordHashes);
        visit("facebookId", self.facebookId);
        visit("googleId", self.googleId);
        visit("tutorialFlag", self.tutorialFlag);
        visit("loginDays", self.loginDays);
        visit("lastLogin", self.lastLogin);
        visit("crystals", self.crystals);
        visit("mana", self.mana);
        visit("friendPoints", self.friendPoints);
        visit("rank", self.rank);
        visit("experience", self.experience);
        visit("stamina", self.stamina);
        visit("staminaTime", self.staminaTime);
        visit("boxSize", self.boxSize);
        visit("swordBoxSize", self.swordBoxSize);
        visit("maxFriends", self.maxFriends);
        visit("lastSeq", self.lastSeq);
        visit("grimoires", self.grimoires);
        visit("swords", self.swords);
        visit("materials", self.materials);
        visit("spotsEmptyAt", self.spotsEmptyAt);
        visit("parties", self.parties);
        visit("selectedParty", self.selectedParty);
        visit("currentScenario", self.currentScenario);
        visit("currentDungeon", self.currentDungeon);
        visit("progress", self.progress);
        visit("pendingStories", self.pendingStories);
        visit("metGrimoires", self.metGrimoires);
        visit("collectedGrimoires", self.collectedGrimoires);
    }
};

}  // namespace server
