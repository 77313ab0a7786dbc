// Damaged files: mutated copies of real files go through every reader of the game. Each must refuse them cleanly or
// give a result; none may crash, hang or write outside the data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
#include "tests/support/Disk.h"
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

class DamagedFiles : public StageTest {
protected:
    struct Reader {
        std::string name;
        std::vector<std::string> samples;
        /// Reads the bytes as the game reads such a file, and answers whether it gave a result.
        std::function<bool(const std::string& bytes)> read;
    };

    DamagedFiles() {
        fileUtils().addSearchPath(files().string());
        // A real sortie leaves real replies on the server's record, a real save and a real account file.
        BattleModel* model = setOut(game);
        model->save();
        EXPECT_TRUE(AccountFile::add({.userId = 7, .password = "correct-horse"}).get());
        for (const server::ReceivedRequest& request : server().requests()) {
            if (request.path.starts_with("cdn/")) continue;
            const auto [code, detail] = server().call(request.path, request.parameters);
            replies.push_back(
                server::Json::array({server::Json::object({{"key", "header"}, {"value", server::Json::number(code)}}),
                                     server::Json::object({{"key", "detail"}, {"value", detail}})})
                    .print());
        }
        saveText = EncryptionString::decrypt(host::readFile(files() / "BattleModel.data"));
        // The settings as the game writes them, with one of the test's among its own.
        userDefaults().set("soak", 0);
        userDefaults().flush();
        const std::vector<std::string> settings =
            parsePropertyList(host::readFile(files() / std::string(UserDefaults::kFileName))).asDictionary().keys();
        EXPECT_FALSE(settings.empty());
        if (!settings.empty()) settingName = settings.front();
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
        // A mesh names its materials, which the game finds beside it, as a battle adds each block's folder.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(package)) {
            if (entry.path().extension() == ".obj") {
                fileUtils().addSearchPath(entry.path().parent_path().lexically_relative(package).string());
            }
        }
        return {
            {"reply", replies,
             [this](const std::string& bytes) {
                 const std::optional<Array> read = CCJSONConverter::arrayFrom(bytes);
                 unreadableReplies = unreadableReplies || !read;
                 Ref<TransferDataModel> reply = TransferDataModel::create();
                 reply->setData(read.value_or(Array()));
                 (void)reply->getIntValue("mana");
                 return read.has_value();
             }},
            {"battle save",
             {saveText},
             [this](const std::string& bytes) {
                 put("BattleModel.data", EncryptionString::encrypt(bytes));
                 const BattleModel* model = BattleModel::load();
                 return model && !model->toString().empty();
             }},
            {"property list", samplesIn(package, ".plist"),
             [](const std::string& bytes) {
                 const Value read = parsePropertyList(bytes);
                 (void)toPropertyList(read);
                 return !read.isNull();
             }},
            {"layout", samplesIn(package, ".ccbi"),
             [this](const std::string& bytes) {
                 Node* root = LayoutReader().read(bytes, "damaged.ccbi", director().getWinSize());
                 if (!root) return false;
                 show(root);
                 root->removeFromParent();
                 return true;
             }},
            {"script", samplesIn(package / "Scenario/script", ".plist"),
             [this](const std::string& bytes) {
                 Ref<ScriptPlayer> player = ScriptPlayer::createWithSharedScene();
                 show(player.get());
                 player->playScript(put("damaged-script.plist", bytes));
                 // A script that cannot be read ends at once; the player's own sound child says nothing of it.
                 const bool read = !player->hasEnded();
                 for (int frame = 0; frame < 30 && player->getParent(); ++frame) {
                     game.touch(Point(160, 240));
                     game.step();
                 }
                 player->removeFromParent();
                 return read;
             }},
            {"shoot file", samplesIn(package / "battle/shoot", ".xml"),
             [this](const std::string& bytes) { return BlockShootData().LoadFromFile(put("damaged.xml", bytes)); }},
            {"mesh", samplesIn(package, ".obj"),
             [this](const std::string& bytes) {
                 // The game names a mesh as the package does, and finds it on its search paths.
                 put("damaged.obj", bytes);
                 return WaveFrontObj().LoadMeshFromOBJ("damaged.obj");
             }},
            {"ground configuration", samplesIn(package, ".cnf"),
             [this](const std::string& bytes) {
                 const auto config = BattleGroundConfigLoader::LoadFile(put("damaged.cnf", bytes), "NORMAL BOSS");
                 return !config.GetValue("FOG_BEGIN").empty();
             }},
            {"zip", zips,
             [this](const std::string& bytes) {
                 const std::string zip = put("damaged.zip", bytes);
                 (void)OVFileUtils::getZipUnCompressSize(zip);
                 const bool unpacked = OVFileUtils::unzipFileToDir(zip, (files() / "unpacked/").string());
                 fs::remove_all(files() / "unpacked");
                 return unpacked;
             }},
            {"text file", samplesIn(package, ".txt"),
             [](const std::string& bytes) {
                 const ParticleList list(bytes);
                 (void)list.filesOf(1, 1);
                 return !list.countTypes().empty();
             }},
            {"user defaults",
             {host::readFile(files() / std::string(UserDefaults::kFileName))},
             [this](const std::string& bytes) {
                 put(std::string(UserDefaults::kFileName), bytes);
                 UserDefaults defaults;
                 const bool read = defaults.has(settingName);
                 (void)defaults.getString("soak");
                 defaults.set("soak", 1);
                 EXPECT_EQ(defaults.getInt("soak"), 1);
                 fs::remove(files() / (std::string(UserDefaults::kFileName) + ".damaged"));
                 return read;
             }},
            {"account file",
             {host::readFile(files() / "U001.dat")},
             [this](const std::string& bytes) {
                 put("U001.dat", bytes);
                 return AccountFile::read().has_value();
             }},
        };
    }

    std::vector<std::string> replies;
    std::string saveText;
    /// One of the settings that the game has stored.
    std::string settingName;
    /// The game reports a reply that it cannot read.
    bool unreadableReplies = false;
};

