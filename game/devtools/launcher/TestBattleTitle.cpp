/*
 * Builds the launcher's menu and turns a tapped entry into a battle. init() refuses to open
 * without the block pattern table, then resets the block settings, loads the account and creates
 * the labels. A tap goes through SelectStageFunction() to CreateDummyStageData(), which reads and
 * checks the stage file and assembles a model from it. The tutorial scene takes that model at
 * once, while the other stages pass through a loader that calls replaceBattleScene() when done.
 * busy_ shuts out further taps from the first choice on and is lifted again only when no model
 * could be made.
 */
#include "game/devtools/launcher/TestBattleTitle.h"

#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/battle/board/shooter/BlockShootData.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/model/Sortie.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/collection/records/SwordModel.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/player/UserModel.h"
#include "game/devtools/database/LocalDatabase.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/devtools/launcher/BattleScene2.h"
#include "game/devtools/launcher/BlockSettingsScene.h"
#include "game/devtools/launcher/TestBlockSetting.h"
#include "game/home/title/AccountFile.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kStageSize = 50;
constexpr float kStatusSize = 32;
constexpr int kStatusZ = 100;
constexpr float kStageSpacing = 50;
constexpr char kBackdrop[] = "Default-Landscape.png";
constexpr int kBackdropOpacity = 180;
constexpr char kStageFolder[] = "test_stage";
constexpr char kBlockOrderFile[] = "TestBlockPattern/BlockOrder";
constexpr char kMusic[] = "sounds/Battle2-2";
constexpr const char* kEffects[] = {"sounds/EDGE_SE04", "sounds/EDGE_SE19", "sounds/EDGE_SE21", "sounds/EDGE_SE16"};
constexpr int kFieldIdOffset = 10;
// Fields above this have no ground of their own colour, so the stage moves on to the next area's.
constexpr int kLastDungeonField = 16;
constexpr int kFieldIdSkip = 4;
constexpr int kTutorialStageFile = 1;

// By kind; 0 is no restriction.
constexpr const char* kKindNames[] = {"ランダムに", "棒", "L字", "クランク", "長い棒", "U字", "十字"};

// `kind` indexes the name table directly, so it has to stay within 0 to 6; TapKind() keeps it
// within 1 to 6. Without the restriction it is ignored.
std::string kindText(const TestBlockSetting& setting) {
    if (!setting.kindRestricted) return "ランダムに射出";
    return format("%sのみ射出", kKindNames[setting.kind]);
}

std::string directionText(const TestBlockSetting& setting) {
    return setting.allDirections ? "全方向ブロック" : "ノーマルブロック";
}

std::string patternText(const TestBlockSetting& setting) {
    return setting.patternB ? "ブロック選択：B" : "ブロック選択：A";
}

/// The wave lists and the party, or nothing for a file that is not [{"value": party}, {"value": waves}].
struct StageFile {
    Array party;
    Array waves;
};

// Checks the whole shape before anything is built, so that CreateDummyStageData() can convert
// members without tests of its own. One member or enemy that is not a dictionary, an empty party,
// an empty list of waves or a single empty wave rejects the entire file. Elements after the second
// are ignored.
std::optional<StageFile> readStageFile(int stage) {
    const std::optional<std::string> text = ReadFileData(format("stage_data%d", stage));
    if (!text) return std::nullopt;
    const std::optional<Value> json = parseJson(*text);
    if (!json || !json->isArray() || json->asArray().size() < 2) return std::nullopt;
    const Value& party = (*json)[0]["value"];
    const Value& waves = (*json)[1]["value"];
    if (!party.isArray() || party.asArray().empty() || !waves.isArray() || waves.asArray().empty()) return std::nullopt;
    for (const Value& member : party.asArray()) {
        if (!member.isDictionary()) return std::nullopt;
    }
    for (const Value& wave : waves.asArray()) {
        if (!wave.isArray() || wave.asArray().empty()) return std::nullopt;
        for (const Value& enemy : wave.asArray()) {
            if (!enemy.isDictionary()) return std::nullopt;
        }
    }
    return StageFile{party.asArray(), waves.asArray()};
}

}  // namespace

Scene* TestBattleTitle::sceneOrHub() {
    // A launcher whose init() fails comes back as null, and the hub takes its place.
    if (TestBattleTitle* launcher = create()) return Scene::createWith(launcher);
    return TitleScene::scene();
}

// The name is bound to the placeholder, not pasted into the query. An empty result counts as no
// table, just as a count of 0 does.
bool TestBattleTitle::existTable(const std::string& name) {
    const std::vector<SqlValues> rows =
        LocalDatabase::read("select COUNT(type) from sqlite_master WHERE type='table' AND name = ?;", {name});
    return !rows.empty() && !rows.front().empty() && parseInteger(rows.front().front()) >= 1;
}

