/*
 * Carries prototype blocks from their creation to their removal. A Create function builds the
 * sprite, icon, body and check points and then gives the block to the board. From then on the
 * contact callbacks only count touches, and the state methods act on those counts: Wait asks
 * CheckBreak, BreakWait holds the cut block until the replay, Break puts out pieces and lasers,
 * and DeadWait lets the lasers finish. The pieces are blocks of their own that follow their bodies
 * until they pass the dead line. The mesh drawing at the end stands apart from all this.
 */
#include "game/devtools/blocks/TestBlocks.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numbers>

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/effects/BlockMessage.h"
#include "game/battle/board/effects/BreakBlock.h"
#include "game/battle/board/effects/FlareTargets.h"
#include "game/battle/board/physics/Metres.h"
#include "game/battle/board/physics/PhysicsFactory.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/effects/CCEmitterFactory.h"
#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/WaveFrontObj.h"

using namespace engine;
using Kind = BlockData::Kind;

namespace {

constexpr char kFolder[] = "TestBlock/";
constexpr int kSpriteZ = 1;
constexpr int kIconZ = 2;
constexpr float kIconScale = 2;
constexpr int kEffectZ = 10;
constexpr int kBreakEffectZ = 10000;
constexpr int kQuarters = 4;
constexpr float kPieceSpeed = 0.1f;
constexpr float kPieceSpinStep = 0.01f;
constexpr float kFailGravity = 500;
constexpr float kDeadLineX = 800, kDeadLineY = 1000;
constexpr int kFirstBreakSound = 5;

/// The checkpoints of `TestBlock2`'s shapes: offset from the middle, and size.
struct CheckPointBox {
    Point offset;
    Size size;
};
// Indexed by shape - 1, like kBlock2Pieces; a new shape needs a row in both tables and a wider
// range check in TestBlock2::Create.
constexpr CheckPointBox kBlock2CheckPoints[5][2] = {
    {{{50, 0}, {35, 70}}, {{-50, 0}, {35, 70}}},     {{{-35, 75}, {72, 68}}, {{45, -70}, {68, 72}}},
    {{{-70, 80}, {74, 64}}, {{65, -80}, {74, 64}}},  {{{80, 0}, {45, 70}}, {{-80, 0}, {45, 70}}},
    {{{-70, -70}, {70, 75}}, {{-70, 70}, {70, 75}}},
};
constexpr int kBlock2Pieces[5] = {2, 4, 6, 2, 6};

bool inPuzzle() {
    return battle().is(BattleState::Puzzle);
}

bool inEffect() {
    return battle().is(BattleState::PuzzleEffect);
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Counts by walking Box2D's linked list; a null body gives 0.
int fixtureCount(const b2Body* body) {
    int count = 0;
    for (const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
        ++count;
    }
    return count;
}

/// Sends a piece off with the spin and the speed of a break.
void fling(BlockBase* piece, int n) {
    // Even n draws from the half turn starting at 0 degrees and odd n from the one starting at
    // 180, so neighbouring pieces part. For n = 1 and a draw of 30 the angle is 210 degrees and
    // the velocity about (-0.087, -0.05).
    const float angle = radians(static_cast<float>(randomBelow(180) + 180 * n));
    piece->SetLinearVelocity({kPieceSpeed * std::cos(angle), kPieceSpeed * std::sin(angle)});
    piece->SetAngularVelocity(static_cast<float>(randomBelow(10)) * kPieceSpinStep);
    piece->SetGravityScale(1);
    // All pieces start on the same spot, where they would push each other about if they could
    // collide.
    disableCollisions(piece->GetBlockDataPtr()->body);
}

}  // namespace

// What the prototypes share

TestBlockBase::TestBlockBase(Layer* layer, int color) : layer_(layer) {
    data_.kind = Kind::Block;
    data_.command.color = color;
}

TestBlockBase::~TestBlockBase() = default;

// Needs the colour that the constructor stored. It leaves the block off the board, so that the
// check points can be added before putOnBoard.
void TestBlockBase::build(const std::string& picture, const std::string& shape, Point position) {
    Sprite* sprite = Sprite::create(picture);
    // A missing picture gives an empty sprite, because the later states use the sprite and the
    // icon without a null test.
    if (!sprite) sprite = Sprite::create();
    sprite->setColor(attributeColor(data_.command.color));
    data_.sprite = layer_->add(sprite, position, kSpriteZ);
    Sprite* icon = Sprite::create("icon_point.png");
    if (!icon) icon = Sprite::create();
    icon->setVisible(false);
    icon->setScale(kIconScale);
    data_.icon = layer_->add(icon, position, kIconZ);
    data_.body = adopt(physicsFactory().CreateShape(shape, position, 0));
    state_ = prevState = BlockState::Wait;
}

void TestBlockBase::addCheckPoint(const std::string& shape) {
    checkPoints_.emplace_back(std::make_unique<CheckPoint>())->Create(this, layer_, shape);
}

void TestBlockBase::addCheckPoint(Point offset, Size size) {
    checkPoints_.emplace_back(std::make_unique<CheckPoint>())->Create(this, layer_, offset, size);
}

void TestBlockBase::SetAvility(unsigned ability) {
    // Abilities add up over calls. There is one icon, so when both bits come together the heart
    // picture, tested last, replaces the other. The heart also overwrites the block's colour with
    // pink, which later sends CreateEmitter to the HP bar as well.
    data_.command.ability |= ability;
    if (ability & kAbilityAllAttack) data_.icon->setVisible(data_.icon->initWithFile("all_atk_icon.png"));
    if (ability & kAbilityHeart) {
        data_.icon->setVisible(data_.icon->initWithFile("heart_icon.png"));
        data_.command.color = kColorPink;
        data_.sprite->setColor(attributeColor(kColorPink));
    }
}

void TestBlockBase::BeginContact(b2Contact* contact) {
    if (IsTouchBlock(contact, Kind::OutSensor)) ++outTouches_, ++outTotal_;
    BlockBase* blade = IsTouchBlock(contact, Kind::Blade);
    if (!blade || !data_.acceptsBlade(blade->GetBlockDataPtr()->bladeIndex)) return;
    // Remembered so that EndContact reacts only to the blade that was counted last.
    data_.bladeIndex = blade->GetBlockDataPtr()->bladeIndex;
    ++bladeTouches_, ++bladeTotal_;
    const b2Vec2 from = blade->GetPosition() - GetPosition();
    // Turns the blade's bearing into the block's frame, shifted by 45 degrees, so that equal signs
    // of sine and cosine mean the blade's body lies within 45 degrees of the block's own x axis,
    // on either side. For an unrotated block, a blade at 0 degrees gives 45 and true, one at 90
    // gives -45 and false.
    const float angle = GetAngle() - (std::atan2(from.y, from.x) - std::numbers::pi_v<float> / 4);
    cutDirection_ = (std::sin(angle) >= 0) == (std::cos(angle) >= 0);
}

void TestBlockBase::EndContact(b2Contact* contact) {
    // One ending contact sets the open count to zero however many were open. The total stays,
    // since TestBlock2 compares it with the number of fixtures.
    if (IsTouchBlock(contact, Kind::OutSensor)) outTouches_ = 0;
    BlockBase* blade = IsTouchBlock(contact, Kind::Blade);
    if (blade && blade->GetBlockDataPtr()->bladeIndex == data_.bladeIndex) bladeTouches_ = 0;
}

// Hands ownership of this to the board, so it must run once, as the last step of a Create
// function. The raw pointer that Create returns lives only as long as the board keeps the block.
void TestBlockBase::putOnBoard() {
    followBody();
    board().AddBlock(std::unique_ptr<BlockBase>(this));
}

void TestBlockBase::updateCheckPoints() {
    for (auto& point : checkPoints_) point->Update(data_.listIndex);
}

// Clears the touches of the first cut, so that Break sees only those made during the replay.
void TestBlockBase::clearCounters() {
    bladeTouches_ = bladeTotal_ = outTouches_ = outTotal_ = 0;
    data_.clearTouches();
    for (auto& point : checkPoints_) point->ResetTouchCount();
}

void TestBlockBase::Wait() {
    if (inPuzzle() && CheckBreak()) {
        state_ = BlockState::BreakWait;
        return;
    }
    // CheckBreak may have called fail(), in which case the state is already Fail and the block
    // must not go on as a waiting one.
    if (!is(BlockState::Wait)) return;
    followBody();
    updateCheckPoints();
}

// Fades the block out within a second, 0.2 of delay and 0.8 of fading, while the raised gravity
// scale takes it away without touching other blocks. The state goes on to Dead through
// SuperUpdate.
void TestBlockBase::fail() {
    state_ = BlockState::Fail;
    for (Sprite* sprite : {data_.sprite.get(), data_.icon.get()}) {
        sprite->runAction(sequence(delay(0.2f), fadeTo(0.8f, 0)));
    }
    SetGravityScale(kFailGravity);
    disableCollisions(data_.body);
}

void TestBlockBase::BreakWait() {
    freeze();
    data_.sprite->setBlendFunc(BlendFunc::additive());
    // The cut block stays frozen until the battle reaches the replay. The counters are cleared on
    // leaving, not on entering, so touches that arrive while it waits are dropped too.
    if (battle().is(BattleState::PuzzleReplay)) {
        state_ = BlockState::Break;
        clearCounters();
    }
}

void TestBlockBase::Break() {
    // In the replay the cut has to pass CheckBreak a second time; once the battle is in its effect
    // state the block breaks without it. Moving to DeadWait below keeps the pieces from being made
    // twice.
    if (!inEffect() && !CheckBreak()) return;
    BreakApart();
    data_.sprite->setVisible(false);
    data_.icon->setVisible(false);
    CreateEmitter();
    state_ = BlockState::DeadWait;
    ParticleSystem* fire =
        layer_->add(ParticleSystem::create("SkillFireParticle02.plist"), data_.GetPos(), kBreakEffectZ);
    fire->setDuration(1);
    // The fire is not put in effects_, so DeadWait does not wait for it and it has to remove
    // itself.
    fire->setAutoRemoveOnFinish(true);
}

void TestBlockBase::CreateEmitter() {
    Layer* effects = playerManager().getMemberLayer();
    std::vector<Point> targets = flare_targets::members(data_.command.color);
    if (data_.command.color == kColorPink) targets.push_back(flare_targets::hpBar());
    // The block and the lasers live in different layers, so the start point goes through world
    // space.
    const Point from = effects->convertToNodeSpace(layer_->convertToWorldSpace(data_.GetPos()));
    const Color4F tint(Color4(attributeColor(data_.command.color), 255));
    for (const Point target : targets) {
        ParticleSystem* laser = effects->add(CCEmitterFactory::GetInstance()->CreateLaser(), from, kEffectZ);
        laser->setStartColor(tint);
        const Point to = effects->convertToNodeSpace(target);
        // The control point lies halfway in height and swings out on the side away from the
        // target. From (100, 200) to (300, 600) it is (0, 400), so the laser bows left before it
        // turns right.
        const Point bend = from + Point(0, (to.y - from.y) / 2) + Point((from.x - to.x) / 2, 0);
        laser->runAction(sequence(easeOut(bezierTo(0.3f, bend, to, to), 2), delay(0.1f),
                                  call([](Node* node) { static_cast<ParticleSystem*>(node)->stopSystem(); })));
        effects_.push_back(laser);
    }
    ParticleSystem* burst = effects->add(CCEmitterFactory::GetInstance()->CreateDiaBurst(), from, kEffectZ);
    burst->setDuration(0.3f);
    effects_.push_back(burst);
}

// Visits every effect, even after finding a running one, because each finished one has to be
// hidden. With no effects the block is dead at once.
void TestBlockBase::DeadWait() {
    bool running = false;
    for (Node* effect : effects_) {
        const auto* particles = dynamic_cast<const ParticleSystem*>(effect);
        const bool active = effect->isRunningActions() || (particles && particles->isActive());
        if (!active) effect->setVisible(false);
        running = running || active;
    }
    if (!running) state_ = BlockState::Dead;
}

void TestBlockBase::Fail() {
    followBody();
    // A failed block still on its way is stopped when the effect state begins, and its gravity
    // goes back to normal.
    if (battle().entered(BattleState::PuzzleEffect)) {
        freeze();
        SetGravityScale(1);
    }
}

void TestBlockBase::SuperUpdate() {
    // The limits are 800 and 1000 normally and both 0 during the effect, so blocks are given up
    // sooner then.
    const float margin = inEffect() ? 0 : 1;
    if (!is(BlockState::Dead) && IsOverDeadLine(kDeadLineX * margin, kDeadLineY * margin, winSize())) {
        state_ = BlockState::Dead;
    }
}

// The effects are children of the member layer, not of the block's own, so they must be taken out
// here. The check points were created with a pointer to this block and go before the base class
// tears it down.
void TestBlockBase::Destroy() {
    for (auto& point : checkPoints_) point->Destroy();
    checkPoints_.clear();
    for (Node* effect : effects_) effect->removeFromParent();
    effects_.clear();
    BlockBase::Destroy();
}

// The square

TestAllDirectionBlock* TestAllDirectionBlock::Create(Layer* layer, int color, Point position, int /*shapeIndex*/) {
    auto* block = new TestAllDirectionBlock(layer, color);
    block->data_.kind = Kind::Block;
    block->build(std::string(kFolder) + "TestAllBlock.png", "TestAllBlock", position);
    block->addCheckPoint("TestAllBlockCenser");
    block->putOnBoard();
    return block;
}

// Needs the one check point that Create adds. A touch on it is enough from any side, so this block
// does not call fail(). The check point takes the block's colour as a sign of the hit.
bool TestAllDirectionBlock::CheckBreak() {
    CheckPoint& centre = *checkPoints_.front();
    if (!centre.isTouched()) return false;
    centre.GetBlockDataPtr()->sprite->setColor(attributeColor(data_.command.color));
    return true;
}

void TestAllDirectionBlock::BreakApart() {
    for (int n = 0; n < kQuarters; ++n) {
        fling(TestAllDirecBreakBlock::Create(layer_, data_.command.color, data_.GetPos(), GetAngle(), n), n);
    }
}

// The block of two check points

TestBlock2* TestBlock2::Create(Layer* layer, int color, Point position, int shape) {
    // Tested before anything is allocated, since shape - 1 indexes the tables.
    if (shape < 1 || shape > 5) return nullptr;
    auto* block = new TestBlock2(layer, color);
    block->shape_ = shape;
    block->build(format("block%d.png", shape), format("block%d", shape), position);
    for (const CheckPointBox& box : kBlock2CheckPoints[shape - 1]) block->addCheckPoint(box.offset, box.size);
    block->putOnBoard();
    return block;
}

// Not a plain query: success plays a sound and raises the battle's count, and failure changes the
// state. A break needs both check points cut, a blade touch, and at least as many out-sensor
// touches as the body has fixtures. With 3 fixtures and both points cut, 3 touches break the block
// and 2 fail it.
bool TestBlock2::CheckBreak() {
    const bool bothCut = checkPoints_[0]->isTouched() && checkPoints_[1]->isTouched();
    const int fixtures = fixtureCount(data_.body);
    if (bothCut && getBladeTotal() > 0 && getOutTotal() >= fixtures) {
        // The count is shared by the battle, so successive breaks climb through the sounds: a
        // count of 0 plays EDGE_SE05, 1 plays EDGE_SE06.
        AudioManager::getInstance()->playSE(
            format("sounds/EDGE_SE%02d", kFirstBreakSound + battle().breakSoundCount++));
        return true;
    }
    const bool anyCut = checkPoints_[0]->isTouched() || checkPoints_[1]->isTouched();
    // The stroke also fails while the blade touches the block without an open out-sensor contact,
    // or before either check point is cut.
    const bool failed = (bothCut && getOutTotal() < fixtures) || (getBladeTouches() > 0 && getOutTouches() == 0) ||
                        (getBladeTouches() > 0 && !anyCut);
    if (failed) fail();
    return false;
}

void TestBlock2::BreakApart() {
    const Point here = data_.GetPos();
    // Piece names count from 1, so shape 2 uses breakblock2_1 to breakblock2_4.
    for (int n = 0; n < kBlock2Pieces[shape_ - 1]; ++n) {
        BlockBase* piece =
            BreakBlock::Create(layer_, data_.command.color, here, GetAngle(), format("breakblock%d_%d", shape_, n + 1));
        fling(piece, n);
    }
    BlockMessage::Create(this, layer_, data_.command.color, here, BlockMessage::MESS_TYPE::Chain);
}

// The pieces

TestAllDirecBreakBlock* TestAllDirecBreakBlock::Create(Layer* layer, int color, Point position, float angle, int n) {
    auto* piece = new TestAllDirecBreakBlock();
    piece->place(layer, color, position, angle, n, true);
    return piece;
}

TestCheckPoint* TestCheckPoint::Create(Layer* layer, int color, Point position, float angle, int n) {
    auto* point = new TestCheckPoint();
    point->place(layer, color, position, angle, n, false);
    return point;
}

// Shared by the visible quarters and the hidden check points; shown decides the kind, the
// visibility and the tint. For n = 2 both picture and body shape are named TestAllBlock02. The
// board owns the piece afterwards.
void TestAllDirecBreakBlock::place(Layer* layer, int color, Point position, float angle, int n, bool shown) {
    data_.kind = shown ? Kind::Debris : Kind::CheckPoint;
    data_.command.color = color;
    Sprite* sprite = Sprite::create(format("%sTestAllBlock%02d.png", kFolder, n));
    if (!sprite) sprite = Sprite::create();
    sprite->setVisible(shown);
    if (shown) sprite->setColor(attributeColor(color));
    data_.sprite = layer->add(sprite, position, kSpriteZ);
    data_.body = adopt(physicsFactory().CreateShape(format("TestAllBlock%02d", n), position, angle));
    state_ = prevState = BlockState::Wait;
    StateUpdate();
    followBody();
    board().AddBlock(std::unique_ptr<BlockBase>(this));
}

void TestAllDirecBreakBlock::SuperUpdate() {
    const float margin = inEffect() ? 0 : 1;
    if (IsOverDeadLine(kDeadLineX * margin, kDeadLineY * margin, winSize())) state_ = BlockState::Dead;
}

// The meshes under a perspective camera

glm::mat4 TestObjBlock::projection() {
    const Size window = winSize();
    return glm::perspective(radians(60), window.width / window.height, 0.1f, 10000.0f);
}

glm::mat4 TestObjBlock::view() {
    const Size window = winSize();
    const glm::vec3 centre(window.width / 2, window.height / 2, 0);
    // At 60 degrees the view is 1.1547 times as high as the distance, so this distance makes the
    // plane z = 0 fill the window almost exactly: a height of 1136 gives a distance of about 982
    // and shows about 1134 units.
    return glm::lookAt(centre + glm::vec3(0, 0, window.height / 1.1566f), centre, {0, 1, 0});
}

void TestObjBlock::Draw(BlockShader& shader) {
    if (!shader.GetProgram()) return;
    // Has to run before world is read for the products below.
    TransformMatrix();
    const glm::mat4 viewModel = view() * world;
    // Views a matrix or vector as plain floats without copying, 16 for a mat4. A temporary
    // argument lives only to the end of its statement, so the span must not be kept.
    const auto numbers = [](const auto& value) {
        return std::span<const float>(glm::value_ptr(value), sizeof(value) / sizeof(float));
    };
    shader.SetUniform(BlockShader::WorldViewProjection, numbers(projection() * viewModel));
    shader.SetUniform(BlockShader::WorldView, numbers(viewModel));
    shader.SetUniform(BlockShader::World, numbers(world));
    shader.SetUniform(BlockShader::Diffuse, numbers(diffuse));
    shader.SetUniform(BlockShader::Sampler0, std::array{0.f});
    for (const WaveFrontObj* mesh : meshes_) {
        if (mesh) mesh->Draw(*shader.GetProgram(), GetBlendFunc());
    }
}
