/*
 * Checks file lookup, property lists, user defaults and the ordered write queue against real files
 * in a temporary folder. Each test gets its own root with a package side and a writable side, and
 * the destructor removes it. The shared file utilities are pointed at that root, so the tests name
 * their files relative to it through `put`. Some tests make writing fail or damage a file on
 * purpose to see what survives.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/files/WriteQueue.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

struct Files : EngineTest {
    Files() {
        // mkdtemp replaces the six X in place, so `root` is final only after this call and the
        // paths below must be set after it.
        EXPECT_TRUE(mkdtemp(root.data()));
        files.setPackagePath(root + "/package");
        files.setWritablePath(root + "/data");
        // Search paths belong to the shared object, so those left by an earlier test are replaced
        // here.
        files.setSearchPaths({""});
    }
    ~Files() override { std::filesystem::remove_all(root); }

    // A failed assertion leaves only this helper; the calling test goes on.
    void put(const std::string& name, std::string_view bytes) { ASSERT_TRUE(files.write(root + "/" + name, bytes)); }

    FileUtils& files = fileUtils();
    std::string root = std::filesystem::temp_directory_path() / "engine-files-XXXXXX";
};

TEST_F(Files, TheFirstMatchAlongTheCurrentSearchPathsHolds) {
    put("package/bg01/config.cnf", "one");
    put("package/bg02/config.cnf", "two");
    put("data/bg02/config.cnf", "downloaded");
    put("package/root.txt", "root");

    files.addSearchPath("bg01");
    files.addSearchPath("bg01/");
    files.addSearchPath("bg02");
    // The package root is searched first but has no config.cnf, so bg01 supplies "one" ahead of
    // bg02.
    EXPECT_EQ(files.read("config.cnf"), "one");
    files.setSearchPaths({files.getCachePath() + "bg02", "bg02"});
    EXPECT_EQ(files.read("config.cnf"), "downloaded");
    // Neither search path holds root.txt, yet it is still found in the package root.
    EXPECT_EQ(files.fullPath("root.txt"), root + "/package/root.txt");

    // A name in the wrong case, a folder and an empty name all count as not found: the path comes
    // back unchanged and reading yields nothing.
    for (const char* name : {"Config.cnf", "bg01", ""}) {
        EXPECT_EQ(files.fullPath(name), name);
        EXPECT_FALSE(files.read(name)) << name;
    }
}

TEST_F(Files, AMissingOrBrokenPropertyListIsLoud) {
    put("package/broken.plist", "<plist><dict>");
    EXPECT_TRUE(files.readDictionary("broken.plist").empty());
    EXPECT_TRUE(files.readArray("absent.plist").empty());
    // The two lines must be the whole log, so a missing list and a broken one are each reported
    // exactly once, in the same words.
    EXPECT_THAT(logged, testing::ElementsAre(R"(missing content: property list "broken.plist")",
                                             R"(missing content: property list "absent.plist")"));
}

TEST_F(Files, UserDefaultsOutliveTheProcess) {
    userDefaults().set("playSE", false);
    userDefaults().set("volume", 0.3f);
    userDefaults().set("name", "<魔導書>");
    userDefaults().set("gone", 1);
    userDefaults().remove("gone");
    userDefaults().set({{"also gone", 1}, {"batch", 2}});
    // A null value in a batch removes its key, while the other entries are set as usual.
    userDefaults().set({{"also gone", nullptr}, {"batch", 3}});

    // A second object stands in for the next launch. The fallbacks passed below differ from the
    // stored values, so a lost or an unremoved key would show.
    UserDefaults relaunched;
    EXPECT_FALSE(relaunched.getBool("playSE", true));
    EXPECT_EQ(relaunched.getFloat("volume"), 0.3f);
    EXPECT_EQ(relaunched.getString("name"), "<魔導書>");
    EXPECT_EQ(relaunched.getInt("gone", 5), 5);
    EXPECT_EQ(relaunched.getInt("also gone", 5), 5);
    EXPECT_EQ(relaunched.getInt("batch"), 3);
}

TEST_F(Files, UserDefaultsLoseNothingToAFailedWriteOrADamagedFile) {
    // With a plain file named "data", nothing can be written below it, so the flush fails. The
    // value must stay pending, as the second flush has to write it once the obstacle is gone.
    put("data", "a file where the folder should be");
    userDefaults().set("key", 1);
    EXPECT_FALSE(userDefaults().flush());
    std::filesystem::remove(root + "/data");
    EXPECT_TRUE(userDefaults().flush());
    EXPECT_EQ(UserDefaults().getInt("key"), 1);

    put("data/UserDefaults.plist", "<plist>torn");
    UserDefaults().set("key", 2);
    // An unreadable file is set aside with its bytes intact instead of being overwritten by the
    // new values.
    EXPECT_EQ(files.read(root + "/data/UserDefaults.plist.damaged"), "<plist>torn");
}

TEST_F(Files, FilesWrittenInOrderReadAsQueuedAtOnceAndLandInThatOrder) {
    const std::string save = root + "/data/battle/save.data", map = root + "/data/map.data";
    for (int turn = 1; turn <= 50; ++turn) {
        writeInOrder(map, "map " + std::to_string(turn));
        writeInOrder(save, "turn " + std::to_string(turn));
        // The write may still be waiting here, so reading has to see the latest queued bytes
        // rather than an older turn on disk.
        EXPECT_EQ(files.read(save), "turn " + std::to_string(turn));
        EXPECT_TRUE(files.exists(map));
    }
    writeInOrder(map, "");
    // An empty write counts as content: the result is an empty string, not a missing file.
    EXPECT_EQ(files.read(map), "");
    files.setSearchPaths({files.getWritablePath() + "battle"});
    // Lookup along the search paths finds the file as well, whether or not it has landed yet.
    EXPECT_EQ(files.read("save.data"), "turn 50");

    ASSERT_TRUE(BackgroundWork::waitUntilIdle(30));
    // With the queue empty, the reads below can only come from disk.
    EXPECT_FALSE(queuedBytes(save));
    EXPECT_EQ(files.read(save), "turn 50");
    EXPECT_EQ(files.read(map), "");
    // Each file is written whole and renamed into place, and no temporary is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root + "/data/battle"), {}), 1);
}

}  // namespace
}  // namespace engine
