/*
 * Runs a falling-block cutting game one frame at a time, driven by `update`. Each frame first
 * reads the finger from `trail_`, then counts down the displays, spawns and drops blocks, and
 * finally tests the stroke against them. While the finger is down the blocks stand still and can
 * be cut; while it is up they fall. Block states carry a cut across frames: `followBlade` records
 * where the blade entered, `cutBlocks` marks blocks finished, and `dropBlocks` removes them in a
 * later frame. Successes and failures meet in `pace_`, which sets the distance, speed and points
 * of what follows.
 */
#include "game/data/download/practice/DownloadSlashLayer.h"

#include "game/data/download/practice/SlashParticle.h"
#include "game/script/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using CutState = DownloadSlashLayer::Block::CutState;

/// What differs between the two orientations.
struct DownloadSlashLayer::Placement {
    Point backgroundAnchor;
    float backgroundScale;
    /// How far the heroine stands beyond the right edge.
    float heroineOverhang;
    float balloonX;
};

namespace {

// The score label sits at `kTrailDepth - 1`, so the trail passes over it, and the blade effects
// lie above both.
enum Depth { kTrailDepth = 100, kCutEffectDepth = 200, kCriticalEffectDepth = 300 };

constexpr char kFont[] = "font/fnt_DownloadGame.fnt";
constexpr Color3 kWhite{255, 255, 255}, kDimmed{128, 128, 128}, kMessageColor{255, 8, 245};
constexpr Color3 kBlockColors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// These durations are counted in calls of `update`, not in seconds: 30 frames last half a second
// at 60 frames a second.
constexpr int kTrailFrames = 20, kFaceFrames = 30, kBonusFrames = 30, kMessageFrames = 90;
constexpr float kBalloonY = 510;
/// Blocks begin and end their fall this far outside the window.
constexpr float kOffScreen = 150;
/// The finger must move further than this before a new piece of the stroke begins.
constexpr float kLeastStroke = 3;

// Limits for `slashSucceeded`: blocks come no closer together than 400 and fall no faster than 600
// points a second.
constexpr int kLeastSpawnDistance = 400, kTopFallSpeed = 600;
constexpr int kFallSpeedGain = 50, kPointsGain = 10;

/// True in the frame in which a running timer reaches 0.
bool runsOut(int& frames) {
    // A timer at 0 is stopped: it stays at 0 and does not report again until it is set anew.
    return frames > 0 && --frames == 0;
}

// The ends of a range may come in either order. Segments on one line but apart, such as x 0 to 1
// and x 5 to 6, pass the side tests and are told apart only here.
bool rangesOverlap(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

/// Whether `p` and `q` lie strictly on the same side of the line through `a` and `b`.
bool onOneSide(Point a, Point b, Point p, Point q) {
    // For a line from (0,0) to (10,0), the points (5,3) and (5,-3) give 30 and -30, a negative
    // product, so they are on different sides. A point on the line gives 0, which is why touching
    // counts as meeting.
    return (b - a).cross(p - a) * (b - a).cross(q - a) > 0;
}

}  // namespace

// ---- Blocks

void DownloadSlashLayer::Block::SetRotation(float degrees) {
    rotation = degrees;
    if (sprite) sprite->setRotation(degrees);
}

std::array<Point, 4> DownloadSlashLayer::Block::corners() const {
    // The angle is negated because `rotation` runs clockwise. `checkIntersect` turns by the
    // opposite sign to undo this, so the two must change together.
    const auto corner = [&](float x, float y) { return position + hitSize.at(x, y).rotated(-toRadians(rotation)); };
    return {corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f), corner(-0.5f, -0.5f)};
}

// Outlines the box used for hit tests, not the smaller picture.
void DownloadSlashLayer::Block::DrawBoundary(DrawNode* drawNode) const {
    drawNode->shapes().addPolygon(corners(), {kWhite, 255});
}

bool DownloadSlashLayer::checkIntersect(const Block& block, Point point) {
    // Turning the point back into the block's own frame lets an upright box around the origin do
    // the test, whatever the block's angle.
    const Point local = (point - block.position).rotated(toRadians(block.rotation));
    return Rect(-Block::hitSize.center(), Block::hitSize).contains(local);
}

bool DownloadSlashLayer::checkIntersect(Point a1, Point a2, Point b1, Point b2) {
    return rangesOverlap(a1.x, a2.x, b1.x, b2.x) && rangesOverlap(a1.y, a2.y, b1.y, b2.y) &&
           !onOneSide(a1, a2, b1, b2) && !onOneSide(b1, b2, a1, a2);
}

