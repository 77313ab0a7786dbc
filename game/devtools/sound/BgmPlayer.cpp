/*
 * Lets a listener page through buttons and hear the sound behind each one. A static table gives
 * every button a label, a path and a numeric code; the button carries the code as its tag, and a
 * tap turns it back into a path through getBgm. Each button sits in a menu of its own, tagged with
 * its place in the whole table, and the range from firstTag_ to endTag_ is what layOut positions
 * and removePage takes away. Turning a page therefore runs removePage, setPage and layOut in that
 * order, while a change of orientation runs only layOut.
 */
#include "game/devtools/sound/BgmPlayer.h"

#include <cstdio>
#include <vector>

#include "game/app/social/GAIWrapper.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 36;
constexpr float kRowPitch = 60;
// The page keeps above this height, where the controls begin.
constexpr float kLowestRowY = 230;
constexpr float kColumnGap = 20;

// The code must be unique across all pages, since getBgm stops at the first match; paths may
// repeat, as codes 403 and 407 do. The number of pages must equal kPageCount, because next()
// climbs to that limit and setPage indexes the table unchecked.
struct Entry {
    int code;
    const char* label;
    const char* path;
};

// By page, in the order of their buttons.
const std::vector<std::vector<Entry>> kPages = {
    {
        {100, "通常画面のサウンド", "sounds/Main1"},
        {200, "通常戦闘画面", "sounds/Battle1-1"},
        {201, "ボス登場", "sounds/Battle2-1"},
        {202, "ボス戦闘", "sounds/Battle2-2"},
        {203, "復活ダンジョン", "sounds/caf/BattleTrad1"},
        {204, "復活ダンジョン ボスイントロ", "sounds/caf/BattleTrad2-1"},
        {205, "復活ダンジョン ボス戦", "sounds/caf/BattleTrad2-2"},
        {300, "モンスター攻撃による反転", "sounds/ReverseByMonsterSE"},
    },
    {
        {400, "タップ音１", "sounds/TapSE1"},
        {401, "強化音２", "sounds/PowerUpSE2"},
        {402, "レベルアップ音", "sounds/LevelUpSE"},
        {403, "経験値追加音", "sounds/ChainSE09"},
        {404, "Rankアップ音", "sounds/RankUpSE"},
        {405, "マナ還元音", "sounds/ChangeManaSE"},
        {406, "ダンジョンクリア時のファンファーレ", "sounds/BattleEndSE"},
        {407, "攻撃カード消滅音", "sounds/ChainSE09"},
    },
    {
        {500, "スキル：属性ダメージ", "sounds/SkillDmgColor1SE"},
        {501, "スキル：グラビディ", "sounds/SkillDmgColor5SE"},
        {502, "スキル：HP回復", "sounds/SkillHpHealingSE"},
        {503, "スキル：麻痺", "sounds/SkillParalyzeSE"},
        {504, "スキル：どく", "sounds/ReverseByMonsterSE"},
        {505, "スキル：攻撃力アップ", "sounds/SkillAttackUpSE"},
        {506, "スキル：防御力アップ", "sounds/SkillDefenceUpSE"},
        {600, "魔導書ドロップ音", "sounds/DropGrimoireSE"},
        {601, "レア魔導書ドロップ音", "sounds/DropRareGrimoireSE"},
    },
    {
        {700, "GameOver音", "sounds/GameOverSE"},
        {701, "ブロックのスクロール音", "sounds/EDGE_SE01"},
        {702, "ブロックのスクロールボタンタップ音", "sounds/EDGE_SE02"},
        {703, "ブロック射出音", "sounds/EDGE_SE03"},
        {704, "ブロックを切る時間帯の効果音", "sounds/EDGE_SE04"},
        {705, "ブロックを切る音", "sounds/EDGE_SE05"},
        {706, "ブロックを切る開始音", "sounds/EDGE_SE10"},
        {707, "SE_BTL_ABILITY_NORMAL", "sounds/EDGE_SE11"},
        {708, "SE_BTL_ABILITY_RECOVERY", "sounds/EDGE_SE18"},
    },
    {
        {709, "SE_BTL_ABILITY_ALL_ATK", "sounds/EDGE_SE20"},
        {710, "ブロック切り失敗", "sounds/EDGE_SE13_L"},
        {711, "モンスターへの攻撃エフェクト放出", "sounds/EDGE_SE16"},
        {712, "モンスターへの攻撃", "sounds/EDGE_SE17_L"},
        {713, "回復音", "sounds/EDGE_SE19"},
        {714, "ダメージ音", "sounds/EDGE_SE21"},
        {715, "モンスター選択音", "sounds/EDGE_SE22"},
        {716, "チャージの開始音", "sounds/EDGE_SE14"},
        {717, "クリティカルコンボ一定数達成音", "sounds/BattleVelqCom"},
        {718, "モンスター、コイン取得音", "sounds/ChangeManaSE"},
        {719, "ガチャアニメーション", "sounds/EDGE_JINGLE03"},
    },
};

// A kind is the hundreds of a code, so 205 is of kind 2.
constexpr int kMusicKinds[] = {1, 2};
// Every index of these kinds plays the kind's first sound.
constexpr int kSingleSoundKinds[] = {1, 3};

// Adds up the lengths of the pages before this one. Page 3 follows two pages of eight, so it
// starts at 16 and its nine menus take the tags 16 to 24.
int firstTagOf(int page) {
    int tag = 0;
    for (int before = 1; before < page; ++before) tag += static_cast<int>(kPages[before - 1].size());
    return tag;
}

}  // namespace

