#pragma once

#include <cstdlib>
#include <filesystem>

#include "tests/engine/EngineTest.h"
#include "tests/engine/OffscreenSurface.h"
#include "tests/support/Printing.h"

namespace engine {

MATCHER_P(LooksLike, wanted, "") {
    const Color4 color = wanted;
    return std::max({abs(arg.r - color.r), abs(arg.g - color.g), abs(arg.b - color.b), abs(arg.a - color.a)}) <= 3;
}

/// A black screen of 200 by 200 points whose pixels can be read, and a package folder to put files in.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kSide = 200;

    DrawingTest() {
        View::shared().setFrameSize({kSide, kSide});
        View::shared().setDesignResolutionSize({kSide, kSide});
        std::string pattern = testing::TempDir() + "drawing-XXXXXX";
        folder = std::string(mkdtemp(pattern.data())) + "/";
        fileUtils().setPackagePath(folder + "package/");
        fileUtils().setWritablePath(folder + "writable/");
        fileUtils().write(folder + "writable/.keep", "");
    }

    ~DrawingTest() override {
        spriteFrameCache().removeSpriteFrames();
        textureCache().removeAllTextures();
        std::filesystem::remove_all(folder);
    }

    void addFile(const std::string& name, std::string_view content) {
        fileUtils().write(folder + "package/" + name, content);
    }

    void addPicture(const std::string& name, const Image& image) {
        addFile(name, "");
        ASSERT_TRUE(image.savePng(folder + "package/" + name));
    }

    /// Red and green above, blue and white below.
    static Image quarters(int side = 40) {
        constexpr Color3 kColors[2][2] = {{color::Red, color::Green}, {color::Blue, color::White}};
        Image image(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) image.at(x, y) = kColors[2 * y / side][2 * x / side];
        }
        return image;
    }

    static Sprite* spriteOf(Image image) {
        return Sprite::createWithTexture(Texture::createWithImage(std::move(image)));
    }

    OffscreenSurface& surface() { return surface_ ? *surface_ : surface_.emplace(kSide, kSide); }

    /// Draws a frame and reads it; a frame that waits for its pictures is drawn again once they are decoded.
    void render() {
        surface();
        director().draw();
        if (Renderer::shared().isShowingEarlierFrame()) {
            BackgroundWork::waitUntilIdle(10);
            director().draw();
        }
        screen = Renderer::shared().readScreen();
    }

    /// Of the last `render`, from the lower left.
    Color4 pixel(int x, int y) const { return screen.at(x, kSide - 1 - y); }

    std::string folder;
    Image screen;

private:
    std::optional<OffscreenSurface> surface_;
};

}  // namespace engine
