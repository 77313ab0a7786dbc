// Damaged files: mutated copies of real files go through every reader of the game. Each must refuse them cleanly or
// give a result; none may crash, hang or write outside the data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/PropertyList.h"
#include "engine/files/UserDefaults.h"
#include "engine/layout/LayoutReader.h"
#include "game/battle/board/blade/ParticleList.h"
#include "game/battle/board/shooter/BlockShootData.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/grounds/BattleGroundConfig.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/EncryptionString.h"
#include "game/home/title/AccountFile.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/ui/graphics/WaveFrontObj.h"
#include "game/ui/text/CCJSONConverter.h"
#include "host/Files.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace support;

/// The files below `folder` whose names end in `suffix`, as texts.
std::vector<std::string> samplesIn(const fs::path& folder, const std::string& suffix) {
    std::vector<std::string> samples;
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) {
            samples.push_back(host::readFile(entry.path()));
        }
    }
    return samples;
}

/// One to three damages of the kinds that disks, downloads and people do: flipped bits, a byte that matters to a
/// parser, a file cut short, a part lost, doubled or moved, and noise.
std::string damage(std::string bytes, SoakRound& round) {
    static const std::string kTelling("\0\xff\"<>{}[],:/\\.0-9e \n#&%", 23);
    for (int damages = round.between(1, 3); damages > 0; --damages) {
        const int size = static_cast<int>(bytes.size());
        const int at = round.between(0, std::max(size - 1, 0));
        const int span = std::min(round.between(1, 64), size - at);
        switch (round.between(0, 6)) {
            case 0:
                if (size) bytes[at] = static_cast<char>(bytes[at] ^ (1 << round.between(0, 7)));
                break;
            case 1:
                if (size) bytes[at] = kTelling[round.between(0, static_cast<int>(kTelling.size()) - 1)];
                break;
            case 2: bytes.resize(at); break;
            case 3:
                if (span > 0) bytes.erase(at, span);
                break;
            case 4:
                if (span > 0) bytes.insert(at, bytes.substr(at, span));
                break;
            case 5:
                if (span > 0) {
                    const std::string part = bytes.substr(at, span);
                    bytes.erase(at, span);
                    bytes.insert(round.between(0, static_cast<int>(bytes.size())), part);
                }
                break;
            default: {
                std::string noise(round.between(1, 16), '\0');
                for (char& byte : noise) byte = static_cast<char>(round.between(0, 255));
                bytes.insert(at, noise);
            }
        }
    }
    return bytes;
}

/// Every entry below `folder`, except those below the skipped ones.
std::set<fs::path> listing(const fs::path& folder, const std::vector<fs::path>& skipped) {
    std::set<fs::path> entries;
    std::error_code absent;
    for (auto it = fs::recursive_directory_iterator(folder, absent); it != fs::recursive_directory_iterator(); ++it) {
        if (std::ranges::find(skipped, it->path()) != skipped.end()) {
            it.disable_recursion_pending();
            continue;
        }
        entries.insert(it->path());
    }
    return entries;
}

class DamagedFiles : public StageTest {
protected:
    struct Reader {
        std::string name;
        std::vector<std::string> samples;
        /// Reads the bytes as the game reads such a file.
        std::function<void(const std::string& bytes)> read;
    };

    DamagedFiles() {
        fileUtils().addSearchPath(files().string());
        // A real sortie leaves real replies on the server's record, a real save and a real account file.
        BattleModel* model = setOut(game);
        model->save();
        EXPECT_TRUE(AccountFile::add({.userId = 7, .password = "correct-horse"}));
        for (const server::ReceivedRequest& request : server().requests()) {
            if (request.path.starts_with("cdn/")) continue;
            const auto [code, detail] = server().call(request.path, request.parameters);
            replies.push_back(
                server::Json::array({server::Json::object({{"key", "header"}, {"value", server::Json::number(code)}}),
                                     server::Json::object({{"key", "detail"}, {"value", detail}})})
                    .print());
        }
        saveText = EncryptionString::decrypt(host::readFile(files() / "BattleModel.data"));
    }

    /// Writes the bytes to a file of the data folder and answers its path.
    std::string put(const std::string& name, const std::string& bytes) {
        const std::string path = (files() / name).string();
        EXPECT_TRUE(fileUtils().write(path, bytes)) << path;
        return path;
    }

