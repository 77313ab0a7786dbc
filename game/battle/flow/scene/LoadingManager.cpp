/*
 * Loads pictures, mesh texts and sounds ahead of a battle and then calls back. startLoading lists
 * the common pictures on the first run in the process, prefetches the meshes and requests each
 * listed picture asynchronously. finnishLoadResource counts the replies, and the last one leads to
 * endAllLoadImage, which preloads the sounds and calls back. While pictures are loading, three
 * scheduled methods also drain the id queues, which share one mutex; the callback does not wait
 * for them.
 */
#include "game/battle/flow/scene/LoadingManager.h"

#include <cstdio>

#include "game/app/ErrorReportWrapper.h"
#include "game/battle/board/BlockShapes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleMusic.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/files/ImageStore.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/LoadingLayer.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/graphics/TextAsset.h"

using namespace engine;

namespace {

constexpr int kBlockColors = 8;
constexpr int kAttempts = 3;

constexpr const char* kBoardImages[] = {"blocks/niji01.png",  "icon_point.png", "all_atk_icon.png",
                                        "heart_icon.png",     "fire.png",       "block_message1.png",
                                        "block_message2.png", "Shadow.png",     "SelectIcon.png"};

struct Sounds {
    const char* name;
    /// How many there are of a name with a number in it, which counts from 1.
    int count = 1;
};
// A count above 1 makes the name a format string: "sounds/ChainSE%02d" with 10 stands for
// ChainSE01 to ChainSE10, and "sounds/SkillDmgColor%dSE" with 5 for SkillDmgColor1SE to
// SkillDmgColor5SE. Names with a count of 1 are used as they are.
constexpr Sounds kSounds[] = {
    {battleMusic::BossIntro},
    {"sounds/BattleEndSE"},
    {"sounds/ChainSE%02d", 10},
    {"sounds/ReverseByMonsterSE"},
    {"sounds/DropGrimoireSE"},
    {"sounds/DropRareGrimoireSE"},
    {"sounds/SkillDmgColor%dSE", 5},
    {"sounds/SkillHpHealingSE"},
    {"sounds/SkillParalyzeSE"},
    {"sounds/SkillAttackUpSE"},
    {"sounds/SkillDefenceUpSE"},
    {"sounds/GameOverSE"},
    {"sounds/EDGE_SE01"},
    {"sounds/EDGE_SE02"},
    {"sounds/EDGE_SE03"},
    {"sounds/EDGE_SE04"},
    {"sounds/EDGE_SE10"},
    {"sounds/EDGE_SE11"},
    {"sounds/EDGE_SE18"},
    {"sounds/EDGE_SE20"},
    {"sounds/EDGE_SE16"},
    {"sounds/EDGE_SE17_L"},
    {"sounds/EDGE_SE19"},
    {"sounds/EDGE_SE21"},
    {"sounds/EDGE_SE22"},
    {"sounds/EDGE_SE14"},
};

// Stays true for the rest of the process, so only the first manager adds the search paths and
// lists the common pictures. Later ones rely on keptTextures still holding them.
bool commonImagesListed = false;

/// Keeps the common pictures in the cache from one battle to the next.
RefVector<Texture>& keptTextures() {
    // Allocated once and never deleted, so no static destructor releases textures while the
    // process is shutting down.
    static auto* textures = new RefVector<Texture>;
    return *textures;
}

/// A file that does not load is deleted, so that the store fetches it again or falls back to its placeholder.
void loadPicture(int id, std::string (*pathOf)(int), const char* place) {
    // The path is asked for again on each of the three tries, because deleting the cached file can
    // change the answer. Only files under the caches directory are deleted. After the third
    // failure the id is reported and loading goes on without the picture.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string path = pathOf(id);
        if (textureCache().addImage(path)) return;
        if (path.starts_with(DirectoryPath::getCachesDirPath())) std::remove(path.c_str());
    }
    ErrorReportWrapper::create()->sendErrorToServer(place, -1, "fail load image, id : %d", id);
}

}  // namespace

LoadingManager::LoadingManager(Node* node, BattleModel* model, Callback<> loaded)
    : node_(node), model_(model), loaded_(loaded.retained()) {
    // Effects loaded earlier are dropped at construction; the battle's own come in only at the
    // end, in loadSound.
    AudioManager::getInstance()->unloadEffects();
}

void LoadingManager::startLoading() {
    firstLoadImage();
    // The board reads its meshes when the battle opens; the loading gives the time to copy and read them beforehand.
    std::vector<std::string> meshes;
    for (int shape = kShapeBar; shape <= kLastBoardShape; ++shape)
        std::ranges::move(blockMeshFiles(shape), std::back_inserter(meshes));
    prefetchMeshTexts(std::move(meshes));
    startLoadImage();
}