// Without an account the player state is still overwritten, with user id 0, so nothing of an
// earlier account stays behind. init() ignores the result, and the launcher opens either way.
bool TestBattleTitle::getSystemInfoFromLocalDB() {
    // The password is kept under the device's key, so the account is read as the title reads it.
    const std::optional<Account> account = AccountFile::read();
    UserModel* user = UserModel::getInstance();
    user->setUid(account ? account->userId : 0);
    user->setPw(account ? account->password : "");
    return account.has_value();
}

// Stages 1 to 6 give fields 11 to 16. Stage 7 would give 17, which is above the last dungeon
// field, so it becomes 21; stage 9 ends at 23.
int TestBattleTitle::fieldIdOf(int stage) {
    const int field = stage + kFieldIdOffset;
    return field > kLastDungeonField ? field + kFieldIdSkip : field;
}

bool TestBattleTitle::init() {
    if (!CCAndroidLayer::init()) return false;
    // Tested before any child is added, so a refused launcher has built nothing yet.
    if (!existTable("mst_patterns")) {
        showMessageBox(
            "LocalDBにブロックパターンマスタが存在しません。一度タイトルからログインしてLocalDBを同期してみてください"
            "。",
            "(´・ω・｀)");
        return false;
    }
    TestBlockSetting& setting = TestBlockSetting::GetInstance();
    // The settings outlive the launcher, so each new one starts these from their defaults.
    // patternB is left alone and keeps the choice made earlier in the process.
    setting.kindRestricted = setting.allDirections = false;
    setting.kind = TestBlockSetting::kFirstKind;
    Renderer::shared().setDepthTest(false);

    // The high order keeps the message above the stage labels, which are added later. It stays
    // hidden until a stage file fails.
    status_ = add(LabelTTF::create("", kFont, kStatusSize), winCenter(), kStatusZ);
    status_->setVisible(false);
    backdrop_ = add(Sprite::create(kBackdrop), winCenter());
    backdrop_->setOpacity(kBackdropOpacity);
    backdrop_->setColor(color::Black);
    backdrop_->setRotation(90);

    getSystemInfoFromLocalDB();

    // Runs over tags 0 to 10, so an entry's place in stageMenus_ equals its tag, and SetPos()
    // turns that place into a row. A new tag has to keep the range unbroken.
    for (int tag = kBackToTitle; tag <= kTutorialStage; ++tag) {
        const std::string text = tag == kBackToTitle     ? "Back to Title"
                                 : tag == kTutorialStage ? "TestStage_Tutorial"
                                                         : format("test_stage%d", tag);
        MenuItemLabel* item =
            MenuItemLabel::create(text, kFont, kStageSize, bind(this, &TestBattleTitle::SelectStageFunction));
        // SelectStageFunction() tells the entries apart by this tag alone.
        item->setTag(tag);
        // Each item gets a menu of its own, so that SetPos() can place the entries one by one.
        stageMenus_.push_back(add(Menu::create(item), {}));
    }
    playMusic();
    addSettingLabels();
    textureCache().removeUnusedTextures();
    // Comes after addSettingLabels(), because it dereferences the four setting items as well as
    // the status and the backdrop.
    SetPos();
    return true;
}

void TestBattleTitle::playMusic() {
    for (const char* key : {"playSE", "playBGM"}) {
        // Switches on an option that is off or unset, in the stored user defaults themselves, so
        // the change lasts beyond this screen. It is done before the audio manager reads its
        // options.
        if (!userDefaults().getBool(key)) userDefaults().set(key, true);
    }
    AudioManager* audio = AudioManager::getInstance();
    audio->readMusicOption();
    for (const char* effect : kEffects) audio->preloadEffect(effect);
    audio->playBGM(kMusic, true);
}

void TestBattleTitle::addSettingLabels() {
    const TestBlockSetting& setting = TestBlockSetting::GetInstance();
    // Wraps the label in its own menu but returns the label, since the tap handlers change its
    // text. SetPos() reaches the menu through getParent().
    const auto item = [this](const std::string& text, float size, auto handler) {
        MenuItemLabel* label = MenuItemLabel::create(text, kFont, size, bind(this, handler));
        add(Menu::create(label), {});
        return label;
    };
    kindItem_ = item(kindText(setting), 40, &TestBattleTitle::TapKind);
    directionItem_ = item(directionText(setting), 40, &TestBattleTitle::TapDirec);
    blockSettingsItem_ = item("ブロック設定画面へ", 20, &TestBattleTitle::MoveToBlockSettings);
    patternItem_ = item(patternText(setting), 20, &TestBattleTitle::TapUIPattern);
}

void TestBattleTitle::SetPos() {
    const Size window = winSize();
    for (size_t i = 0; i < stageMenus_.size(); ++i) {
        // Rows go down from the top edge in steps of 50: tag 0 lies 50 below it, tag 10 lies 550
        // below.
        stageMenus_[i]->setPosition({window.width / 2, window.height - kStageSpacing * static_cast<float>(i + 1)});
    }
    status_->setPosition(winCenter());
    backdrop_->setPosition(winCenter());
    kindItem_->getParent()->setPosition({window.width / 4, 50});
    directionItem_->getParent()->setPosition({window.width * 3 / 4, 50});
    blockSettingsItem_->getParent()->setPosition({100, window.height - 100});
    patternItem_->getParent()->setPosition({100, window.height - 180});
}

