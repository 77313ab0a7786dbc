#include <gmock/gmock.h>

#include <filesystem>

#include "game/data/files/OVFileUtils.h"
#include "tests/data/Zip.h"

namespace {

using namespace engine;
using std::filesystem::exists;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(OVFileUtils::getExtension("x.y/file"), "file");
    EXPECT_FALSE(OVFileUtils::isImageFile("a.PNG"));
}

TEST_F(Files, UnpackingWritesEveryEntryAndDeletesTheArchive) {
    const std::string large(100000, 'x');
    writeZip(zip, {{"sub/", ""}, {"sub/large.txt", large}, {"top..txt", std::string("a\0b", 3)}});
    EXPECT_EQ(OVFileUtils::getZipUnCompressSize(zip), 100003);

    EXPECT_TRUE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
    EXPECT_EQ(OVFileUtils::readAllText(folder + "out/sub/large.txt"), large);
    EXPECT_EQ(OVFileUtils::getFileSize(folder + "out/top..txt"), 3);
    EXPECT_THAT(OVFileUtils::getFiles(folder + "out"), ElementsAre("top..txt"));
    EXPECT_FALSE(exists(zip));
}

TEST_F(Files, EntriesThatLeaveTheirFolderAreRefused) {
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
    EXPECT_FALSE(exists(zip));

    writeZip(zip, {{"file", "content"}});
    std::string damaged = OVFileUtils::readAllText(zip);
    damaged[damaged.find("content")] = 'C';
    fileUtils().write(zip, damaged);
    EXPECT_FALSE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
    EXPECT_FALSE(exists(folder + "out/file"));

    writeZip(zip, {{"taken/", ""}, {"taken", "a folder has this name"}});
    EXPECT_FALSE(OVFileUtils::unzipFileToDir(zip, folder + "out/"));
}

TEST_F(Files, APictureCutShortIsUnusable) {
    const std::string path = folder + "picture.png";
    ASSERT_TRUE(Image(64, 64, {1, 2, 3, 255}).savePng(path));
    EXPECT_TRUE(OVFileUtils::checkImageFile(path));
    std::filesystem::resize_file(path, OVFileUtils::getFileSize(path) / 2);
    EXPECT_FALSE(OVFileUtils::checkImageFile(path));
}

}  // namespace
