/*
 * Checks image downloads against the test server, by the files they leave and the requests they
 * cause, and the text conversion between UTF-8 and UTF-16. A non-empty file counts as already
 * downloaded, so whatever a failed download left behind could be taken for the picture the next
 * time.
 */
#include "game/app/Settings.h"
#include "game/app/bridge/NWWrapper.h"
#include "host/Files.h"
#include "host/jvm/JavaText.h"
#include "tests/support/Disk.h"
#include "tests/support/GameTest.h"

using OSNwWrapper::NWWrapper;
using server::Fault;

using Network = support::StageTest;

TEST_F(Network, ADownloadMakesItsFoldersAndSkipsAFileThatIsThereUnlessItIsEmpty) {
    const std::filesystem::path file = files() / "new/folder/picture.png";
    server().inject("cdn/", {Fault::Kind::Body, "pixels"});

    // The rendering thread waits for the download, but not for a sync of a picture that can be fetched again.
    support::disk::noteSyncs(files());
    NWWrapper::downloadImage(settings::cdnBase() + "picture.png", file);
    NWWrapper::downloadImage(settings::cdnBase() + "picture.png", file);
    EXPECT_EQ(host::readFile(file), "pixels");
    // Two calls but one request: the second found the file and did not ask the server.
    EXPECT_EQ(server().requests("cdn/").size(), 1u);
    EXPECT_TRUE(support::disk::notedSyncs().empty());

    // As a lost power may leave a picture that was not synced.
    std::filesystem::resize_file(file, 0);
    NWWrapper::downloadImage(settings::cdnBase() + "picture.png", file);
    EXPECT_EQ(host::readFile(file), "pixels");
    EXPECT_EQ(server().requests("cdn/").size(), 2u);
}

TEST_F(Network, AFailedDownloadLeavesNothingBehind) {
    server().inject("cdn/broken", Fault::drop());
    for (const std::string& url :
         {settings::cdnBase() + "absent.png", settings::cdnBase() + "broken.png", std::string("file:///etc/passwd")}) {
        NWWrapper::downloadImage(url, files() / "new/picture.png");
        // Looks for the folder and not just the picture, so folders made for a download that fails
        // must not remain either.
        EXPECT_FALSE(std::filesystem::exists(files() / "new")) << url;
    }
}

TEST(JavaText, ConvertsPairsAndReplacesWhatIsBroken) {
    EXPECT_EQ(host::toUtf16("a魔📖"), u"a魔📖");
    EXPECT_EQ(host::toUtf8(u"a魔📖"), "a魔📖");
    // 0xFF occurs nowhere in UTF-8, and 0xE9 opens a three-byte character that the text ends
    // before completing. Each becomes one replacement character, and the z between them is kept.
    EXPECT_EQ(host::toUtf16("a\xFFz\xE9"), u"a\uFFFDz\uFFFD");
    // A low surrogate without its high one, then a high one at the very end. They are given as
    // numbers because a string literal cannot name a lone surrogate.
    EXPECT_EQ(host::toUtf8(std::u16string{u'a', 0xDC00, 0xD800}), "a\uFFFD\uFFFD");
}
