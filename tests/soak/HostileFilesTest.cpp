// Hostile files: what a server, the CDN or anyone on the way to them could send that is well formed but made to cost
// the game: replies and settings of a great many keys, scripts that jump in a ring, expressions that try every
// operator, and layouts that embed each other. Each must be read, or refused as a broken file is, in time that grows
// with its size; the watchdog counts anything slower as a hang.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "engine/layout/LayoutReader.h"
#include "game/data/network/TransferDataModel.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/ui/text/CCJSONConverter.h"
#include "tests/support/GameTest.h"
#include "tests/support/Soak.h"

namespace {

using namespace engine;
using namespace support;

class HostileFiles : public StageTest {
protected:
    HostileFiles() { fileUtils().addSearchPath(files().string()); }

    std::string put(const std::string& name, const std::string& bytes) {
        const std::string path = (files() / name).string();
        EXPECT_TRUE(fileUtils().write(path, bytes)) << path;
        return path;
    }

    /// A reply whose detail holds `keys` keys, one of them twice.
    static std::string replyOf(int keys) {
        std::string detail;
        for (int key = 0; key < keys; ++key) detail += format(R"(%s"key%d":%d)", key ? "," : "", key, key);
        return format(R"([{"key":"header","value":0},{"key":"detail","value":{%s,"key0":-1}}])", detail);
    }

    void readsAReplyOfManyKeys(SoakRound& round) {
        const int keys = round.between(20'000, soakAtFullLength() ? 300'000 : 100'000);
        const std::optional<Array> entries = CCJSONConverter::arrayFrom(replyOf(keys));
        ASSERT_TRUE(entries);
        Ref<TransferDataModel> reply = TransferDataModel::create();
        reply->setData(*entries);
        const Dictionary& detail = reply->getDetail().asDictionary();
        ASSERT_EQ(detail.size(), static_cast<size_t>(keys));
        EXPECT_EQ(detail.keys().back(), format("key%d", keys - 1));
        EXPECT_EQ(detail.getInt("key0"), -1);
        EXPECT_EQ(detail.getInt(format("key%d", keys / 2)), keys / 2);
    }

    void readsSettingsOfManyKeys(SoakRound& round) {
        Dictionary settings;
        const int keys = round.between(5'000, soakAtFullLength() ? 100'000 : 20'000);
        for (int key = 0; key < keys; ++key) settings.set(format("setting%d", key), key);
        put(std::string(UserDefaults::kFileName), toPropertyList(settings));
        UserDefaults defaults;
        EXPECT_EQ(defaults.getInt(format("setting%d", keys - 1)), keys - 1);
        defaults.set("setting0", -1);
        EXPECT_EQ(defaults.getInt("setting0"), -1);
    }

    /// A ring of scripts, each jumping to the next, with steps between them that complete at once.
    void endsAScriptThatJumpsInARing(SoakRound& round) {
        const int scripts = round.between(1, 5);
        for (int script = 0; script < scripts; ++script) {
            Array steps;
            for (int step = round.between(0, 20); step > 0; --step) {
                steps.push_back(Dictionary{{"target", "player"}, {"type", "var_set"}, {"value", Array{"@n", "@n+1"}}});
            }
            const std::string next = format("ring%d.plist", (script + 1) % scripts);
            steps.push_back(Dictionary{{"target", "player"}, {"type", "jump"}, {"value", next}});
            put(format("ring%d.plist", script), toPropertyList(Dictionary{{"sequence", steps}}));
        }
        Ref<ScriptPlayer> player = ScriptPlayer::createWithSharedScene();
        show(player.get());
        player->playScript("ring0.plist");
        EXPECT_TRUE(player->hasEnded());
        game.step(2);
        EXPECT_EQ(player->getParent(), nullptr);
    }

    void worksOutLongExpressions(SoakRound& round) {
        static constexpr std::string_view kPieces[] = {"@+", "+", "-",  "*",  "/", "%", "^",
                                                       "(",  ")", "\\", "@n", "x", "7"};
        std::string expression;
        for (int piece = round.between(1'000, soakAtFullLength() ? 100'000 : 20'000); piece > 0; --piece) {
            expression += kPieces[round.between(0, static_cast<int>(std::size(kPieces)) - 1)];
        }
        ScriptVariables variables;
        variables.setVar("@n", std::to_string(round.between(-9, 9)));
        (void)variables.reviewItemEval(expression);
        (void)variables.reviewItem(expression);
    }

    /// Files that each embed the next several times: refused past the cap, whatever the depth and the width.
    void refusesLayoutsThatMultiply(SoakRound& round) {
        const int depth = round.between(2, 8), width = round.between(2, 12);
        long nodes = 1;
        for (int level = 0, count = 1; level < depth; ++level) nodes += count *= width;
        for (int level = 0; level < depth; ++level) {
            std::string children;
            for (int copy = 0; copy < width; ++copy) {
                children += format(R"(%s{"file": "hostile%d"})", copy ? "," : "", level + 1);
            }
            put(format("hostile%d.ccbi", level), format(R"({"root": {"children": [%s]}})", children));
        }
        put(format("hostile%d.ccbi", depth), R"({"root": {}})");
        Node* root = LayoutReader().readFile("hostile0");
        EXPECT_EQ(root != nullptr, nodes <= 10'000) << depth << " levels of " << width;
        if (!root) game.expectMissing("more than 10000 nodes");
    }
};

TEST_F(HostileFiles, AreReadOrRefusedInTimeThatGrowsWithTheirSize) {
    game.expectMissing("jumps with no step that waits");
    soak(3, 500, [&](SoakRound& round) {
        readsAReplyOfManyKeys(round);
        readsSettingsOfManyKeys(round);
        endsAScriptThatJumpsInARing(round);
        worksOutLongExpressions(round);
        refusesLayoutsThatMultiply(round);
    });
}

}  // namespace
