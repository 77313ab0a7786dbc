/*
 * Tries out three widgets, each in a layer of its own. The scrolling grid creates all its places
 * at once, but update() gives a thumbnail only to those in view and takes it from the rest. The
 * skill dialog picks its message and buttons from the state of the grimoire, hangs the skill's
 * details on a paper sprite, and keeps that paper out of sight until startAnimating() brings it
 * in.
 */
#include "game/devtools/widgets/WidgetTestScenes.h"

#include "game/app/Notifications.h"
#include "game/battle/flow/model/BattleGrimoireModel.h"
#include "game/collection/grids/PagingView.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/records/BookComModel.h"
#include "game/data/files/ImageStore.h"
#include "game/data/player/UserModel.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kPlaceZ = 100;
constexpr Size kContentSize{100, 29100};
constexpr float kViewHeight = 200;
constexpr Size kPlaceSize{50, 50};

constexpr char kBoard[] = "stateless/Base/BlackWindow.png";
constexpr char kPaper[] = "stateless/Grimoire/SkillPaper.png";
constexpr char kStatusFrame[] = "stateless/Grimoire/StatusFrame.png";
constexpr char kDarkPaper[] = "stateless/Battle/SkillPaper_Dark.png";
constexpr Color4 kDim{0, 0, 0, 80};
constexpr char kFont[] = "Thonburi";
constexpr float kCostSize = 27;
constexpr float kPaperTextSize = 24;
constexpr Color3 kPaperInk{50, 50, 50};
constexpr Color3 kShort{255, 0, 0};
constexpr Color3 kEnough{0, 255, 0};
constexpr int kDarkZ = 1000;
constexpr float kAnimationTime = 0.2f;
// Far outside the window, where the skill paper waits for its animation.
constexpr Point kParked{-1000, -1000};

// Each axis is scaled on its own, so the proportions may change: a 300 by 450 picture fitted to
// 600 by 450 gets scales 2 and 1. A picture without width or height is left alone, as it would
// mean dividing by zero.
void fitTo(Node* sprite, Size size) {
    const Size natural = sprite->getContentSize();
    if (natural.width > 0 && natural.height > 0) {
        sprite->setScaleX(size.width / natural.width);
        sprite->setScaleY(size.height / natural.height);
    }
}

}  // namespace

// The paging view

bool PagingViewTest::init() {
    if (!Layer::init()) return false;
    view_ = PagingView::create(kViews);
    view_->setViewSize(winSize());
    addChild(view_);
    return true;
}

// The virtualizing scroll view

VirtualizingScrollView::VirtualizingSprite::VirtualizingSprite(BookComModel* model) : model_(model) {
    // The size is set without a thumbnail, because update() tests the bounding box of places that
    // are still empty.
    setContentSize(kPlaceSize);
    setAnchorPoint(anchor::Center);
}

// update() calls this on every frame for a place in view, so the flag keeps it from stacking up
// thumbnails.
void VirtualizingScrollView::VirtualizingSprite::connect() {
    if (connected_) return;
    ThumbImageLayer* thumbnail = ThumbImageLayer::create(kThumbnailSide, kThumbnailSide);
    thumbnail->setForegroundImage(ImageStore::getThumbGirlImage(model_->getTargetId()));
    thumbnail->setBorderImage(model_->getColorAttr());
    thumbnail->setRarity(model_->getRare());
    // Level 0 leaves the footer unset, and a level at or above the maximum reads "Lv.MAX".
    if (model_->getLevel() > 0) {
        if (model_->getLevel() >= model_->getMaxLevel()) {
            thumbnail->setFooterLabelText("Lv.MAX", ThumbImageLayer::getMaxLevelColor());
        } else {
            thumbnail->setFooterLabelText(format("Lv.%d", model_->getLevel()));
        }
    }
    add(thumbnail, Point(kPlaceSize.width / 2, kPlaceSize.height / 2));
    connected_ = true;
}

// Drops the thumbnail but keeps the place itself, so its position and model are ready for the next
// connect().
void VirtualizingScrollView::VirtualizingSprite::purge() {
    if (!connected_) return;
    removeAllChildren();
    connected_ = false;
}

bool VirtualizingScrollView::init() {
    if (!ScrollView::init()) return false;
    window_ = winSize();
    center_ = winCenter();
    // A provisional size; showThumbnail() replaces it with one worked out from the number of rows.
    setContentSize(kContentSize);
    setViewSize({window_.width, kViewHeight});
    setDirection(ScrollDirection::Vertical);
    for (int id = 1; id <= kEntries; ++id) {
        BookComModel* model = models_.emplace_back(BookComModel::create());
        model->setTargetId(id);
        model->setColorAttr(kColorGreen);
        model->setRare(8);
        model->setLevel(10);
        model->setMaxLevel(10);
    }
    // The models must exist before this, since it makes one place for each of them.
    showThumbnail();
    scheduleUpdate();
    return true;
}

