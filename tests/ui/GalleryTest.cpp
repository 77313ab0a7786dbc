// Draws the whole toolkit, for the eye (build/screenshots/gallery-*) and to find any picture or text that it lacks.

#include <glm/gtc/matrix_transform.hpp>

#include "game/ui/buttons/Button.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/buttons/PagingButtonLayer.h"
#include "game/ui/buttons/SelectToggle.h"
#include "game/ui/dialogs/SortBaseDialog.h"
#include "game/ui/effects/CCAddSprite.h"
#include "game/ui/effects/CCAnimationSprite.h"
#include "game/ui/effects/CCEmitterFactory.h"
#include "game/ui/effects/CCFlashSprite.h"
#include "game/ui/effects/ParticleActions.h"
#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/CCMotionStreak2.h"
#include "game/ui/graphics/GraphicManager.h"
#include "game/ui/graphics/WFObjDraw.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/legacy/CCMenuItemImageWithTapSE.h"
#include "game/ui/legacy/ProgressBar.h"
#include "game/ui/legacy/YesNoDialogScene.h"
#include "game/ui/screens/ZQCommonLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"
#include "game/ui/widgets/BadgeSprite.h"
#include "game/ui/widgets/RarityStarsLayer.h"
#include "game/ui/widgets/SpriteUtil.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

/// A menu screen that sets what it is given in rows, like words on a page.
class Page : public ZQCommonLayer {
public:
    void initialize() override {
        showCount = true;
        setHeadline("HlShopExpandBookshelf.png");
        addMenuBackground();
        setCountTitle(CCLocalizedString("MESSAGE_ALL_FRIENDS"));
        setCount(100, 100);
    }

    /// Puts the node's position in the middle of the next free cell.
    template <class T>
    T* put(T* node, Size cell) {
        // Starts a new row when the cell would pass the right edge, moving down by the tallest
        // cell of the row just finished and clearing that height. In a window 640 wide, three
        // cells of 212 take 636 and the fourth wraps, while five of 128 fill the row exactly and
        // stay. Nothing stops rows from running off the bottom.
        if (cursor_.x + cell.width > winSize().width) cursor_ = {0, cursor_.y - std::exchange(rowHeight_, 0)};
        // The cell only reserves room. The node is not resized, so callers must choose a cell that
        // fits it.
        add(node, cursor_ + Point(cell.width / 2, -cell.height / 2), 1);
        cursor_.x += cell.width;
        rowHeight_ = std::max(rowHeight_, cell.height);
        return node;
    }

private:
    // The top left corner of the next free cell. The y axis points up, so later rows have smaller
    // values.
    Point cursor_{0, winSize().height - 220};
    float rowHeight_ = 0;
};

/// A floor that runs into the fog, with a light above it.
class FoggyFloor : public Node {
public:
    FoggyFloor() : floor_(loadMesh()) {
        floor_.fogColor = {0.55f, 0.5f, 0.8f, 1};
        floor_.fogParam = {600, 1500};
        floor_.plightPos = {0, 120, -500};
        floor_.plightCol = {1.4f, 0.9f, 0.3f, 1};
    }

    void draw(Renderer&) override {
        // The camera stands 400 units above the floor and looks slightly upwards, which puts the
        // horizon in the lower half of the picture.
        const glm::mat4 projection = glm::perspective(1.2f, winSize().width / winSize().height, 10.f, 5000.f);
        floor_.Draw(shader_, projection,
                    glm::lookAt(glm::vec3(0, 400, 0), glm::vec3(0, 620, -1000), glm::vec3(0, 1, 0)));
    }

private:
    // Writes a mesh of 80 tiles, four across and twenty deep, together with its material, and
    // loads it through the manager, which keeps the mesh. It is static because it runs while the
    // members are still being constructed.
    static WaveFrontObj* loadMesh() {
        std::string obj = "mtllib floor.mtl\nusemtl tiles\nvn 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n";
        for (int tile = 0; tile < 80; ++tile) {
            // Tile 5 gets x = -2 and z = -2, and v = 20 corners come before it.
            const int x = tile % 4 * 2 - 4, z = tile / 4 * -2, v = tile * 4;
            obj += format("v %1$d 0 %3$d\nv %2$d 0 %3$d\nv %2$d 0 %4$d\nv %1$d 0 %4$d\n", x, x + 2, z, z - 2);
            // Splits the tile into two triangles along the diagonal from corner 1 to corner 3. OBJ
            // numbers count from 1 through the whole file, so tile 5 uses corners 21 to 24, while
            // the four texture corners and the normal are shared by number.
            obj += format("f %1$d/1/1 %2$d/2/1 %3$d/3/1\nf %1$d/1/1 %3$d/3/1 %4$d/4/1\n", v + 1, v + 2, v + 3, v + 4);
        }
        // Both paths must be known before the mesh is loaded: the first for the files written
        // here, the second so that the material can name its picture without a folder.
        fileUtils().addSearchPath(fileUtils().getWritablePath());
        fileUtils().addSearchPath("stateless/Base/");
        StringUtil::writeToFile("floor.obj", obj);
        StringUtil::writeToFile("floor.mtl", "newmtl tiles\nmap_Kd FrameC_Base_Light.png\n");
        return GraphicManager::GetInstance()->CreateWaveFrontObj("floor.obj");
    }

