/*
 * Checks the map picture that is put together from tiles: which tiles are fetched as the picture
 * moves under the window, and which names in a tile list are accepted. The first test counts the
 * requests that reach the test server and looks at the tiles' sprites, and the second builds its
 * own list on disk.
 */
#include "game/data/files/ImageStore.h"
#include "game/home/map/CCBigImage.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;

class BigImage : public support::StageTest {
protected:
    BigImage() : StageTest({.drawing = true}) {}

    // The point is in the picture's own coordinates, so moving the picture does not change which
    // tile is meant. A point that no tile covers counts as not loaded.
    static bool isLoaded(const CCBigImage* image, Point point) {
        for (Node* tile : image->getChildren()) {
            if (tile->getBoundingBox().contains(point)) return static_cast<UnloadableSpriteNode*>(tile)->getSprite();
        }
        return false;
    }
};

TEST_F(BigImage, FetchesAndKeepsOnlyTheTilesNearTheScreen) {
    constexpr Point south{10, 10}, north{10, 4090};
    CCBigImage* image = show(ImageStore::getMapTileImage());
    EXPECT_EQ(image->getLoadRect(), Rect(-512, -512, 2176, 2672));
    game.wait(0.3);
    EXPECT_TRUE(isLoaded(image, south));
    // The rectangle ends at -512 + 2672 = 2160, short of 4090.
    EXPECT_FALSE(isLoaded(image, north));
    EXPECT_EQ(server().requests("cdn/Images/MapTiles/map_7_0").size(), 1u) << "the list counts rows from the top";
    EXPECT_EQ(server().requests("cdn/Images/MapTiles/map_0_0").size(), 0u);

    image->setPosition(0, -2900);
    game.step();
    // A tile out of reach gives up its sprite at the next frame, while the new one needs time to
    // be fetched.
    EXPECT_FALSE(isLoaded(image, south));
    game.wait(0.3);
    EXPECT_TRUE(isLoaded(image, north));

    const Color4 painted = game.colorAt(winCenter());
    // Holds the picture while it has no parent, so that the same object can be shown again.
    const Ref<CCBigImage> kept = image;
    image->removeFromParent();
    show(image);
    EXPECT_NE(game.colorAt(winCenter()), painted) << "once it has left the stage it stays stopped";
}

TEST_F(BigImage, RefusesNamesThatLeaveItsFolder) {
    std::string tiles;
    // A name has to be a plain file name: those with a folder in them and the bare ".." are left
    // out, which leaves one tile of five.
    for (const char* name : {"../U001.dat", "/etc/hosts", "a/b.png", "..", "fine.png"}) {
        tiles += format("<dict><key>Name</key><string>%s</string><key>Rect</key><string>{{0,0},{8,8}}</string></dict>",
                        name);
    }
    const std::string list = files() / "tiles.plist";
    fileUtils().write(list,
                      "<plist><dict><key>Source</key><dict><key>Size</key><string>{8, 24}</string></dict>"
                      "<key>Tiles</key><array>" +
                          tiles + "</array></dict></plist>");
    const CCBigImage* image = CCBigImage::nodeWithTilesFileTilesDirectoryTilesZ(list, "MapTiles/", 0);
    ASSERT_EQ(image->getChildrenCount(), 1);
    // The list measures from the top and the node from the bottom: 24 - 0 - 8 = 16.
    EXPECT_EQ(image->getChildren()[0]->getBoundingBox(), Rect(0, 16, 8, 8));
}

}  // namespace
