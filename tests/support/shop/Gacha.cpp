#include "tests/support/shop/Gacha.h"

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"

namespace support {

void putOffReview() {
    engine::userDefaults().set("latestReviewCanceled", static_cast<int>(engine::Clock::time()));
}

void watchReveal(Game& game) {
    game.waitFor<BaseGachaLayer>();
    while (auto* reveal = game.find<BaseGachaLayer>()) {
        game.waitUntil("the grimoire has shown", [&] { return !game.find<BaseGachaLayer>() || reveal->isReady(); });
        if (game.find<BaseGachaLayer>()) game.touch(engine::winCenter());
        game.step();
    }
    game.waitFor<MonsterDetailLayer>();
}

}  // namespace support
