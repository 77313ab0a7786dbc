/*
 * Lists the scenario scripts found on the device and plays the one that is tapped. Each button
 * carries its index in names_ as its tag, which displayScript turns back into a path. The player
 * reports through two events: a call hides it so that the status button can resume it, and the end
 * hides it for good. player_ and ended_ hold that state between the callbacks, and one player
 * exists at a time.
 */
#include "game/devtools/checks/ScriptCheck.h"

#include "game/app/social/GAIWrapper.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

// The order here is the order of the rows, and it also decides which names fall into the second
// and third menus.
constexpr const char* kScripts[] = {
    "Demo_DL4_1_1.plist",      "Demo_DL4_3_1.plist",      "Demo_DL4_3_6.plist",      "Demo_DL4_6_1.plist",
    "Demo_DL4_6_6.plist",      "Demo_DL5_1_1.plist",      "Demo_DL5_3_1.plist",      "Demo_DL5_3_6.plist",
    "Demo_DL5_6_1.plist",      "Demo_DL5_6_6.plist",      "Demo_Prologue.plist",     "Demo_Opening1.plist",
    "Demo_Opening2.plist",     "Demo_Opening3.plist",     "Demo_Tutorial_1.plist",   "Demo_Tutorial_2.plist",
    "Demo_Tutorial_2_2.plist", "Demo_Tutorial_2_3.plist", "Demo_Tutorial_2_4.plist", "Demo_Tutorial_2_5.plist",
    "Demo_Tutorial_3.plist",   "Demo_Tutorial_4.plist",   "Demo_Tutorial_5.plist",   "Demo_Tutorial_6.plist",
    "Demo_Tutorial_7.plist",   "Demo_Tutorial_8.plist",   "Demo_Unlock_Kiln.plist",  "Demo_DL0_0.plist",
    "Demo_DL0_1.plist",        "Demo_DL1_0.plist",        "Demo_DL1_1.plist",        "Demo_DL1_2.plist",
    "Demo_DL1_2_1.plist",      "Demo_DL1_2_3.plist",      "Demo_DL1_3.plist",        "Demo_DL1_4.plist",
    "Demo_DL1_5.plist",        "Demo_DL1_6.plist",        "Demo_DL1_7.plist",        "Demo_DL1_8.plist",
    "Demo_DL1_9.plist",        "Demo_DL3_1.plist",        "Demo_DL3_2.plist",        "Demo_DL3_3.plist",
    "Demo_DL3_4.plist",        "Demo_DL2_1.plist",        "Demo_DL2_2.plist",        "Demo_DL2_3.plist",
    "Demo_DL2_4.plist",        "Demo_DL2_5.plist",        "Demo_DL1_1_3.plist",      "Demo_DL0_2.plist",
    "Demo_DL0_3.plist",        "Demo_DL0_4.plist",        "Demo_DL0_5.plist",        "Demo_DL0_6.plist",
};

constexpr char kScriptFolder[] = "Scenario/script/";
constexpr char kButtonFont[] = "Helvetica-Bold";
constexpr char kNameFont[] = "Helvetica";
constexpr float kNameSize = 40;
constexpr float kSmallNameSize = 20;
constexpr float kRowHeight = 55;
// At 55 a row the height holds 60 rows, enough for the 56 names above; a longer table needs a
// higher list.
constexpr Size kListSize{600, 3300};
constexpr Size kViewSize{600, 600};
constexpr Color4 kBackdrop{0, 0, 255, 120};
constexpr Color4 kListBackdrop{255, 255, 255, 40};
// The names from these indexes on also form the second and the third menu, which stay hidden.
constexpr std::size_t kSecondMenuStart = 15;
constexpr std::size_t kThirdMenuStart = 30;

}  // namespace

Scene* ScriptCheck::scene() {
    Scene* scene = Scene::createWith(create());
    GAISupport::GAIWrapper::sendView("ErrorDialog");
    return scene;
}