// Cycles through seven states: no restriction, then kinds 1 to 6, then no restriction again. The
// first tap therefore selects kind 1, and the seventh returns to the start.
void TestBattleTitle::TapKind() {
    TestBlockSetting& setting = TestBlockSetting::GetInstance();
    if (!setting.kindRestricted) {
        setting.kindRestricted = true;
        setting.kind = TestBlockSetting::kFirstKind;
    } else if (setting.kind < TestBlockSetting::kLastKind) {
        ++setting.kind;
    } else {
        setting.kindRestricted = false;
        setting.kind = TestBlockSetting::kFirstKind;
    }
    kindItem_->setString(kindText(setting));
}

void TestBattleTitle::TapDirec() {
    TestBlockSetting& setting = TestBlockSetting::GetInstance();
    setting.allDirections = !setting.allDirections;
    directionItem_->setString(directionText(setting));
}

void TestBattleTitle::TapUIPattern() {
    TestBlockSetting& setting = TestBlockSetting::GetInstance();
    setting.patternB = !setting.patternB;
    patternItem_->setString(patternText(setting));
}

void TestBattleTitle::MoveToBlockSettings() {
    director().pushScene(BlockSettingsScene::scene());
}

void TestBattleTitle::SelectStageFunction(MenuItem* sender) {
    // A second tap, while a stage loads or the scene is being replaced, would otherwise start
    // another battle over the first.
    if (busy_) return;
    busy_ = true;
    stage_ = sender->getTag();
    if (stage_ == kBackToTitle) return director().replaceScene(TitleScene::scene());

    if (stage_ == kTutorialStage) {
        // The tutorial shares the file of stage 1. That file's model arrives with field 11, which
        // is replaced by the tutorial's field before the scene is made.
        model_ = CreateDummyStageData(kTutorialStageFile);
        if (model_) {
            model_->setFieldId(kTutorialFieldId);
            return director().replaceScene(TutorialBattleScene::scene(model_));
        }
    } else {
        // A test battle writes its save as any battle does; it starts with none.
        BattleModel::clear();
        model_ = CreateDummyStageData(stage_);
        if (model_) {
            // The loader and the model are held in members, because loading goes on after this
            // function has returned and replaceBattleScene() still needs the model.
            loader_ = LoadingManager::create(this, model_, bind(this, &TestBattleTitle::replaceBattleScene));
            return loader_->startLoading();
        }
    }
    // Without a usable file there is nothing to play; the other stages stay open.
    status_->setString(format("stage_data%d を読めません", stage_ == kTutorialStage ? kTutorialStageFile : stage_));
    status_->setVisible(true);
    // Reached only when no model was made; the paths that leave the launcher return earlier with
    // busy_ still set.
    busy_ = false;
}

void TestBattleTitle::replaceBattleScene() {
    loader_.reset();
    director().replaceScene(BattleScene2::scene(model_));
}

BattleModel* TestBattleTitle::CreateDummyStageData(int stage) {
    // Has to come before readStageFile(), which asks for the file by its bare name.
    fileUtils().addSearchPath(kStageFolder);
    const std::optional<StageFile> file = readStageFile(stage);
    if (!file) return nullptr;

    BattleModel::Party party;
    for (const Value& member : file->party) {
        BattleGrimoireModel* grimoire = party.emplace_back(BattleGrimoireModel::create());
        grimoire->initWithData(member.asDictionary());
        // Set after initWithData(), so every member counts as the party's own whatever the file
        // says.
        grimoire->isHelper = false;
    }
    BattleModel* model = BattleModel::create();
    model->initWithData(std::move(party), sortie::waves(file->waves));
    // The file supplies only the party and the waves; the field, rank experience, block order and
    // sword are filled in here. The sword may be null.
    model->setFieldId(fieldIdOf(stage));
    model->setRankExp(100);
    model->blockOrderModel = CreateDummyBlockOrder();
    model->swordModel = CreateDummySwordModel();
    return model;
}

// A missing or unparsable file is not an error here: the order is then created from an empty list
// of rows, together with the patterns of the master table.
BlockOrderModel* TestBattleTitle::CreateDummyBlockOrder() {
    const std::optional<std::string> text = fileUtils().read(kBlockOrderFile);
    const std::optional<Value> rows = text ? parseJson(*text) : std::nullopt;
    return BlockOrderModel::create(rows ? rows->asArray() : Array(), BlockPatternModel::createFromMaster());
}

SwordModel* TestBattleTitle::CreateDummySwordModel() {
    DaoHolderArms* table = DaoHolderArms::create();
    // No table and no matching row both end as an empty list, and so as a null sword.
    const DaoHolderArms::List rows = table ? table->getHolderArms({}, 1) : DaoHolderArms::List{};
    return rows.empty() ? nullptr : rows.front()->convSwordModel();
}
