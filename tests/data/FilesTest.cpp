/*
 * Exercises the file helpers and the archive unpacker on real files in a temporary folder, which
 * the fixture creates and removes again with all its contents. Support helpers arrange the
 * trouble: they make the disk refuse calls after a given amount, write archives and pictures with
 * chosen defects, and measure how far peak memory grows. Refusals last until recover is called, so
 * it has to come before the next write that should succeed. Failures are judged by what is left on
 * disk as well as by the return value.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "game/data/download/DownloadInfo.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/files/ZipUnpacker.h"
#include "host/Files.h"
#include "tests/data/Zip.h"
#include "tests/support/Disk.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"

namespace {

using namespace engine;
using std::filesystem::exists;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp needs the six X at the very end of the name and overwrites them in place, so the
        // slash that later joins rely on is added only afterwards.
        folder = testing::TempDir() + "files-XXXXXX";
        ASSERT_TRUE(mkdtemp(folder.data()));
        folder += '/';
        zip = folder + "pack.zip";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder, zip;
};

TEST(FileNames, AreJoinedAndTakenApart) {
    EXPECT_EQ(OVFileUtils::pathCombine({"a/", "b", "c"}), "a/b/c");
    EXPECT_EQ(OVFileUtils::getFileName("x/y//"), "y");
    EXPECT_EQ(OVFileUtils::getFileName("/"), "");
    EXPECT_EQ(OVFileUtils::getExtension("x/file.tar.gz"), "gz");
    // Without a dot in the last part of the path the whole name comes back; the dot in the folder
    // x.y does not count.
    EXPECT_EQ(OVFileUtils::getExtension("x.y/file"), "file");
    EXPECT_FALSE(OVFileUtils::isImageFile("a.PNG"));
}

TEST_F(Files, AWriteThatTheDiskRefusesLeavesTheFileAsItWas) {
    struct Case {
        const char* disk;
        std::function<void(const std::string&)> fail;
    };
    const Case cases[] = {
        {"full", [](const std::string& folder) { support::disk::fillAfter(folder, 0); }},
        {"full half-way", [](const std::string& folder) { support::disk::fillAfter(folder, 3000); }},
        {"read-only", [](const std::string& folder) { support::disk::turnReadOnlyAfter(folder, 0); }},
        {"read-only after the copy", [](const std::string& folder) { support::disk::turnReadOnlyAfter(folder, 2); }},
    };
    const std::string path = folder + "sub/kept.txt";
    for (const Case& one : cases) {
        // Stored afresh in each round, so that no case can pass on what an earlier one left
        // behind.
        ASSERT_TRUE(fileUtils().write(path, "what was stored"));
        one.fail(folder);
        EXPECT_FALSE(fileUtils().write(path, std::string(10'000, 'x'))) << one.disk;
        // Shows that the disk really refused something; a write that failed for another reason
        // would prove nothing here.
        EXPECT_GT(support::disk::refusals(), 0) << one.disk;
        support::disk::recover();
        EXPECT_EQ(host::readFile(path), "what was stored") << one.disk;
    }
    // Only the read-only disk that refused its removal keeps a copy beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder + "sub"), {}), 2);
}

TEST_F(Files, TheDownloadRecordTakesOneWriteOfTheSettings) {
    fileUtils().setWritablePath(folder);
    // The calls of one write of the settings on this disk, found by refusing more and more of them.
    int calls = 0;
    // Each round allows one call more and stores that number, and a newly made UserDefaults tells
    // whether it arrived. If a write takes three calls, the rounds with one and two fail, the
    // third stores 3, and the loop ends with calls at 3.
    for (; UserDefaults().getInt("probe", -1) != calls; ++calls) {
        ASSERT_LT(calls, 50);
        support::disk::turnReadOnlyAfter(folder, calls + 1);
        userDefaults().set("probe", calls + 1);
        support::disk::recover();
    }

    DownloadInfo* info = DownloadInfo::create();
    info->updatedRevision = 6;
    info->updatingRevision = 7;
    // Exactly one write fits into this allowance. If writeInfo saved its values one by one, the
    // second save would be refused and the checks below would miss it.
    support::disk::turnReadOnlyAfter(folder, calls);
    info->writeInfo();
    support::disk::recover();
    UserDefaults stored;
    EXPECT_EQ(stored.getInt("UpdatedRevision"), 6);
    EXPECT_EQ(stored.getInt("UpdatingRevision"), 7);
    // The fallback of 5 tells a stored -1 from a key that was not written at all.
    for (const char* kind : {"Grimoire", "Monster", "Area", "Dungeon", "Battle"}) EXPECT_EQ(stored.getInt(kind, 5), -1);
}

TEST_F(Files, UnpackingWritesEveryEntryAndDeletesTheArchive) {
    const std::string large(100000, 'x');
    // The length of 3 is given because the text holds a zero byte, at which a plain literal would
    // end. With the 100,000 characters and an empty folder entry that makes 100,003 bytes.
    writeZip(zip, {{"sub/", ""}, {"sub/large.txt", large}, {"top..txt", std::string("a\0b", 3)}});
    EXPECT_EQ(OVFileUtils::getZipUnCompressSize(zip), 100003);

    EXPECT_TRUE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
    EXPECT_EQ(OVFileUtils::readAllText(folder + "out/sub/large.txt"), large);
    EXPECT_EQ(OVFileUtils::getFileSize(folder + "out/top..txt"), 3);
    // Files in subfolders are not listed. Two dots inside a name are harmless and must not be
    // taken for a step to the parent folder.
    EXPECT_THAT(OVFileUtils::getFiles(folder + "out"), ElementsAre("top..txt"));
    EXPECT_FALSE(exists(zip));
}

TEST_F(Files, AnEntryGoesToItsFileInPiecesAndNeverWholeIntoMemory) {
    constexpr int64_t kSize = int64_t{96} << 20;
    writeZip(zip, {{"zeros", std::string(kSize, '\0')}}, true);
    ASSERT_LT(OVFileUtils::getFileSize(zip), kSize / 100);

    // The result is dropped: this call only marks the point from which the next one measures.
    support::peakMemoryGrowth();
    EXPECT_TRUE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
    // A quarter of 96 MiB is 24 MiB, so holding the whole entry at once would fail this check.
    EXPECT_LT(support::peakMemoryGrowth(), kSize / 4);
    EXPECT_EQ(OVFileUtils::getFileSize(folder + "out/zeros"), kSize);
}

TEST_F(Files, AnArchiveUnpacksInSlicesOfAboutTheWorkAskedFor) {
    const std::string big(300'000, 'b');
    std::vector<std::pair<std::string, std::string>> entries = {{"sub/", ""}, {"sub/big", big}};
    for (int i = 0; i < 40; ++i) entries.emplace_back("f" + std::to_string(i), std::to_string(i));
    writeZip(zip, entries, true);

    ZipUnpacker unpacker(zip, folder + "out/");
    // The work adds up to 16,384 for the folder, 16,384 for the start and 65,536 for a block,
    // which is 98,304 and still below 100,000. One more block brings it to 163,840 and ends the
    // slice. The 42 entries are the folder, the big file and forty small ones.
    ASSERT_TRUE(unpacker.unpackSome(100'000));
    // The folder costs 16 KiB, and so does the start of the big entry; two blocks of 64 KiB use up the rest.
    EXPECT_NEAR(unpacker.progress(), (1 + 131'072.0 / 300'000) / 42, 1e-9);
    EXPECT_FALSE(exists(folder + "out/sub/big"));

    std::vector<double> progress;
    while (unpacker.unpackSome(100'000)) progress.push_back(unpacker.progress());
    // unpackSome returns false both at the end and on failure, so the loop alone does not tell
    // which it was.
    EXPECT_FALSE(unpacker.hasFailed());
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(unpacker.progress(), 1);
    EXPECT_EQ(OVFileUtils::readAllText(folder + "out/sub/big"), big);
    EXPECT_EQ(OVFileUtils::readAllText(folder + "out/f39"), "39");
}

TEST_F(Files, SizesAreCountedIn64Bits) {
    // Each size fits into 32 bits, but their sum is beyond 4,294,967,296 and would wrap round to
    // 205,032,704.
    writeZipClaiming(zip, {{"a", 1'500'000'000}, {"b", 1'500'000'000}, {"c", 1'500'000'000}});
    EXPECT_EQ(OVFileUtils::getZipUnCompressSize(zip), 4'500'000'000);

    const std::string sparse = folder + "sparse";
    fileUtils().write(sparse, "");
    std::filesystem::resize_file(sparse, 5'000'000'000);
    EXPECT_EQ(OVFileUtils::getFileSize(sparse), 5'000'000'000);
}

TEST_F(Files, EntriesThatLeaveTheirFolderAreRefused) {
    // A step up, a step up by way of a real folder, and an absolute path: all three lead to the
    // same file beside the output folder.
    for (const std::string& name : {std::string("../evil"), std::string("a/../../evil"), folder + "evil"}) {
        writeZip(zip, {{"a/", ""}, {name, "!"}});
        EXPECT_FALSE(OVFileUtils::unzipFileToDir(zip, folder + "out/")) << name;
        EXPECT_FALSE(exists(folder + "evil")) << name;
    }
}

TEST_F(Files, AFailedUnpackSaysSo) {
    fileUtils().write(zip, "no archive");
    EXPECT_FALSE(OVFileUtils::checkZipFile(zip));
    EXPECT_FALSE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
    // The archive is deleted even when it could not be unpacked.
    EXPECT_FALSE(exists(zip));

    writeZip(zip, {{"file", "content"}});
    std::string damaged = OVFileUtils::readAllText(zip);
    // The entry is stored uncompressed, so its text can be found in the archive. One changed byte
    // no longer matches the entry's checksum, and the file must not stay behind.
    damaged[damaged.find("content")] = 'C';
    fileUtils().write(zip, damaged);
    EXPECT_FALSE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
    EXPECT_FALSE(exists(folder + "out/file"));

    // The first entry creates a folder under the name that the second needs for a file.
    writeZip(zip, {{"taken/", ""}, {"taken", "a folder has this name"}});
    EXPECT_FALSE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
}

TEST_F(Files, APictureCountsOnlyOnceItDecodesAndOneBeyondTheLimitCostsNothing) {
    const std::string path = folder + "picture.png";
    ASSERT_TRUE(Image(64, 64, {1, 2, 3, 255}).savePng(path));
    EXPECT_TRUE(OVFileUtils::checkImageFile(path));
    const std::string whole = OVFileUtils::readAllText(path);

    // The indexed picture has proper pixel data, two rows of a filter byte and two indices, so
    // that only the palette is at fault. The last two declare 9000 by 9000 pixels, which at four
    // bytes each would take 324 million bytes; the memory check below shows that this is turned
    // down before room is made for it.
    const std::pair<const char*, std::string> unusable[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"of a palette that it lacks",
         support::pngOf(2, 2, support::PngColour::Indexed, support::compressed(std::string(6, '\0')))},
        {"of pixels that do not inflate", support::pngOf(2, 2, support::PngColour::Rgba, "not compressed at all")},
        {"claiming more than the limit", support::pngDeclaring(9000, 9000)},
        {"a bitmap claiming more than the limit", support::bitmapDeclaring(9000, 9000)},
    };
    for (const auto& [name, bytes] : unusable) {
        ASSERT_TRUE(host::writeFile(path, bytes));
        support::peakMemoryGrowth();
        EXPECT_FALSE(OVFileUtils::checkImageFile(path)) << name;
        EXPECT_LT(support::peakMemoryGrowth(), 16 << 20) << name;
    }
}

}  // namespace