void LoadingManager::firstLoadImage() {
    if (std::exchange(commonImagesListed, true)) return;
    // The pictures below are listed by bare file name, so the search paths have to be in place
    // before they are requested.
    BattleManager::addSearchPaths();
    fileUtils().addSearchPath("battle/shoot");
    fileUtils().addSearchPath(OVFileUtils::pathCombine(DirectoryPath::getBattleDirPath(), "battle/shoot"));

    addLoadImage("line.png");
    addLoadImage("line2.png");
    // Each shape brings ten pictures. Shape 1 lists block1_color1.png to block1_color8.png,
    // block1_0.PNG and block1_glw1.png.
    for (int shape = 1; shape <= kLastBoardShape; ++shape) {
        loadBlockShape(shape);
        for (int color = 1; color <= kBlockColors; ++color) addLoadImage(format("block%d_color%d.png", shape, color));
        // The capitals in this extension matter on a case-sensitive file system.
        addLoadImage(format("block%d_0.PNG", shape));
        addLoadImage(format("block%d_glw1.png", shape));
    }
    for (const char* image : kBoardImages) addLoadImage(image);
}

void LoadingManager::startLoadImage() {
    if (images_.empty()) return endAllLoadImage();
    LoadingLayer::showLoading(node_);
    for (const std::string& image : images_) {
        textureCache().addImageAsync(image, bind(this, &LoadingManager::finnishLoadResource));
    }
    scheduler().schedule(bind(this, &LoadingManager::loadCutinImage));
    scheduler().schedule(bind(this, &LoadingManager::loadMonsterImage));
    scheduler().schedule(bind(this, &LoadingManager::loadBattleFieldImage));
}

void LoadingManager::finnishLoadResource(Texture* texture) {
    // A null texture is not kept but still counts, so a missing picture cannot hold up the battle.
    // With three pictures listed, the calls that bring the count to 1 and 2 return, and the one
    // that reaches 3 finishes the loading.
    if (texture) keptTextures().push_back(texture);
    if (++finished_ < images_.size()) return;
    logDebug("%s", textureCache().describe());
    endAllLoadImage();
}

void LoadingManager::endAllLoadImage() {
    images_.clear();
    finished_ = 0;
    loadSound();
    // Needs node_, so it comes before the member is moved away.
    LoadingLayer::hideLoading(node_);

    // The creator holds the manager, so the manager lets go of the creator here.
    const Ref<Node> node = std::move(node_);
    const Ref<BattleModel> model = std::move(model_);
    // The callback is taken out of the member before it runs, and the locals keep the screen and
    // the model alive until it returns. Nothing after the call touches this object, since the
    // callback may let go of the manager.
    std::exchange(loaded_, {})();
}

void LoadingManager::loadSound() {
    for (const auto& [name, count] : kSounds) {
        for (int number = 1; number <= count; ++number) {
            AudioManager::getInstance()->preloadEffect(count > 1 ? format(name, number) : name);
        }
    }
}

void LoadingManager::push(std::deque<int>& ids, int id) {
    const std::lock_guard lock(mutex_);
    ids.push_back(id);
}

std::optional<int> LoadingManager::next(std::deque<int>& ids, void (LoadingManager::*loader)()) {
    const std::lock_guard lock(mutex_);
    if (ids.empty()) {
        // Once unscheduled, a loader runs again only if startLoadImage schedules it, so ids should
        // be queued before their queue runs dry. The callback is bound to the same object and
        // method as the scheduled one, so that the two match.
        scheduler().unschedule(bind(this, loader));
        return std::nullopt;
    }
    const int id = ids.front();
    ids.pop_front();
    return id;
}

void LoadingManager::loadCutinImage() {
    // The lock is already released when next returns, so reading the file does not block a thread
    // that is queueing ids.
    if (const auto id = next(cutinIds_, &LoadingManager::loadCutinImage)) {
        loadPicture(*id, ImageStore::getCutInGirlImage, "LoadingManager::loadCutinImage()");
    }
}

void LoadingManager::loadMonsterImage() {
    if (const auto id = next(monsterIds_, &LoadingManager::loadMonsterImage)) {
        loadPicture(*id, ImageStore::getMonsterImage, "LoadingManager::loadMonsterImage()");
    }
}

// Takes one id a call and discards it, which empties the queue and then ends the schedule.
void LoadingManager::loadBattleFieldImage() {
    // A ground loads its own pictures.
    next(fieldIds_, &LoadingManager::loadBattleFieldImage);
}