void DownloadSlashLayer::addBlock(Point position, float angle, Color3 color) {
    Sprite* sprite = add(Sprite::create("blocks/block1/block1_0.PNG"), position);
    // Without a picture no block is listed, so the code that moves blocks can use `sprite`
    // unchecked.
    if (!sprite) return;
    const Size picture = sprite->getContentSize();
    sprite->setScale(Block::drawnSize.width / picture.width, Block::drawnSize.height / picture.height);
    sprite->setColor(color);
    blocks_.push_back({.position = position, .sprite = sprite});
    // Comes after the sprite is stored, since `SetRotation` turns the picture only if the block
    // has one.
    blocks_.back().SetRotation(angle);
}

void DownloadSlashLayer::deleteAllBlocks() {
    // The pictures are children of the layer, so clearing the list alone would leave them on the
    // screen.
    for (const Block& block : blocks_) removeChild(block.sprite);
    blocks_.clear();
}

// ---- Setting up

Scene* DownloadSlashLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// The background, heroine and balloon must exist before any layout is applied, because `layOut`
// uses them unchecked.
bool DownloadSlashLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    background_ = add(Sprite::create("Scenario/Demo_Shared/Assets/BG/BG_UrbanStreet.jpg"), winCenter());
    addHeroine();
    addTrail();
    addScoreLabel();
    cutEffect_ = addBladeEffect("view/BattleEffect/Blade/StraightSlash.ccbi", kCutEffectDepth);
    addBladeEffect("view/BattleEffect/Blade/SlashCritical.ccbi", kCriticalEffectDepth);
    initPosition();
    scheduleUpdate();
    return true;
}

void DownloadSlashLayer::addHeroine() {
    heroineNode_ = add(Node::create(), {});
    // The order must match `Face`, whose values `showFace` uses as indices into `faces_`.
    constexpr const char* kExpressions[] = {"N", "S", "E"};
    for (size_t face = 0; face < faces_.size(); ++face) {
        const std::string file = format("Scenario/Demo_Shared/Assets/Heroine/Heroine_%s_N.png", kExpressions[face]);
        faces_[face] = heroineNode_->add(Sprite::create(file), {});
        faces_[face]->setAnchorPoint(anchor::BottomRight);
    }
    showFace(Face::Normal);

    balloon_ = heroineNode_->add(Sprite::create("stateless/Downloading/Balloon.png"), {});
    balloon_->setAnchorPoint(anchor::BottomRight);
    const Size size = balloon_->getContentSize();
    balloonLabel_ =
        balloon_->add(LabelBMFont::create("", kFont, size.width, TextAlign::Center), size.center() + Point(-5, 17));
    balloonLabel_->setScale(0.6f);
    setNextMsg();
}

void DownloadSlashLayer::addTrail() {
    trail_ = add(SlashParticle::create(), {}, kTrailDepth);
    trail_->setVisible(false);
    trail_->addParticle("battle/particle/BladeAura_Red1.plist");
    trail_->addParticle("battle/particle/BladeAura_Red2.plist");
}

void DownloadSlashLayer::addScoreLabel() {
    constexpr float kLineWidth = 1000;
    scoreLabel_ = addPinned(LabelBMFont::create(format("SCORE:%6d", score_), kFont, kLineWidth), kTrailDepth - 1,
                            fromTopLeft(20, -20));
    scoreLabel_->setAnchorPoint(anchor::TopLeft);
}

// May return null when the effect cannot be created; `playCutEffect` then shows nothing and the
// game goes on.
Node* DownloadSlashLayer::addBladeEffect(const std::string& file, int depth) {
    Node* effect = add(SPlayer::CCBManager::sharedManager()->createNode(file), {}, depth);
    if (effect) effect->setVisible(false);
    return effect;
}

void DownloadSlashLayer::setPortraitLayout() {
    layOut({.backgroundAnchor = {0.39f, 0.5f}, .backgroundScale = 1, .heroineOverhang = 50, .balloonX = -50});
}

void DownloadSlashLayer::setLandscapeLayout() {
    layOut({.backgroundAnchor = {0.495f, 0.505f}, .backgroundScale = 1.25f, .heroineOverhang = 0, .balloonX = -20});
}

