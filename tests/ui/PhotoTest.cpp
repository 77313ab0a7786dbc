/*
 * Serves pictures from the test server, shows them through CCAsyncSprite and judges the outcome by
 * a sampled screen colour, the number of downloads, the PhotoThumb folder and the text of
 * urls.txt. That text pairs a cache name with the address its file came from, which is what
 * decides whether a photo is fetched again. Further tests cover failed, oversized and oddly named
 * photos, and the reading of local files by TextureUtil.
 */
#include "game/data/player/UserModel.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/photos/TextureUtil.h"
#include "game/ui/text/StringUtil.h"
#include "host/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"

using namespace engine;
using namespace support;

namespace {

class Photo : public StageTest {
protected:
    /// Has the server answer with these bytes, and answers their address.
    std::string serve(const std::string& name, const std::string& bytes) {
        server().inject("cdn/" + name, {server::Fault::Kind::Body, bytes});
        return server().url() + "cdn/" + name;
    }

    /// The address of a small photo of one colour.
    std::string publish(const std::string& name, Color3 color) {
        Image(8, 8, color).savePng(files() / name);
        return serve(name, StringUtil::readFromFile(name));
    }

    /// Shows the photo, waits for it, and answers the colour near the corner of its placeholder.
    Color3 showPhoto(const std::string& url, const std::string& cacheName) {
        Node* sprite =
            show(CCAsyncSprite::createWithImagePathCache(url, "stateless/Base/WindowTextBig.png", cacheName));
        sprite->setPosition(winCenter());
        game.wait(0.5);
        // The photo is 8 by 8 but the sample lies 240 by 120 away from the centre, so the photo's
        // colour appears here only if it is stretched over the placeholder's area.
        const Color3 color = game.colorAt(winCenter() + Point(240, 120)).rgb();
        sprite->removeFromParent();
        return color;
    }

    // Counts the download calls made to the Java side, so a photo taken from the cache adds
    // nothing.
    size_t downloads() const { return game.javaCalls("downloadImage").size(); }
    static std::string store() { return StringUtil::readFromFile("urls.txt"); }
};

TEST_F(Photo, IsDownloadedAgainOnlyWhenItsAddressChangesOrItsFileIsGone) {
    const std::string red = publish("red.png", color::Red), blue = publish("blue.png", color::Blue);
    EXPECT_EQ(showPhoto(red, "7"), color::Red);
    EXPECT_EQ(showPhoto(red, "7"), color::Red);
    EXPECT_EQ(downloads(), 1u);

    EXPECT_EQ(showPhoto(blue, "7"), color::Blue);
    EXPECT_EQ(store(), "7 " + blue + "\n");

    remove(files() / "PhotoThumb/7");
    EXPECT_EQ(showPhoto(blue, "7"), color::Blue);
    // One download for red, one for blue under the changed address and one after the file was
    // removed; the second showing of red needed none.
    EXPECT_EQ(downloads(), 3u);

    UserModel::getInstance()->setSns(Sns::GooglePlus);
    showPhoto(red, "7");
    // With Google Plus selected the same name is stored as g7, so the entry for 7 keeps its blue
    // address.
    EXPECT_EQ(store(), "7 " + blue + "\ng7 " + red + "\n");
}

TEST_F(Photo, TheQueueOutlivesFailuresAndKeepsNothingOfThem) {
    CCAsyncSprite::createWithImagePathCache(server().url() + "cdn/absent", "OK.png", "1");
    CCAsyncSprite::createWithImagePathCache(serve("junk", "no picture"), "OK.png", "2");
    // Held in a Ref because its texture is examined after the wait. It has no cache name, so its
    // success leaves no entry and no file either.
    const Ref<CCAsyncSprite> once = CCAsyncSprite::createWithImagePath(publish("red.png", color::Red), "OK.png");
    game.waitUntil("the first download", [this] { return downloads() > 0; });
    // Three pictures have been requested, yet one download has begun: the queue takes them one at
    // a time.
    EXPECT_EQ(downloads(), 1u);

    game.wait(1);
    EXPECT_EQ(once->getTextureRect().size, Size(8, 8));
    EXPECT_EQ(store(), "");
    EXPECT_TRUE(is_empty(files() / "PhotoThumb"));
}

TEST_F(Photo, OneClaimingMoreThanAPictureMayHoldIsRefusedByItsHeader) {
    constexpr int kSide = 9000;
    const std::string url = serve("huge.png", pngDeclaring(kSide, kSide));
    peakMemoryGrowth();
    EXPECT_EQ(showPhoto(url, "8"), showPhoto(server().url() + "cdn/absent", "9")) << "the placeholder stays";
    // The pixels at four bytes each would take 9000 * 9000 * 4 = 324,000,000 bytes; the limit here
    // is 81,000,000, so decoding the picture in full would break it.
    EXPECT_LT(peakMemoryGrowth(), int64_t{kSide} * kSide) << "a quarter of what its pixels would take";
    EXPECT_EQ(store(), "");
}

TEST_F(Photo, ACacheNameCannotLeaveThePhotoFolder) {
    const std::string red = publish("red.png", color::Red);
    // The names try a step up, an absolute path and a subfolder. The photo must still be shown
    // under each of them, but neither its file nor an entry in the store may remain.
    for (const std::string& name : {std::string("../escaped"), (files() / "escaped").string(), std::string("sns/7")}) {
        EXPECT_EQ(showPhoto(red, name), color::Red) << name;
    }
    EXPECT_FALSE(exists(files() / "escaped"));
    EXPECT_TRUE(is_empty(files() / "PhotoThumb")) << "each was shown once and deleted";
    EXPECT_EQ(store(), "");
}

TEST_F(Photo, ALargePictureIsReadByItsContentInEachFormatOfItsName) {
    const Color3 color(200, 40, 40);
    // Made by the WebP library's lossless encoder from two by two pixels of that colour.
    host::writeFile(files() / "large.webp", host::fromHex("524946461e000000574542505650384c110000002f01400000075094"
                                                          "2217a5ff8188e87f0000"));
    host::writeFile(files() / "large.tif", tiffOf(2, 2, color));
    Image(2, 2, color).savePng(files() / "large.png");

    for (const char* name : {"large.webp", "large.tif", "large.png"}) {
        Sprite* picture = TextureUtil::createSprite((files() / name).string());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->getContentSize(), Size(2, 2)) << name;
        show(picture);
        // Two points enlarged 40 times make a square of 80, so the sample at the centre falls well
        // inside the picture.
        picture->setScale(40);
        picture->setPosition(winCenter());
        EXPECT_EQ(game.colorAt(winCenter()).rgb(), color) << name;
        picture->removeFromParent();
    }

    game.expectMissing("large.jpg");
    EXPECT_FALSE(TextureUtil::getTexture((files() / "large.jpg").string()));
}

}  // namespace
