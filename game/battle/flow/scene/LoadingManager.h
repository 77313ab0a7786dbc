#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

class BattleModel;

/// Loads what a battle needs while the previous screen is still up: the board's pictures and shapes, which stay for
/// the life of the process, and then the battle's sounds. Its creator holds it until the callback.
///
///     loader_ = LoadingManager::create(this, model, bind(this, &Title::openBattle));
///     loader_->startLoading();
class LoadingManager : public engine::Object {
public:
    static LoadingManager* create(engine::Node* node, BattleModel* model, engine::Callback<> loaded) {
        return engine::make<LoadingManager>(node, model, std::move(loaded));
    }
    /// Keeps the screen, the model and the callback's target alive until it has called back.
    LoadingManager(engine::Node* node, BattleModel* model, engine::Callback<> loaded);

    /// With nothing left to load it calls back before it returns.
    void startLoading();
    void addLoadImage(std::string name) { images_.push_back(std::move(name)); }

    /// Each queues a picture, to be loaded one to a frame while the others load. Any thread may call them.
    void loadCutinImageAsync(int id) { push(cutinIds_, id); }
    void loadMonsterImageAsync(int id) { push(monsterIds_, id); }
    void loadBattleFieldImageAsync(int id) { push(fieldIds_, id); }

private:
    void firstLoadImage();
    void startLoadImage();
    void finnishLoadResource(engine::Texture* texture);
    void endAllLoadImage();
    static void loadSound();

    void push(std::deque<int>& ids, int id);
    /// Takes the next id; when there is none, `loader` is unscheduled.
    std::optional<int> next(std::deque<int>& ids, void (LoadingManager::*loader)());
    void loadCutinImage();
    void loadMonsterImage();
    void loadBattleFieldImage();

    engine::Ref<engine::Node> node_;
    engine::Ref<BattleModel> model_;
    engine::Callback<> loaded_;
    std::vector<std::string> images_;
    size_t finished_ = 0;

    std::mutex mutex_;
    std::deque<int> cutinIds_;
    std::deque<int> monsterIds_;
    std::deque<int> fieldIds_;
};