void VirtualizingScrollView::showThumbnail() {
    // Rounds up, so a last row that is not full still counts: (582 + 4) / 5 gives 117 rows.
    const int rows = (static_cast<int>(models_.size()) + kColumns - 1) / kColumns;
    // Y grows upwards, so the first row stands highest: 222 + 116 * 116 = 13678.
    const float topY = kBottomRowY + kRowStep * static_cast<float>(rows - 1);
    for (size_t i = 0; i < models_.size(); ++i) {
        const size_t row = i / kColumns, column = i % kColumns;
        VirtualizingSprite* place = VirtualizingSprite::create(models_[i]);
        // Entry 7 falls in row 1, column 2, and so stands at x 276, y 13562.
        place->setPosition({kColumnX[column], topY - kRowStep * static_cast<float>(row)});
        addChild(place, kPlaceZ);
        // A plain pointer is enough while the place remains a child of this view.
        places_.push_back(place);
    }
    contentHeight_ = topY + kThumbnailSide;
    setContentSize({window_.width, contentHeight_});
    // The offset that shows the top is negative: 200 - 13784 = -13584.
    setContentOffset({0, getViewSize().height - contentHeight_});
}

void VirtualizingScrollView::update(float /*delta*/) {
    const Point offset = getContentOffset();
    const Size view = getViewSize();
    // Turns the offset into the visible part of the content. At offset -13584 with a view 200
    // high, that is y 13584 to 13784. The top row's places cover 13653 to 13703 and are connected;
    // the second row's reach up to 13587, so they just count as well.
    const Rect visible{{offset.x, -offset.y}, view};
    for (VirtualizingSprite* place : places_) {
        if (place->getBoundingBox().intersects(visible)) {
            place->connect();
        } else {
            place->purge();
        }
    }
}

bool VirtualizingScrollViewTest::init() {
    if (!Layer::init()) return false;
    view_ = VirtualizingScrollView::create();
    // view_ has to be set by now, as fitWindow() uses it unchecked, here and at each orientation
    // notice.
    fitWindow();
    addChild(view_);
    notifications().addObserver(notice::kOrientationChanged, bind(this, &VirtualizingScrollViewTest::fitWindow));
    return true;
}

void VirtualizingScrollViewTest::fitWindow() {
    // The size comes first because the offset is computed from it: a window 960 high gives 960 -
    // 13784 = -12824.
    view_->setViewSize(winSize());
    // The view's own offset shows the top only of a view 200 high.
    view_->setContentOffset({0, view_->getViewSize().height - view_->getContentHeight()});
}

// The skill dialog

SkillDialogLayer::SkillDialogLayer(BattleGrimoireModel* grimoire, MenuCallback tapped)
    : grimoire_(grimoire), tapped_(std::move(tapped)) {}

// Gives back the count taken in init(), so init() has to run exactly once for each dialog built.
SkillDialogLayer::~SkillDialogLayer() {
    --openCount;
}

bool SkillDialogLayer::init() {
    initEmpty(kBoardSize, kDim);
    ++openCount;
    board = contentLayer->add(Sprite::create(kBoard), winCenter(), kBoardZ);
    if (board) fitTo(board, kBoardSize);

    const Point message = messagePosition();
    // The order matters: without a skill the cost means nothing, so that case is settled first.
    // Points equal to the cost are enough and lead to the yes/no question.
    if (grimoire_->skillId <= 0) {
        setLabel(CCLocalizedString("MESSAGE_BATTLE_NO_SKILL"), message);
        setOneButton(tapped_);
    } else if (grimoire_->skillPoint < grimoire_->skillCost) {
        setLabel(CCLocalizedString("MESSAGE_BATTLE_MISS_SKILL_COST"), message);
        setCostAndPoint(grimoire_->skillCost, grimoire_->skillPoint);
        setOneButton(tapped_);
    } else {
        setLabel(CCLocalizedString("MESSAGE_BATTLE_QA_USE_SKILL"), message);
        setCostAndPoint(grimoire_->skillCost, grimoire_->skillPoint);
        setYesNoButtons(tapped_);
        buttonKind_ = kYesNo;
    }
    setSkillFrame();
    layOut();
    return true;
}