bool ScriptCheck::init() {
    if (!CCAndroidLayer::init()) return false;
    // A script that this build does not ship has no button.
    for (const char* name : kScripts) {
        if (fileUtils().exists(std::string(kScriptFolder) + name)) names_.emplace_back(name);
    }

    LayerColor* backdrop = LayerColor::create(kBackdrop, {1500, 1500});
    backdrop->setAnchorPoint(anchor::Center);
    // Makes the position below mean the backdrop's middle, so that it spreads evenly around the
    // window's centre.
    backdrop->setIgnoreAnchorPointForPosition(false);
    add(backdrop, winCenter(), -1);

    status_ = MenuItemLabel::create("再生終了", kButtonFont, 30, bind(this, &ScriptCheck::backToScript));
    buttonMenu_ =
        Menu::create(status_, MenuItemLabel::create("戻る", kButtonFont, 30, bind(this, &ScriptCheck::backToTitle)));
    buttonMenu_->alignItemsVertically(30);
    addChild(buttonMenu_);
    AudioManager::getInstance()->playBGM("sounds/Main1", true);

    for (Menu*& menu : menus_) menu = Menu::create();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const auto add = [&](Menu* menu, float size) {
            MenuItemLabel* button =
                MenuItemLabel::create(names_[i], kNameFont, size, bind(this, &ScriptCheck::displayScript));
            // The index is that of names_, not of kScripts, because displayScript looks the name
            // up there.
            button->setTag(static_cast<int>(i));
            menu->addChild(button);
        };
        add(menus_[0], kNameSize);
        // Missing scripts shift the later names down, so the two limits count the scripts found,
        // not the table's rows.
        if (i >= kSecondMenuStart && i < kThirdMenuStart) add(menus_[1], kSmallNameSize);
        if (i >= kThirdMenuStart) add(menus_[2], kSmallNameSize);
    }
    const std::vector<Ref<Node>>& items = menus_[0]->getChildren();
    // Rows run down from the top, each centred in its 55: the first stands at 3272.5, the second
    // at 3217.5.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setPosition({kListSize.width / 2, kListSize.height - kRowHeight * (static_cast<float>(i) + 0.5f)});
    // At the origin the items' positions are also positions in the list.
    menus_[0]->setPosition({});
    LayerColor* list = LayerColor::create(kListBackdrop, kListSize);
    list->addChild(menus_[0]);
    scrollView_ = ScrollView::create(kViewSize, list);
    scrollView_->setDirection(ScrollDirection::Vertical);
    // Opens the list at its top row; the container's origin is at its foot.
    scrollView_->setContentOffset(scrollView_->minContainerOffset());
    addChild(scrollView_);
    for (Menu* hidden : {menus_[1], menus_[2]}) {
        hidden->alignItemsVertically();
        hidden->setVisible(false);
        addChild(hidden);
    }
    // Comes last because the layouts move the menus and the scroll view, which must exist by then.
    isWindowLandscape() ? setLandscapeLayout() : setPortraitLayout();
    return true;
}

// Starts the script of the tapped button from the beginning, dropping the player of the one
// before, whether it had ended or was only hidden.
void ScriptCheck::displayScript(MenuItem* sender) {
    ended_ = false;
    setStatus("再生中", 35);
    isWindowLandscape() ? setLandscapeLayout() : setPortraitLayout();
    if (ScriptPlayer* old = player_) old->removeFromParent();

    ScriptPlayer* player = ScriptPlayer::create();
    // The callbacks, the asset folder and the scene are all set before playScript, so that the
    // script finds them from its first step.
    player->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, &ScriptCheck::hello));
    player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, &ScriptCheck::end));
    player->setAssetPathDirectory("Scenario/defs/");
    // Rotatable, and built for the window as it is.
    player->useScene("Scenario/Demo_Shared/DemoScene_PL.ccbi", "Scenario/Demo_Shared/DemoScene_LS.ccbi");
    // Where the first tutorial script is found, and how much it holds: a quick look at the script folder.
    if (const std::string probe = std::string(kScriptFolder) + "Demo_Tutorial_1.plist"; fileUtils().exists(probe)) {
        logDebug("::%s", fileUtils().fullPath(probe));
        const Value probed = fileUtils().readPropertyList(probe);
        logDebug("count %d", probed.isDictionary() ? static_cast<int>(probed.asDictionary().size()) : 0);
    }
    // The tag is the index init gave the button; at() throws if it does not fit names_.
    player->playScript(kScriptFolder + names_.at(static_cast<std::size_t>(sender->getTag())));
    addChild(player, kPlayerZ);
    player_ = player;
}

// Hides the player but keeps it and leaves ended_ false, so backToScript can carry on from this
// point.
void ScriptCheck::hello() {
    setStatus("続き再生", 30);
    if (ScriptPlayer* player = player_) player->setVisible(false);
}

// The player stays a hidden child until the next script replaces it; ended_ is what stops the
// status button from resuming it.
void ScriptCheck::end() {
    setStatus("再生終了", 30);
    if (ScriptPlayer* player = player_) player->setVisible(false);
    ended_ = true;
}

// The status label doubles as the resume button. It does nothing before the first script is chosen
// or after one has ended.
void ScriptCheck::backToScript() {
    ScriptPlayer* player = player_;
    if (ended_ || !player) return;
    setStatus("再生中", 35);
    player->setVisible(true);
    player->resume();
}

void ScriptCheck::backToTitle() {
    director().replaceScene(TitleScene::scene());
}

void ScriptCheck::setStatus(const std::string& text, float size) {
    status_->setString(text);
    // Only a LabelTTF can change its font size here; with another kind of label just the text
    // changes.
    if (auto* label = dynamic_cast<LabelTTF*>(status_->getLabel())) label->setFontSize(size);
}

void ScriptCheck::setPortraitLayout() {
    const Size window = winSize();
    buttonMenu_->setPosition({70, window.height - 60});
    menus_[2]->setPosition({540, 350});
    scrollView_->setPosition({20, window.height / 4});
}

void ScriptCheck::setLandscapeLayout() {
    const Size window = winSize();
    buttonMenu_->setPosition({70, window.height - 60});
    menus_[1]->setPosition({330, 350});
    // A window 640 high puts the list at 40, one 768 high at 50.
    menus_[2]->setPosition({540, 350});
    // The list stands as low as it must to keep its top row within a low window.
    scrollView_->setPosition({window.width / 4, std::min(50.f, window.height - kViewSize.height)});
}
