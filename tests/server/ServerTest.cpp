/*
 * Checks the server as a whole: its HTTP replies and static files, kept accounts, rollback,
 * stamina recovery, master updates and injected faults. Some tests fetch over a real connection
 * with libcurl, to see status codes, raw bodies and broken connections. Others use the fixture's
 * direct calls, where the reply's code and detail are enough. Time moves when a test advances the
 * clock, so dates and recovery can be checked to the second.
 */
#include <curl/curl.h>

#include <filesystem>

#include "server/core/Files.h"
#include "server/player/Stamina.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

struct Answer {
    /// 0 when the connection broke.
    long status = 0;
    std::string body;
};

// Sends a GET, or a POST when a body is given. libcurl does not copy the body, so post must stay
// alive until the transfer ends.
Answer fetch(const std::string& url, const char* post = nullptr) {
    Answer answer;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // libcurl would otherwise resolve "../" itself, and the server would not see the paths that
    // the folder test asks for.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    if (post) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    // The plus turns the lambda into a plain function pointer, which a variadic function such as
    // curl_easy_setopt needs. Returning less than count would make libcurl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, std::string* body) {
            body->append(bytes, count);
            return count;
        });
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_easy_cleanup(curl);
    return answer;
}

class StandIn : public ServerFixture {
protected:
    Answer askCrystals() {
        // The temporary string lives until the end of this full expression, and so through the
        // whole fetch. No password is sent with it.
        return fetch(server->url() + "v1/user/choco/", Json::object({{"user_id", playerId}}).print().c_str());
    }
};

TEST_F(StandIn, WrapsRepliesAndDatesThemByTheDay) {
    editPlayer([](World&, Player& player) { player.crystals = 7; });
    EXPECT_EQ(askCrystals().body, R"([{"key":"header","value":0},{"key":"detail","value":[{"choco":"7"}]},)"
                                  R"({"key":"date","value":"2027-01-15"}])");

    // The clock starts at noon UTC, so this reaches 23:59:59, and one second more turns the date.
    server->advanceTime(secondsPerDay / 2 - 1);
    EXPECT_THAT(askCrystals().body, testing::HasSubstr("2027-01-15"));
    server->advanceTime(1);
    EXPECT_THAT(askCrystals().body, testing::HasSubstr("2027-01-16"));

    EXPECT_THAT(fetch(server->url() + "v1/user/choco/", "{broken").body, testing::HasSubstr("-9999"));
    EXPECT_EQ(fetch(server->url() + "v1/no/such/", "{}").status, 404);
}

TEST_F(StandIn, ServesOnlyTheCdnFolder) {
    EXPECT_EQ(fetch(server->url() + "cdn/Version/Foreground/Android/Tutorial.json").status, 200);
    for (const char* name : {"nothing.png", "Version", "../server/master.json", "%2e%2e/server/master.json",
                             "/etc/passwd", "Version/Foreground/Android/Tutorial.json%00.png"}) {
        EXPECT_EQ(fetch(server->url() + "cdn/" + name).status, 404) << name;
    }
}

TEST_F(StandIn, KeepsAccountsButNotTheirPasswords) {
    const Json created = detailOf("tutorial/create_user/", Json::object({{"pw", "another-secret"}})).items().at(0);
    for (const auto& file : std::filesystem::directory_iterator(dataFolder)) {
        EXPECT_THAT(readFile(file.path()).value(), testing::Not(testing::HasSubstr("another-secret")));
    }
    // The new server starts from the data folder alone, so the logins below prove that the account
    // was stored.
    restart();

    Json login = Json::object({{"user_id", created["user_id"]}, {"pw", "another-secret"}});
    for (const char* path : {"user/login/", "user/get_user_info/"}) {
        EXPECT_EQ(codeOf(path, login), Code::Success) << path;
        EXPECT_EQ(codeOf(path, Json(login).set("pw", password)), Code::BadRequest) << path;
    }
    EXPECT_EQ(codeOf("tutorial/create_user/", Json::object({{"pw", ""}})), Code::BadRequest);
}

TEST_F(StandIn, RollsARefusedChangeBackWhole) {
    const Json before = player().toJson();
    // The refusal has to come last: the mana and the document are already changed when
    // spendStamina throws, so there is something to undo.
    const auto overspend = [](World& world, Player& player) {
        player.mana = 0;
        world.document("note") = "written";
        spendStamina(world, player, 1000);
    };
    EXPECT_THROW(editPlayer(overspend), Refusal);

    EXPECT_EQ(player().toJson(), before);
    server->edit([](World& world) { EXPECT_TRUE(world.documentIds("note").empty()); });
}

TEST_F(StandIn, RecoversStaminaByTheClock) {
    editPlayer([](World& world, Player& player) { spendStamina(world, player, 5); });
    // Five points are spent and two come back, which leaves 3 missing, with 11 seconds counted
    // towards the next. At full stamina the count stays at 0.
    server->advanceTime(2 * secondsPerStamina + 11);
    Json user = detailOf("user/get_user_info/");
    EXPECT_EQ(user["current_stamina"].integer(), user["max_stamina"].integer() - 3);
    EXPECT_EQ(user["elapsed_time"].text(), "11");

    server->advanceTime(secondsPerDay);
    user = detailOf("user/get_user_info/");
    EXPECT_EQ(user["current_stamina"], user["max_stamina"]);
    EXPECT_EQ(user["elapsed_time"].text(), "0");
}

TEST_F(StandIn, SendsOnlyTheMasterRowsNewerThanThoseHeld) {
    const Json all = detailOf("user/ver/", Json::object({{"versions", Json::object({{"mst_types", "1999-07-10"}})}}));
    EXPECT_GT(all["diffs"]["mst_types"].items().size(), 1u);

    // One row gets a later version than the client holds, so the next answer carries one table
    // with one row, and not the rest again.
    server->publish(
        [](Master& master, Release&) { master.editTable("mst_types").front().set("version", "2099-01-01"); });
    const Json newer = detailOf("user/ver/", Json::object({{"versions", all["versions"]}}));
    EXPECT_EQ(newer["diffs"].members().size(), 1u);
    EXPECT_EQ(newer["diffs"]["mst_types"].items().size(), 1u);
    EXPECT_EQ(newer["versions"]["mst_types"].text(), "2099-01-01");
}

TEST_F(StandIn, MisbehavesOnDemand) {
    // Both faults match the path, as they go by its beginning, and each lasts for one request. The
    // drop strikes first, then the garbage, and the third request is answered normally. All three
    // are recorded.
    server->inject("user/choco/", Fault::garbage(), 1);
    server->inject("user/", Fault::drop(), 1);
    EXPECT_EQ(askCrystals().status, 0);
    EXPECT_FALSE(Json::parse(askCrystals().body));
    EXPECT_TRUE(Json::parse(askCrystals().body));
    EXPECT_EQ(server->requests("user/choco/").size(), 3u);

    const auto accounts = [this] {
        std::size_t count = 0;
        server->edit([&](World& world) { count = world.players().size(); });
        return count;
    };
    const std::size_t before = accounts();
    // The request is carried out and then its reply is lost: the client sees a broken connection,
    // yet the account exists.
    server->inject("tutorial/", Fault::loseReply());
    EXPECT_EQ(fetch(server->url() + "v1/tutorial/create_user/", R"({"pw":"x"})").status, 0);
    EXPECT_EQ(accounts(), before + 1);
}

}  // namespace
}  // namespace server