    std::vector<Reader> readers() {
        const fs::path package = packageFolder(), cdn = fs::path(ZARKENFALL_CONTENT_DIR) / "cdn";
        std::vector<std::string> zips = samplesIn(cdn, ".zip");
        for (std::string& zip : samplesIn(package, ".zip")) zips.push_back(std::move(zip));
        return {
            {"reply", replies,
             [this](const std::string& bytes) {
                 const std::optional<Array> read = CCJSONConverter::arrayFrom(bytes);
                 unreadableReplies = unreadableReplies || !read;
                 Ref<TransferDataModel> reply = TransferDataModel::create();
                 reply->setData(read.value_or(Array()));
                 (void)reply->getIntValue("mana");
             }},
            {"battle save",
             {saveText},
             [this](const std::string& bytes) {
                 put("BattleModel.data", EncryptionString::encrypt(bytes));
                 if (const BattleModel* model = BattleModel::load()) (void)model->toString();
             }},
            {"property list", samplesIn(package, ".plist"),
             [](const std::string& bytes) { (void)toPropertyList(parsePropertyList(bytes)); }},
            {"layout", samplesIn(package, ".ccbi"),
             [this](const std::string& bytes) {
                 if (Node* root = LayoutReader().read(bytes, "damaged.ccbi", director().getWinSize())) {
                     show(root);
                     root->removeFromParent();
                 }
             }},
            {"script", samplesIn(package / "Scenario/script", ".plist"),
             [this](const std::string& bytes) {
                 Ref<ScriptPlayer> player = ScriptPlayer::createWithSharedScene();
                 show(player.get());
                 player->playScript(put("damaged-script.plist", bytes));
                 for (int frame = 0; frame < 30 && player->getParent(); ++frame) {
                     game.touch(Point(160, 240));
                     game.step();
                 }
                 player->removeFromParent();
             }},
            {"shoot file", samplesIn(package / "battle/shoot", ".xml"),
             [this](const std::string& bytes) { BlockShootData().LoadFromFile(put("damaged.xml", bytes)); }},
            {"mesh", samplesIn(package, ".obj"),
             [this](const std::string& bytes) { WaveFrontObj().LoadMeshFromOBJ(put("damaged.obj", bytes)); }},
            {"ground configuration", samplesIn(package, ".cnf"),
             [this](const std::string& bytes) {
                 (void)BattleGroundConfigLoader::LoadFile(put("damaged.cnf", bytes), "NORMAL BOSS").GetValue("X");
             }},
            {"zip", zips,
             [this](const std::string& bytes) {
                 const std::string zip = put("damaged.zip", bytes);
                 (void)OVFileUtils::getZipUnCompressSize(zip);
                 OVFileUtils::unzipFileToDir(zip, (files() / "unpacked/").string());
                 fs::remove_all(files() / "unpacked");
             }},
            {"text file", samplesIn(package, ".txt"),
             [](const std::string& bytes) {
                 const ParticleList list(bytes);
                 (void)list.countTypes();
                 (void)list.filesOf(1, 1);
             }},
            {"user defaults",
             {host::readFile(files() / std::string(UserDefaults::kFileName))},
             [this](const std::string& bytes) {
                 put(std::string(UserDefaults::kFileName), bytes);
                 UserDefaults defaults;
                 (void)defaults.getString("soak");
                 defaults.set("soak", 1);
                 EXPECT_EQ(defaults.getInt("soak"), 1);
                 fs::remove(files() / (std::string(UserDefaults::kFileName) + ".damaged"));
             }},
            {"account file",
             {host::readFile(files() / "U001.dat")},
             [this](const std::string& bytes) {
                 put("U001.dat", bytes);
                 (void)AccountFile::read();
             }},
        };
    }

    std::vector<std::string> replies;
    std::string saveText;
    /// The game reports a reply that it cannot read.
    bool unreadableReplies = false;
};

TEST_F(DamagedFiles, AreRefusedOrReadButNeverCrashHangOrWriteElsewhere) {
    const std::vector<Reader> all = readers();
    for (const Reader& reader : all) ASSERT_FALSE(reader.samples.empty()) << "no sample for the " << reader.name;
    const fs::path folder = files().parent_path();
    const std::set<fs::path> before = listing(folder, {files(), folder / "server"});

    soak(40, 20'000, [&](SoakRound& round) {
        for (const Reader& reader : all) {
            SCOPED_TRACE(reader.name);
            const std::string& sample = reader.samples[round.between(0, static_cast<int>(reader.samples.size()) - 1)];
            reader.read(damage(sample, round));
        }
        EXPECT_EQ(listing(folder, {files(), folder / "server"}), before);
    });
    // A damaged file may well name a picture that is not there, and a reply that cannot be read is reported.
    if (game.logged(std::string(kMissingContent))) game.expectMissing("");
    if (unreadableReplies) game.expectErrorReport("CCJSONConverter:wrong json format");
}

}  // namespace
