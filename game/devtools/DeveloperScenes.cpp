/*
 * Maps fixed names to the functions that make developer scenes. The listing and the lookup read
 * the same table, so a name that is listed is also one that can be looked up.
 */
#include "game/devtools/DeveloperScenes.h"

#include "game/devtools/blocks/TestBlockViewScene.h"
#include "game/devtools/database/SQLiteTestScene.h"
#include "game/devtools/downloads/DownloadDebugScene.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/devtools/widgets/WidgetTestScenes.h"

using namespace engine;

namespace DeveloperScenes {

const std::vector<Entry>& all() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It holds function pointers, so listing the names makes no scene.
    static const std::vector<Entry> entries{
        {"hub", &TitleScene::scene},
        {"sqlite-test", &SQLiteTestScene::scene},
        {"download-test", &DownloadTestScene::Scene},
        {"paging-view-test", &PagingViewTest::scene},
        {"virtualizing-scroll-view-test", &VirtualizingScrollViewTest::scene},
        {"skill-dialog-test", &SkillDialogLayerTest::scene},
        {"block-view", &TestBlockViewScene::scene},
        {"draw-test", &TestDrawScene::scene},
    };
    return entries;
}

Scene* create(const std::string& name) {
    for (const Entry& entry : all()) {
        // Compares characters, not pointers, and case counts.
        if (name == entry.name) return entry.create();
    }
    return nullptr;
}

}  // namespace DeveloperScenes
