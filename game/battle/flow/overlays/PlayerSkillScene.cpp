/*
 * Shows a board over the frozen battle that describes a party member's skill and carries the
 * player's answer back to that member. Whether the skill can be used is worked out while the board
 * is built, and it settles both the message and the buttons. The layer does not leave the scene by
 * itself: an answer raises a flag, and the scene, which polls the layer once a frame, pops itself
 * when it sees the flag.
 */
#include "game/battle/flow/overlays/PlayerSkillScene.h"

#include "game/battle/units/party/PlayerObject.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr Color4 kCoverColor{0, 0, 0, 120};
constexpr Size kBoardSize{570, 426};
constexpr Point kMessagePlace{0, 128};
constexpr Size kMessageBox{520, 116};

// On the paper.
constexpr Point kIconPlace{-199, 3};
constexpr Point kTextFramePlace{55, -10};
constexpr Point kNamePlace{-140, 42};
constexpr Point kTextPlace{-130, 20};
constexpr float kTextWidth = 376;

constexpr float kButtonY = -130;
constexpr Size kAnswerSize{200, 62};
constexpr Size kOkSize{160, 60};
constexpr int kCloseTag = 0;
constexpr int kUseTag = 1;

bool hasSkill(const PlayerObject& member) {
    return member.data.skill.skillId != 0;
}

bool canUseSkill(const PlayerObject& member) {
    return hasSkill(member) && member.isSkillCharged() && !member.IsBindStatus();
}

// The order of the tests matters. A member who is charged but bound gets the bare refusal, since
// waiting for turns is not what holds the skill back. With a cost of 10 and 7 points, the second
// line is formatted with 3 and 7.
std::string messageFor(const PlayerObject& member) {
    if (!hasSkill(member)) return CCLocalizedString("MESSAGE_BATTLE_NO_SKILL");
    if (canUseSkill(member)) return CCLocalizedString("MESSAGE_BATTLE_QA_USE_SKILL");

    const SkillData& skill = member.data.skill;
    const std::string refusal = CCLocalizedString("MASSAGE_BATTLE_UNUSABL_SKILL");
    if (member.isSkillCharged()) return refusal;
    return refusal + "\n" + localizedFormat("MESSAGE_BATTLE_REST_TURN", skill.cost - skill.point, skill.point);
}

LabelTTF* inkLabel(const std::string& text, float size, Point anchor, float width = 0) {
    LabelTTF* label = LabelTTF::create(text, kFont, size, {width, 0}, TextAlign::Left);
    label->setAnchorPoint(anchor);
    label->setColor(color::Black);
    return label;
}

}  // namespace

bool PlayerSkillLayer::init(PlayerObject* member, bool tutorial) {
    member_ = member;
    tutorial_ = tutorial;
    cover_ = add(LayerColor::create(kCoverColor), {});
    addChild(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize));
    add(LabelTTF::create(messageFor(*member), kFont, 30, kMessageBox, TextAlign::Center, VerticalAlign::Center),
        kMessagePlace);
    addDescription();

    // addButton puts its items into this menu, so the menu has to exist before the buttons are
    // made.
    menu_ = add(Menu::create(), {});
    if (canUseSkill(*member)) {
        addQuestionButtons();
    } else {
        addButton("stateless/Button/OK.png", kOkSize, 0, kCloseTag);
    }
    setKeypadEnabled(true);
    // Places the layer and its cover at once instead of in the first frame. It needs cover_, so it
    // comes after the cover is made.
    Update();
    return true;
}

void PlayerSkillLayer::addDescription() {
    const UnitData& member = member_->data;
    // The frame for the colour is looked up by name further down, so its sheet must be in the
    // cache first. A colorAttr of 2 picks GrimoireFrame2.png.
    spriteFrameCache().addSpriteFramesWithFile("GrimoireFrames.plist");

    Node* paper = add(Node::create(), {});
    paper->addChild(Sprite::create("SkillPaper.png"));
    paper->add(Sprite::create("GrimoireFrameBase.png"), kIconPlace, 10);
    paper->add(Sprite::createWithSpriteFrame(member.sprite->getDisplayFrame()), kIconPlace, 20);
    paper->add(Sprite::createWithSpriteFrameName(format("GrimoireFrame%d.png", member.colorAttr)), kIconPlace, 30);
    paper->add(Sprite::create("StatusFrame.png"), kTextFramePlace, 0);
    paper->add(inkLabel(member.skill.name, 27, anchor::Left), kNamePlace, 10);
    paper->add(inkLabel(member.skill.comment, 18, anchor::TopLeft, kTextWidth), kTextPlace, 20);
}

void PlayerSkillLayer::addQuestionButtons() {
    // A quarter of 570 puts the centres at 142.5 on either side of the middle, which leaves 85
    // between two buttons of 200.
    MenuItem* yes = addButton(getLocaleImagePath("Button/Yes.png"), kAnswerSize, kBoardSize.width / 4, kUseTag);
    MenuItem* no = addButton(getLocaleImagePath("Button/No.png"), kAnswerSize, -kBoardSize.width / 4, kCloseTag);
    if (!tutorial_) return;
    // The back key is ignored in the tutorial as well, so disabling No closes the other way past
    // the skill.
    no->setEnabled(false);
    yes->add(FingerPointerSprite::create(), {60, 20});
}

MenuItem* PlayerSkillLayer::addButton(const std::string& words, Size size, float x, int tag) {
    MenuItem* button = CCMenuItemSpriteWithTapSE::create(words, size, bind(this, &PlayerSkillLayer::TapOkButton));
    return menu_->add(button, {x, kButtonY}, 0, tag);
}

bool PlayerSkillLayer::Update() {
    setPosition(winCenter());
    setContentSize(winSize());
    cover_->setContentSize(winSize());
    // The cover is a child of this layer, whose origin lies in the window's middle, so it is moved
    // back by the same amount. In a window of 640 by 960 the layer sits at (320, 480) and the
    // cover at (-320, -480).
    cover_->setPosition(Point() - winCenter());
    return !closed_;
}

void PlayerSkillLayer::TapOkButton(Node* sender) {
    // No and OK share the closing tag, so Yes alone gets past this test.
    if (sender->getTag() != kCloseTag) member_->requestSkill();
    close();
}

void PlayerSkillLayer::keyBackClicked() {
    if (!tutorial_) close();
}

void PlayerSkillLayer::close() {
    // The scene stays up until its next update, and a second tap in that time must not answer
    // again.
    menu_->setEnabled(false);
    closed_ = true;
}

Scene* PlayerSkillScene::scene(PlayerObject* member, bool tutorial) {
    return Scene::createWith(make<PlayerSkillScene>(member, tutorial));
}

bool PlayerSkillScene::init(PlayerObject* member, bool tutorial) {
    // Creates dimmer_, so it has to run first. The dimmer is then hidden because the board brings
    // a cover of its own.
    BaseInit();
    dimmer_->setVisible(false);
    board_ = PlayerSkillLayer::create(member, tutorial);
    addChild(board_);
    scheduleUpdate();
    return true;
}

void PlayerSkillScene::update(float) {
    if (board_->Update()) return;
    // Stops the polling before the pop, so that the scene is popped once.
    unscheduleUpdate();
    director().popScene();
}
