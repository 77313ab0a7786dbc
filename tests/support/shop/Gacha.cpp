/*
 * Helps tests follow a gacha's reveal and compare the pictures it showed with those expected.
 * Watching collects one entry for each touch until the reveal is gone, then waits for the detail
 * screen.
 */
#include "tests/support/shop/Gacha.h"

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/files/ImageStore.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/GachaAnimations.h"

namespace support {

void putOffReview() {
    engine::userDefaults().set("latestReviewCanceled", static_cast<int>(engine::Clock::time()));
}

std::vector<std::string> watchReveal(Game& game) {
    std::vector<std::string> pictures;
    game.waitFor<BaseGachaLayer>();
    while (auto* reveal = game.find<BaseGachaLayer>()) {
        // The reveal may close during the wait, so its presence is checked before it is asked
        // whether it is ready.
        game.waitUntil("the grimoire has shown", [&] { return !game.find<BaseGachaLayer>() || reveal->isReady(); });
        if (game.find<BaseGachaLayer>()) {
            const auto* shown = game.find<CCBIBaseGachaAnimation>();
            // Without an animation an empty name is added, which keeps the entries in step with
            // the touches.
            pictures.push_back(shown ? pictureOf(shown->getGrimoireSprite()) : std::string());
            game.touch(engine::winCenter());
        }
        game.step();
    }
    game.waitFor<MonsterDetailLayer>();
    return pictures;
}

std::string revealPicture(int grimoireId) {
    const engine::Texture* texture = engine::textureCache().addImage(ImageStore::getGirlImage(grimoireId));
    return texture ? texture->getFile() : std::string();
}

}  // namespace support