void DownloadSlashLayer::layOut(const Placement& placement) {
    // Block positions belong to the old window size. Pace and score survive, as this is no
    // failure.
    deleteAllBlocks();
    background_->setPosition(winCenter());
    background_->setAnchorPoint(placement.backgroundAnchor);
    background_->setScale(placement.backgroundScale);
    heroineNode_->setPosition(winSize().width + placement.heroineOverhang, 0);

    // The bobbing is relative to where the balloon stands. Without stopping it first, a second
    // layout would add another movement on top of the old one.
    balloon_->stopAllActions();
    balloon_->setPosition(placement.balloonX, kBalloonY);
    balloon_->runAction(
        repeatForever(sequence(easeSineIn(moveBy(0.5f, {0, -10})), easeSineOut(moveBy(0.5f, {0, 10})))));
}

// ---- A frame

void DownloadSlashLayer::update(float seconds) {
    // Must run before `cutBlocks`, which needs `strokeStart_` to be set for a finger that has just
    // come down.
    followFinger();
    countDownDisplays();
    background_->setColor(trail_->isTouching() ? kDimmed : kWhite);
    spawnBlock();
    dropBlocks(seconds);
    if (trail_->isTouching()) cutBlocks();
    // Set last, so that `followBlade` still sees the state of the previous frame.
    wasTouching_ = trail_->isTouching();
}

void DownloadSlashLayer::followFinger() {
    if (trail_->isTouching()) {
        trail_->setVisible(true);
        // The timer is below its full value only if the finger was up in the frame before, so this
        // marks the start of a new stroke. A finger that stays down keeps the start that
        // `cutBlocks` maintains.
        if (trailTimer_ < kTrailFrames) strokeStart_ = trail_->getCurrentPos();
        trailTimer_ = kTrailFrames;
    } else if (runsOut(trailTimer_)) {
        trail_->setVisible(false);
    }
}

void DownloadSlashLayer::countDownDisplays() {
    if (runsOut(faceTimer_)) showFace(Face::Normal);
    if (runsOut(messageTimer_)) setNextMsg();
    if (runsOut(bonusTimer_)) scoreLabel_->setString(format("SCORE:%6d", score_));
}

void DownloadSlashLayer::spawnBlock() {
    const Size window = winSize();
    const float top = window.height + kOffScreen;
    // The last block in the list is the newest. If it has been cut, the one before it is measured,
    // which has fallen further, so the next block comes sooner. An empty list gets a block at
    // once.
    if (!blocks_.empty() && top - blocks_.back().position.y <= pace_.spawnDistance) return;

    // The right side is the heroine's.
    const int spread = std::max(static_cast<int>(window.width * 0.65f - 400), 1);
    // Centres stay left of the width minus 400: a width of 1000 gives a spread of 250, starting at
    // 350. In narrow windows the spread is held at 1.
    const float x = window.width * 0.35f + randomBelow(spread);
    const float angle = randomBelow(360);
    addBlock({x, top}, angle, kBlockColors[randomBelow(std::size(kBlockColors))]);
}

void DownloadSlashLayer::dropBlocks(float seconds) {
    // Time stands still under the finger.
    const bool falling = !trail_->isTouching();
    for (Block& block : blocks_) {
        if (!falling) break;
        block.position.y -= pace_.fallSpeed * seconds;
        block.sprite->setPosition(block.position);
        if (block.position.y >= -kOffScreen) continue;
        // A block that leaves at the bottom uncut costs the pace, just as a bad cut does.
        block.cutState = CutState::Finished;
        slashFaild();
    }
    blocks_.remove_if([&](const Block& block) {
        // Once the finger is up, blocks that were entered but not cut through go too, since their
        // stroke is over. Under the finger they must stay, so that the stroke can still come out
        // at the other end.
        const bool gone = falling ? block.cutState != CutState::Untouched : block.cutState == CutState::Finished;
        if (gone) removeChild(block.sprite);
        return gone;
    });
}

