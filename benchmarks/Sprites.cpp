/*
 * Times 2000 rotated sprites cut from one sheet, drawn through the engine and through SDL's
 * renderer, and compares the two. Both scenes are built from one image and equal placements, and
 * each frame gives both the same angle. Each draw ends by waiting for OpenGL, so the measured time
 * holds the drawing as well as the submission. What is reported is the ratio of the two median
 * frame times, with 1.2 as its budget.
 */
#include <GLES2/gl2.h>

#include <random>

#include "benchmarks/Budget.h"
#include "engine/Engine.h"
#include "tests/engine/OffscreenSurface.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSprites = 2000;
constexpr int kCell = 48;
constexpr int kCellsAcross = 8;
constexpr int kFrames = 120;

// `cell` is in sheet pixels; `center` is on the surface, with y counted upwards from the bottom
// edge.
struct Placement {
    SDL_Rect cell;
    Point center;
};

/// Soft-edged discs, so that every sprite has to be blended.
Image makeSheet() {
    Image sheet(kCell * kCellsAcross, kCell * kCellsAcross);
    for (int y = 0; y < sheet.getHeight(); ++y) {
        for (int x = 0; x < sheet.getWidth(); ++x) {
            const float fromMiddle = Point(x % kCell, y % kCell).distance({kCell / 2, kCell / 2});
            // Alpha falls by 40 per pixel of distance: 255 at about 17.6 pixels from the middle of
            // a cell, 0 at 24.
            sheet.at(x, y) = {x % 256, y % 256, 200, (kCell / 2 - fromMiddle) * 40};
        }
    }
    return sheet;
}

std::vector<Placement> scatter() {
    // The generator keeps its default seed, so each call answers the same list. The benchmark
    // calls this once per scene and relies on that.
    std::minstd_rand random;
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::vector<Placement> placements;
    while (placements.size() < kSprites) {
        placements.push_back({{below(kCellsAcross) * kCell, below(kCellsAcross) * kCell, kCell, kCell},
                              {below(kWidth), below(kHeight)}});
    }
    return placements;
}

/// The sprites as nodes of the engine.
class EngineScene {
public:
    EngineScene(const Image& sheet, const std::vector<Placement>& placements) {
        Texture* texture = Texture::createWithImage(sheet);
        for (const auto& [cell, center] : placements) {
            root_->add(Sprite::createWithTexture(texture, {cell.x, cell.y, cell.w, cell.h}), center);
        }
    }

    void draw(float degrees) {
        // The SDL scene draws in a context of its own between two of these calls, so this one has
        // to be made current again.
        surface_.makeCurrent();
        for (Node* sprite : root_->getChildren()) sprite->setRotation(degrees);
        Renderer& renderer = Renderer::shared();
        renderer.beginFrame({kWidth, kHeight}, {0, 0, kWidth, kHeight}, {kWidth, kHeight});
        root_->visit(renderer);
        renderer.endFrame();
        glFinish();
    }

private:
    OffscreenSurface surface_{kWidth, kHeight};
    Ref<Node> root_ = Node::create();
};

/// The same sprites through SDL's batching renderer on the same driver.
class SdlScene {
public:
    SdlScene(const Image& sheet, std::vector<Placement> placements) : placements_(std::move(placements)) {
        // SDL reads the driver and batching hints when it creates the renderer and the scaling
        // hint when it creates a texture, so all three come first.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_CreateWindowAndRenderer(kWidth, kHeight, SDL_WINDOW_OPENGL, &window_, &renderer_) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sheet.getWidth(),
                                     sheet.getHeight());
        SDL_UpdateTexture(texture_, nullptr, sheet.pixels().data(), sheet.getWidth() * sizeof(Color4));
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }

    ~SdlScene() {
        // This frees the renderer's textures too, so `texture_` needs no call of its own.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    void draw(float degrees) {
        SDL_RenderClear(renderer_);
        for (const auto& [cell, center] : placements_) {
            // SDL measures y downwards and places a rectangle by its top left corner. A center of
            // (100, 200) gives x = 100 - 24 = 76 and y = 1136 - 200 - 24 = 912.
            const SDL_FRect area{center.x - kCell / 2, kHeight - center.y - kCell / 2, kCell, kCell};
            SDL_RenderCopyExF(renderer_, texture_, &cell, &area, degrees, nullptr, SDL_FLIP_NONE);
        }
        // Batched copies stay in SDL's queue until flushed; without this `glFinish` would not wait
        // for them.
        SDL_RenderFlush(renderer_);
        glFinish();
    }

private:
    std::vector<Placement> placements_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

/// The two take turns frame by frame, so that a busy machine slows both alike.
void SpritesOfOneSheet(benchmark::State& state) {
    const AutoreleasePool pool;
    const Image sheet = makeSheet();
    EngineScene ours(sheet, scatter());
    SdlScene theirs(sheet, scatter());
    std::vector<double> ourTimes, theirTimes;
    float degrees = 0;
    for ([[maybe_unused]] auto frame : state) {
        // 120 frames of 3 degrees make one full turn.
        degrees += 3;
        ourTimes.push_back(budget::millisecondsOf([&] { ours.draw(degrees); }));
        theirTimes.push_back(budget::millisecondsOf([&] { theirs.draw(degrees); }));
        // Google Benchmark takes seconds, and only the engine's share counts as the iteration's
        // time.
        state.SetIterationTime(ourTimes.back() / 1000);
    }
    budget::report(state, budget::percentile(ourTimes, 50) / budget::percentile(theirTimes, 50), 1.2, "x SDL");
}
BENCHMARK(SpritesOfOneSheet)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
