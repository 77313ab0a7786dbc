#include "game/data/player/UserModel.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/text/StringUtil.h"
#include "tests/support/GameTest.h"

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
        const Color3 color = game.colorAt(winCenter() + Point(240, 120)).rgb();
        sprite->removeFromParent();
        return color;
    }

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
    EXPECT_EQ(downloads(), 3u);

    UserModel::getInstance()->setSns(Sns::GooglePlus);
    showPhoto(red, "7");
    EXPECT_EQ(store(), "7 " + blue + "\ng7 " + red + "\n");
}

TEST_F(Photo, TheQueueOutlivesFailuresAndKeepsNothingOfThem) {
    CCAsyncSprite::createWithImagePathCache(server().url() + "cdn/absent", "OK.png", "1");
    CCAsyncSprite::createWithImagePathCache(serve("junk", "no picture"), "OK.png", "2");
    const Ref<CCAsyncSprite> once = CCAsyncSprite::createWithImagePath(publish("red.png", color::Red), "OK.png");
    game.waitUntil("the first download", [this] { return downloads() > 0; });
    EXPECT_EQ(downloads(), 1u);

    game.wait(1);
    EXPECT_EQ(once->getTextureRect().size, Size(8, 8));
    EXPECT_EQ(store(), "");
    EXPECT_TRUE(is_empty(files() / "PhotoThumb"));
}

TEST_F(Photo, ACacheNameCannotLeaveThePhotoFolder) {
    const std::string red = publish("red.png", color::Red);
    for (const std::string& name : {std::string("../escaped"), (files() / "escaped").string()}) {
        EXPECT_EQ(showPhoto(red, name), color::Red);
    }
    EXPECT_FALSE(exists(files() / "escaped"));
    EXPECT_EQ(store(), "");
}

}  // namespace
