/*
 * Gathers all grimoire entries the master data holds and opens them as one book in the detail
 * popup, over a plain backdrop with a button back to the title. The popup is filled once, during
 * init.
 */
#include "game/devtools/checks/MonsterDetailCheck.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoMst.h"
#include "game/devtools/hub/TitleScene.h"

using namespace engine;

namespace {

constexpr Color4 kBackdrop{0, 0, 255, 120};
constexpr Size kBackdropSize{1500, 1500};
constexpr int kDetailZ = 99999;

}  // namespace

Scene* MonsterDetailCheck::scene() {
    Scene* scene = Scene::createWith(create());
    GAISupport::GAIWrapper::sendView("ErrorDialog");
    return scene;
}

bool MonsterDetailCheck::init() {
    if (!CCAndroidLayer::init()) return false;
    addChild(LayerColor::create(kBackdrop, kBackdropSize), -1);
    Menu* menu = Menu::create(
        MenuItemLabel::create("タイトルに戻る", "Helvetica-Bold", 40, bind(this, &MonsterDetailCheck::backToTitle)));
    menu->setPosition({winSize().width / 4 + 220, 300});
    addChild(menu);
    dhisplayDetail();
    return true;
}

void MonsterDetailCheck::backToTitle() {
    director().replaceScene(TitleScene::scene());
}

void MonsterDetailCheck::dhisplayDetail() {
    spriteFrameCache().addSpriteFramesWithFile("stateless/Grimoire/ThumbBig.plist");
    spriteFrameCache().addSpriteFramesWithFile("texPack/ArrowImageTexture.plist");
    RefVector<GrimoireModel> models;
    Ref<DaoMst> master(DaoMst::create());
    for (int id = 1; id <= kLastGrimoireId; ++id) {
        Dictionary data = master->getGrimoireData(std::to_string(id));
        // The master data need not use every id.
        if (data.empty()) continue;
        // Adds the id and the same level and values to each entry, so entries differ only by what
        // the master data says.
        data.set("grimoire_id", std::to_string(id));
        data.set("grimoire_level", "1");
        data.set("hp", "100");
        data.set("attack", "200");
        data.set("heal", "300");
        models.emplace_back(GrimoireModel::createWidthData(data));
    }
    // With no entries there is nothing to browse, and the scene keeps just its backdrop and
    // button.
    if (models.empty()) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::create();
    // The high z order puts the popup above the menu. It joins the scene before it is filled.
    addChild(detail, kDetailZ, kDetailTag);
    detail->showBookDetail(models);
}