TEST_F(DamagedFiles, AreRefusedOrReadButNeverCrashHangOrWriteElsewhere) {
    const std::vector<Reader> all = readers();
    // The readers may change the data folder, and the server its own, but nothing else anywhere: any other change is
    // refused and noted.
    const std::vector<fs::path> theirs = {files(), files().parent_path() / "server"};
    disk::confineTo(theirs);
    const fs::path elsewhere = files().parent_path().parent_path() / (files().parent_path().filename().string() + "-x");
    EXPECT_FALSE(fileUtils().write(elsewhere.string(), "x"));
    ASSERT_FALSE(disk::changesOutside().empty()) << "the confinement missed a write to " << elsewhere;
    ASSERT_FALSE(fs::exists(elsewhere));
    disk::confineTo(theirs);

    // A reader that cannot read its own samples would refuse every damaged one too, and prove nothing.
    for (const Reader& reader : all) {
        ASSERT_FALSE(reader.samples.empty()) << "no sample for the " << reader.name;
        EXPECT_TRUE(reader.read(reader.samples.front())) << "the " << reader.name << " reads nothing of its sample";
    }
    for (const std::string& path : disk::changesOutside()) ADD_FAILURE() << "changed outside: " << path;

    soak(40, 20'000, [&](SoakRound& round) {
        disk::confineTo(theirs);
        for (const Reader& reader : all) {
            SCOPED_TRACE(reader.name);
            const std::string& sample = reader.samples[round.between(0, static_cast<int>(reader.samples.size()) - 1)];
            reader.read(damage(sample, round));
            for (const std::string& path : disk::changesOutside()) ADD_FAILURE() << "changed outside: " << path;
            disk::confineTo(theirs);
        }
    });
    disk::release();
    // A damaged file may well name a picture that is not there; a reply that cannot be read is reported, and so is a
    // mesh whose material library is not there.
    if (game.logged(std::string(kMissingContent))) game.expectMissing("");
    if (unreadableReplies) game.expectErrorReport("CCJSONConverter:wrong json format");
    if (game.logged(std::string(kMissingContent) + "material library")) {
        game.expectErrorReport("WaveFrontObjMaterial::LoadMaterialFromFile");
    }
}

}  // namespace