void DownloadSlashLayer::cutBlocks() {
    const Point finger = trail_->getCurrentPos();
    bool anyCut = false;
    for (Block& block : blocks_) {
        const Outcome outcome = followBlade(block, strokeStart_, finger);
        if (outcome == Outcome::Nothing) continue;
        block.cutState = CutState::Finished;
        if (outcome == Outcome::Failed) {
            slashFaild();
        } else {
            // A block turned by 30 degrees gets its effect at 120 for a downward cut and at -60
            // for an upward one.
            playCutEffect(block.position, block.rotation + (outcome == Outcome::CutDownwards ? 90 : -90));
            anyCut = true;
        }
    }
    // Runs once a frame, however many blocks were cut. Coming after the loop, it builds on a pace
    // that a failure in the same frame has already reset.
    if (anyCut) slashSucceeded();
    // Shorter moves leave the start in place and add up until the piece is long enough. The next
    // piece begins where this one ended, so the stroke has no gaps.
    if (finger.distance(strokeStart_) > kLeastStroke) strokeStart_ = finger;
}

DownloadSlashLayer::Outcome DownloadSlashLayer::followBlade(Block& block, Point from, Point to) const {
    // A stroke must begin outside the block; a finger put down on it fails.
    if (!wasTouching_ && checkIntersect(block, to)) return Outcome::Failed;
    const auto [topLeft, topRight, bottomRight, bottomLeft] = block.corners();
    const auto meets = [&](Point a, Point b) { return checkIntersect(from, to, a, b); };
    // Crossing a long side fails in any state, and so does touching a corner, which belongs to a
    // side as well.
    if (meets(topLeft, bottomLeft) || meets(topRight, bottomRight)) return Outcome::Failed;

    const bool top = meets(topLeft, topRight), bottom = meets(bottomLeft, bottomRight);
    // Keeps the edge that was just crossed from counting as the way out in the same frame. A fast
    // piece that meets both ends still completes the cut at once.
    const bool entering = block.cutState == CutState::Untouched && (top || bottom);
    if (entering) block.cutState = top ? CutState::EnteredAtTop : CutState::EnteredAtBottom;

    // Going out the way one came in is a failure.
    if (block.cutState == CutState::EnteredAtTop) {
        if (top && !entering) return Outcome::Failed;
        if (bottom) return Outcome::CutDownwards;
    } else if (block.cutState == CutState::EnteredAtBottom) {
        if (top) return Outcome::CutUpwards;
        if (bottom && !entering) return Outcome::Failed;
    }
    return Outcome::Nothing;
}

// ---- Reactions

void DownloadSlashLayer::playCutEffect(Point position, float angle) {
    // One node serves all cuts, so with several in a frame the last one places it.
    if (!cutEffect_) return;
    cutEffect_->setPosition(position);
    cutEffect_->setVisible(true);
    cutEffect_->stopAllActions();
    cutEffect_->setRotation(angle);
    LayoutAnimator::of(cutEffect_)->runAnimationsForSequenceNamed(SPlayer::CCBHandlerNode::kDefaultTimeline);
}

void DownloadSlashLayer::slashSucceeded() {
    // In whole numbers the distance goes 1000, 900, 810, 729 and so on, reaching 400 at the ninth
    // good cut in a row; the speed reaches 600 at the seventh.
    pace_.spawnDistance = std::max(pace_.spawnDistance * 9 / 10, kLeastSpawnDistance);
    pace_.fallSpeed = std::min(pace_.fallSpeed + kFallSpeedGain, kTopFallSpeed);
    showFace(Face::Pleased);
    addScore();
}

void DownloadSlashLayer::slashFaild() {
    // Restores the defaults of `Pace`; the score is kept.
    pace_ = {};
    showFace(Face::Dismayed);
}

void DownloadSlashLayer::addScore() {
    score_ += pace_.points;
    // The total already includes the bonus shown beside it. Points rise only afterwards, so three
    // good cuts in a row score 10, 20 and 30.
    scoreLabel_->setString(format("SCORE:%6d +%d", score_, pace_.points));
    bonusTimer_ = kBonusFrames;
    pace_.points += kPointsGain;
}

void DownloadSlashLayer::setNextMsg() {
    balloonLabel_->setString(CCLocalizedString("MESSAGE_DOWNLOAD_PRACTICE"));
    balloonLabel_->setColor(kMessageColor);
    // Sets its own timer again, so the first call from `addHeroine` keeps the message being looked
    // up every 90 frames.
    messageTimer_ = kMessageFrames;
}

void DownloadSlashLayer::showFace(Face face) {
    for (size_t each = 0; each < faces_.size(); ++each) faces_[each]->setVisible(each == static_cast<size_t>(face));
    // The normal face needs no timer; the others give way to it after `kFaceFrames`, counted anew
    // at each reaction.
    faceTimer_ = face == Face::Normal ? 0 : kFaceFrames;
}