Scene* BgmPlayer::scene() {
    Scene* scene = Scene::createWith(create());
    GAISupport::GAIWrapper::sendView("ErrorDialog");
    return scene;
}

BgmPlayer::Sound BgmPlayer::getBgm(int code) {
    const int kind = code / 100;
    const bool effect = std::ranges::find(kMusicKinds, kind) == std::end(kMusicKinds);
    const bool single = std::ranges::find(kSingleSoundKinds, kind) != std::end(kSingleSoundKinds);
    for (const std::vector<Entry>& page : kPages) {
        for (const Entry& entry : page) {
            // Code 305 has no entry, but its kind 3 has a single sound, so it matches entry 300.
            // Code 250 matches nothing, because kind 2 needs the exact code, and ends in the empty
            // Sound below.
            if (entry.code == code || (single && entry.code == kind * 100)) return {entry.path, effect};
        }
    }
    return {};
}

bool BgmPlayer::init() {
    if (!CCAndroidLayer::init()) return false;
    // Both the page and the four controls must be children before layOut runs, since it fetches
    // them by tag and uses the result without a null check.
    setPage(1);
    const struct {
        const char* text;
        void (BgmPlayer::*action)();
        int tag;
    } controls[] = {
        {"titleに戻る", &BgmPlayer::moveToTitle, kBackTag},
        {"BGMをとめる", &BgmPlayer::bgmStop, kStopTag},
        {"次▶", &BgmPlayer::next, kNextTag},
        {"◀前", &BgmPlayer::prev, kPrevTag},
    };
    // The controls' tags start at 100, above the 0 to 44 that the table's 45 entries use. A table
    // of more than 100 entries would run into them.
    for (const auto& control : controls) {
        Menu* menu = Menu::create(MenuItemLabel::create(control.text, kFont, kFontSize, bind(this, control.action)));
        addChild(menu, 0, control.tag);
    }
    layOut();
    return true;
}

// Expects a page from 1 to kPageCount, and the previous page's menus already removed. The new
// menus have no position until layOut is called.
void BgmPlayer::setPage(int page) {
    page_ = page;
    firstTag_ = firstTagOf(page);
    endTag_ = firstTag_;
    for (const Entry& entry : kPages[page - 1]) {
        MenuItemLabel* button = MenuItemLabel::create(entry.label, kFont, kFontSize, bind(this, &BgmPlayer::bgmPlay));
        button->setTag(entry.code);
        addChild(Menu::create(button), 0, endTag_++);
    }
}

void BgmPlayer::removePage() {
    for (int tag = firstTag_; tag < endTag_; ++tag) removeChildByTag(tag);
}

void BgmPlayer::bgmPlay(MenuItem* sender) {
    const Sound sound = getBgm(sender->getTag());
    // The last sound may have been music or an effect, so both are stopped before the new one
    // starts. A code without a sound still silences what was playing.
    bgmStop();
    if (sound.path.empty()) return;
    if (sound.isEffect) {
        AudioManager::getInstance()->playSE(sound.path);
    } else {
        AudioManager::getInstance()->playBGM(sound.path, true);
    }
}

void BgmPlayer::bgmStop() {
    AudioManager::getInstance()->stopBGM();
    audio().stopAllEffects();
}

void BgmPlayer::next() {
    if (page_ >= kPageCount) return;
    // Must come before setPage, which overwrites the tag range that removePage walks; the old
    // menus would otherwise stay on screen.
    removePage();
    setPage(page_ + 1);
    layOut();
}

void BgmPlayer::prev() {
    if (page_ <= 1) return;
    removePage();
    setPage(page_ - 1);
    layOut();
}

void BgmPlayer::moveToTitle() {
    // Sound is played by the shared audio objects and not by this layer, so it is stopped here
    // before the scene goes.
    bgmStop();
    director().popScene();
}

void BgmPlayer::layOut() {
    const Size window = winSize();
    // One column at half the width; a page taller than the room above the controls, as in landscape, takes two.
    const float top = window.height * 0.9f;
    // At a height of 960 the top is 864, and (864 - 230) / 60 cuts to 10, plus the row at the top
    // itself: 11 fit. At 640 only 6 fit, so a page of 8 takes two columns.
    const int fitting = static_cast<int>((top - kLowestRowY) / kRowPitch) + 1;
    const int count = endTag_ - firstTag_;
    const int columns = count > fitting ? 2 : 1;
    // Rounded up, so that the left column takes the odd button: 11 buttons in two columns give 6
    // rows, six on the left and five on the right.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows, row = i % rows;
        const float x = columns == 1 ? window.width / 2 : window.width * static_cast<float>(1 + 2 * column) / 4;
        Node* menu = getChildByTag(firstTag_ + i);
        menu->setPosition({x, top - kRowPitch * static_cast<float>(row)});
        // Side by side, a long name is narrowed to its column.
        Node* button = menu->getChildren().front();
        const float room = window.width / static_cast<float>(columns) - kColumnGap;
        const float width = button->getContentSize().width;
        // The 1 is set explicitly because the same button may have been narrowed by an earlier
        // layout in the other orientation.
        button->setScaleX(width > room ? room / width : 1);
    }
    getChildByTag(kPrevTag)->setPosition({window.width / 4, 170});
    getChildByTag(kNextTag)->setPosition({window.width * 3 / 4, 170});
    getChildByTag(kStopTag)->setPosition({window.width / 2, 110});
    getChildByTag(kBackTag)->setPosition({window.width / 2, 50});
}