void SkillDialogLayer::setCostAndPoint(int cost, int points) {
    // Each box is half the board, 300 wide. The cost is aligned right and the points left, so that
    // the two texts meet around the centre.
    const Size box{kBoardSize.width / 2, 30};
    cost_ = LabelTTF::create(localizedFormat("MESSAGE_BATTLE_REQ_SKILL_COST", cost), kFont, kCostSize, box,
                             TextAlign::Right, VerticalAlign::Center);
    points_ = LabelTTF::create(localizedFormat("MESSAGE_BATTLE_HAS_SKILL_COST", points), kFont, kCostSize, box,
                               TextAlign::Left, VerticalAlign::Center);
    // The same comparison as in init(), so the colour agrees with the message: 10 points for a
    // cost of 20 are red, 20 are green.
    points_->setColor(points < cost ? kShort : kEnough);
    for (LabelTTF* label : {cost_, points_}) {
        label->setAnchorPoint({0, 0.5f});
        contentLayer->addChild(label);
    }
}

// The details are children of the paper, so they are placed in its coordinates and travel with it.
void SkillDialogLayer::setSkillFrame() {
    paper_ = contentLayer->add(Sprite::create(kPaper), kParked);
    // Without the paper none of its parts are made; layOut() and startAnimating() check paper_ for
    // the same reason.
    if (!paper_) return;
    const Size paper = paper_->getContentSize();
    thumbnail_ = ThumbImageLayer::create(ThumbImageLayer::kSide, ThumbImageLayer::kSide);
    thumbnail_->setForegroundImage(ImageStore::getThumbGirlImage(grimoire_->targetId));
    thumbnail_->setBorderImage(grimoire_->colorAttr);
    thumbnail_->setFooterLabelHidden(true);
    paper_->addChild(thumbnail_);
    skillName_ = LabelTTF::create(grimoire_->skillName, kFont, kPaperTextSize, {paper.width, 30}, TextAlign::Left,
                                  VerticalAlign::Center);
    skillName_->setColor(kPaperInk);
    paper_->addChild(skillName_);
    statusFrame_ = Sprite::create(kStatusFrame);
    if (statusFrame_) paper_->addChild(statusFrame_);
    comment_ = LabelTTF::create(grimoire_->skillComment, kFont, kPaperTextSize, {paper.width - 170, 60},
                                TextAlign::Left, VerticalAlign::Top);
    comment_->setColor(kPaperInk);
    paper_->addChild(comment_);
    // A sleeping or sealed turn count above zero lays a dark sheet over the middle of the paper,
    // at a z above the other parts.
    if (grimoire_->turnSleep > 0 || grimoire_->turnSkillSealed > 0) {
        paper_->add(Sprite::create(kDarkPaper), Point(paper.width / 2, paper.height / 2), kDarkZ);
    }
}

Point SkillDialogLayer::messagePosition() {
    return winCenter() + Point(0, 125);
}

void SkillDialogLayer::layOut() {
    placeStandardParts();
    // The message stands above the cost line, higher than a plain dialog's.
    if (messageLabel) messageLabel->setPosition(messagePosition());
    const Size window = winSize();
    if (window.width >= window.height) return;
    const Point center = winCenter();
    // The anchor is at the left edge, so the label's width is taken off. With the centre at 320
    // the cost runs from 0 to 300 and the points start at 340.
    if (cost_) cost_->setPosition({center.x - 20 - cost_->getContentSize().width, center.y + 85});
    if (points_) points_->setPosition({center.x + 20, center.y + 85});
    if (!paper_) return;
    paper_->setPosition(kParked);
    thumbnail_->setPosition({20, 15});
    skillName_->setPosition({410, 107});
    if (statusFrame_) statusFrame_->setPosition({325, 55});
    comment_->setPosition({335, 55});
}

// Call this after init(), whose layout would otherwise move the paper back out of sight.
void SkillDialogLayer::startAnimating(Point from) {
    if (!paper_) return;
    paper_->setOpacity(0);
    paper_->setPosition(from);
    // The move and the fade run side by side, so the paper is fully visible just as it arrives.
    paper_->runAction(spawn(moveTo(kAnimationTime, winCenter()), fadeIn(kAnimationTime)));
}

bool SkillDialogLayerTest::init() {
    if (!Layer::init()) return false;
    BattleGrimoireModel* grimoire = BattleGrimoireModel::create();
    grimoire->skillName = "スキル名";
    grimoire->skillComment = "スキルコメント";
    grimoire->colorAttr = kColorYellow;
    grimoire->targetId = 233;
    grimoire->skillId = 1;
    grimoire->skillCost = 20;
    grimoire->skillPoint = 10;
    // The dialog's button removes this whole test layer, and the dialog goes with it.
    SkillDialogLayer* dialog =
        SkillDialogLayer::create(grimoire, bind(this, [this](MenuItem*) { removeFromParent(); }));
    addChild(dialog);
    dialog->startAnimating({100, 100});
    return true;
}
