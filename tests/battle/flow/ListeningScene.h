/*
 * Stands in for the battle scene where a test wants to know which overlays are requested. It
 * builds the battle from a plan or from a ready model, and skips payment.
 */
#pragma once

#include "tests/support/battle/Battles.h"

/// A battle that notes the overlays which it is asked for, in place of showing them.
class ListeningScene : public BattleScene {
public:
    static ListeningScene* open(support::Game& game, const support::BattlePlan& plan = {}) {
        return open(game, support::setOut(game, plan));
    }
    static ListeningScene* open(support::Game& game, const engine::Ref<BattleModel>& model) {
        support::preload(game, model);
        auto* scene = engine::make<ListeningScene>(model);
        engine::director().replaceScene(engine::Scene::createWith(scene));
        game.step();
        return scene;
    }

    std::vector<SystemFlag> requests;

protected:
    bool needsPayment() const override { return false; }
    engine::Scene* createOverlay(SystemFlag request) override {
        requests.push_back(request);
        // No overlay is created, so nothing else would clear the pending mark; the test closes the
        // story itself.
        battle().tutorialState.storyPending = false;
        return nullptr;
    }
};