    WFObjDraw floor_;
    BlockShader shader_{"shaders/shader_fog_plight.vsh", "shaders/shader_fog.fsh"};
};

void putFrames(Page& page) {
    // Counts through the enumeration by number, so the values must follow each other from 0 and
    // CellYellow must stay the last. A new type behind it would not be drawn.
    for (int type = 0; type <= static_cast<int>(FrameType::CellYellow); ++type) {
        Scale9Sprite* frame = SpriteUtil::createScalableSprite(FrameType{type});
        // A failure leaves this helper only, and the test goes on with the next page.
        ASSERT_TRUE(frame) << type;
        // Low frames, such as bars, are made 40 high and the others 220. At half scale that is 120
        // by 20 or 120 by 110, which fits the cell of 128 by 124.
        frame->setContentSize({240, frame->getOriginalSize().height < 40 ? 40 : 220});
        page.put(frame, {128, 124})->setScale(0.5f);
    }
}

void putButtons(Page& page) {
    // One row for each type, showing the normal, the pressed and the disabled state side by side.
    for (const BUTTON_TYPE type : {BUTTON_TYPE::Base, BUTTON_TYPE::Frame, BUTTON_TYPE::RedFrame}) {
        const auto button = [&](const char* path) {
            return page.put(ButtonMenu::create(path, {165, 60}, {}, type), {212, 76})->getButton();
        };
        button("Button/Yes.png");
        button("Button/Cancel.png")->selected();
        button("Button/No.png")->setEnabled(false);
    }

    MenuItem* image = CCMenuItemImageWithTapSE::create(getLocaleImagePath("Button_Yes.png"), "");
    page.put(Menu::create(SelectToggle::createWithTarget({}, {image})), {212, 76});
    Button* plain = page.put(Button::create(), {212, 76});
    plain->setImageFile("stateless/Base/FrameB_Border.png");
    plain->setText(CCLocalizedString("WORD_PARTY"));
    // Two cells of 106 take the place of one of 212, so the badges share a column.
    page.put(BadgeSprite::create("stateless/Base/ButtonFrame2Active.png"), {106, 76})->setNumber(12);
    page.put(BadgeSprite::create("stateless/Base/ButtonFrame2Active.png"), {106, 76})->setEnabled(false);

    const MenuCallback nothing = [] {};
    // The last callback answers with a number that differs by query, 1 for 0 and 12 for 1, so
    // numbers of one and of two digits can turn up.
    page.put(PagingButtonLayer::create({nothing, nothing, nothing, nothing, [](int query) { return 1 + 11 * query; }}),
             {640, 70});
    page.put(ProgressBar::create(), {640, 56})->setData(2, 3);
    for (int rarity = 1; rarity <= 8; ++rarity) {
        auto* stars = page.put(RarityStarsLayer::create({0, 0, 0, 128}, {140, 22}), {160, 32});
        // A layer ignores its anchor by default and would put its lower left corner in the middle
        // of the cell. This centres it like the other nodes.
        stars->setIgnoreAnchorPointForPosition(false);
        stars->showStar(rarity);
    }
}

void putLabels(Page& page) {
    const std::string& words = CCLocalizedString("WORD_SORT_SELECT");
    page.put(StringLabelTTF::create(words, 24), {400, 50});
    page.put(NumberLabelTTF::create("1,234,567", 37), {240, 50});
    LabelFactory* outlined = page.put(LabelFactory::create(words, 37), {520, 60});
    // The stroke is a sibling of the label and has only the label to go by, so the label must be
    // placed before the stroke is made.
    page.addChild(NodeUtil::createStroke(outlined, 3, {160, 30, 50}));
    Sprite* star = page.put(Sprite::createWithSpriteFrameName("StarGold.png"), {120, 60});
    // Changed after placing, so the star's lower left corner moves to the middle of the cell. The
    // stroke has to follow an anchor that is not central.
    star->setAnchorPoint(anchor::BottomLeft);
    page.addChild(NodeUtil::createStroke(star, 3, color::White, 255));
    page.put(NumberLabelBMFont::createSmallLabel("60/100"), {212, 60});
    page.put(NumberLabelBMFont::createMediumLabel("2:05"), {212, 60});
    page.put(NumberLabelBMFont::createLargeLabel("98,760"), {212, 60});
}

void putEffects(Page& page) {
    constexpr Size kCell{160, 170};
    page.addChild(make<FoggyFloor>());
    page.put(CCFlashSprite::createWithSpriteFrameName("GrimoireCheck.png"), kCell);
    page.put(CCAddSprite::create(), kCell)
        ->setDisplayFrame(spriteFrameCache().spriteFrameByName("GrimoireFrameBase.png"));
    CCAnimationSprite* animation = page.put(CCAnimationSprite::create("GrimoireHlFrame%d.png", 1, 5, 4), kCell);
    animation->setLoop(CCAnimationSprite::kLoopForever);
    animation->start();
    Texture* glow = Texture::create("fire.png");
    // A streak repeats its picture along its length, with texture coordinates beyond 1, so the
    // texture must wrap.
    glow->setWrap(TextureWrap::Repeat);
    Node* streak = CCMotionStreak2::create(2, 4, 30, color::Orange, glow);
    // An empty node reserves the cell and tells where its middle is. The streak cannot do this
    // itself, as its position is that of its moving head and does not read back.
    const Point center = page.put(Node::create(), kCell)->getPosition();
    page.add(streak, center + Point(50, 0), 1);
    // Captures by value, because the tween runs long after this function has returned.
    streak->runAction(tween(1, [=](float turn) { streak->setPosition(center + Point(50, 0).rotated(turn * 5)); }));

    const CCEmitterFactory& factory = *CCEmitterFactory::GetInstance();
    for (ParticleSystem* system : {factory.CreateHiper(), factory.CreateDiaBurst(), factory.CreateLaser(),
                                   factory.CreateExplodingRing(), factory.CreatePoison(), factory.CreateParalyze()}) {
        page.put(system, {212, 200});
        // The picture is taken about one second after filling. A burst of limited length could be
        // over by then, so it starts again at 0.87 seconds and is caught young. Endless systems
        // need no restart.
        if (system->settings().duration > 0) system->runAction(sequence(delay(0.87f), CCParticleReset::create()));
    }
}

class Gallery : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// Shows a page with what `fill` adds to it, and takes its picture.
    void photograph(const std::string& name, const std::function<void(Page&)>& fill) {
        auto* page = make<Page>();
        director().replaceScene(Scene::createWith(page));
        // Lets the new scene take over before the page is filled, so that the nodes and their
        // actions start on a running page.
        game.step();
        fill(*page);
        game.wait(1);
        // Language, orientation and page all go into the name, as in gallery-ja-portrait-frames,
        // so that the runs do not overwrite each other's pictures.
        game.screenshot(format("gallery-%s-%s-%s", GetParam(), byOrientation("portrait", "landscape"), name));
    }

    void photographDialogs() {
        const std::string& message = CCLocalizedString("MESSAGE_TIMEOUT");
        const ButtonPicture button{getLocaleImagePath("Button/FAV.png"), DialogLayer::kButtonSize};
        const Size size = DialogLayer::kStandardSize;
        using enum SortOrders;
        // Holds makers instead of finished dialogs, so that each dialog is created only when its
        // own page is ready to take it. They capture locals by reference and must not outlive this
        // function.
        const std::function<Node*()> dialogs[] = {
            [&] { return DialogLayer::createOneButtonDialog(size, CCLocalizedString("MESSAGE_OVERDATE"), {}); },
            [&] { return DialogLayer::createYesNoDialog(size, message, {}); },
            [&] { return DialogLayer::createTwoButtonsDialog(size, message, {}, button); },
            [&] { return DialogLayer::createThreeButtonsDialog(size, message, {}, button, button, button); },
            [&] {
                return SortBaseDialog::create({Registration, Attribute, Attack, Heal, HP, Rarity, Cost, Level, Amount});
            },
            [&] { return SingleButtonDialogScene::create(message); },
            [&] { return YesNoDialogScene::create(message, {}); },
        };
        for (int number = 0; const auto& create : dialogs) {
            // The high order keeps the dialog above the page's own content. The names run from
            // dialog1 to dialog7, so a dialog inserted in the middle renumbers those after it.
            photograph(format("dialog%d", ++number), [&](Page& page) { page.addChild(create(), 9999); });
        }
    }

    // Starts the game in the language under test before the body runs, as texts and localized
    // picture paths depend on it.
    Game& game = launch({.language = GetParam(), .emptyScene = true});
};

TEST_P(Gallery, LacksNoPictureAndNoText) {
    // The pages look up sprite frames by name, so these sheets have to be loaded before the first
    // page is filled.
    for (const char* sheet :
         {"texPack/ArrowImageTexture.plist", "stateless/Grimoire/ThumbBig.plist", "stateless/Gacha/GachaFrame.plist"}) {
        spriteFrameCache().addSpriteFramesWithFile(sheet);
    }
    photograph("frames", putFrames);
    photograph("controls", [](Page& page) {
        putButtons(page);
        putLabels(page);
    });
    photograph("effects", putEffects);
    photographDialogs();
    // Only the dialogs are taken again after turning. The other pages are drawn in the first
    // orientation alone.
    game.rotate();
    photographDialogs();
}

// Uses the language code as the name of the run, so a failure ends in /ja or /ko instead of a
// number.
INSTANTIATE_TEST_SUITE_P(, Gallery, testing::Values("ja", "en", "ko", "zh"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
