#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/board/BlockBase.h"
#include "game/battle/board/blocks/CheckPoint.h"
#include "game/ui/graphics/BaseDraw3D.h"

class BlockShader;
class WaveFrontObj;

// Block kinds that were tried on the board and never shipped. Only the shooter's test shot makes any of them: a
// square that breaks into four when its middle is cut, from whichever side.

/// What the prototypes share: check points that must be cut, the blade's and the out-sensor's touches, and the
/// states from a cut through the replay to the flight of the pieces. Positions are in points, angles in radians.
class TestBlockBase : public BlockBase {
public:
    ~TestBlockBase() override;

    void SetAvility(unsigned ability) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SuperUpdate() override;
    void Destroy() override;

    const std::vector<std::unique_ptr<CheckPoint>>& getCheckPoints() const { return checkPoints_; }
    /// The touches of the blade and of the out-sensor: those open now, and those since the last reset.
    int getBladeTouches() const { return bladeTouches_; }
    int getBladeTotal() const { return bladeTotal_; }
    int getOutTouches() const { return outTouches_; }
    int getOutTotal() const { return outTotal_; }
    /// The blade came in on a diagonal of the block's own frame.
    bool isCutDirection() const { return cutDirection_; }

protected:
    TestBlockBase(engine::Layer* layer, int color);

    /// The sprite and the icon over a body of the shape cache.
    void build(const std::string& picture, const std::string& shape, engine::Point position);
    void addCheckPoint(const std::string& shape);
    void addCheckPoint(engine::Point offset, engine::Size size);
    void putOnBoard();

    /// Whether the block is cut through, during the puzzle; it may send the block to Fail instead.
    virtual bool CheckBreak() = 0;
    /// Puts the pieces on the board.
    virtual void BreakApart() = 0;
    void fail();

    void Wait() override;
    void BreakWait() override;
    void Break() override;
    void DeadWait() override;
    void Fail() override;

    engine::Layer* layer_;
    std::vector<std::unique_ptr<CheckPoint>> checkPoints_;
    engine::RefVector<engine::Node> effects_;

private:
    void CreateEmitter();
    void clearCounters();
    void updateCheckPoints();

    int bladeTouches_ = 0;
    int bladeTotal_ = 0;
    int outTouches_ = 0;
    int outTotal_ = 0;
    bool cutDirection_ = false;
};

/// A square that breaks into four `TestAllDirecBreakBlock`s when the check point in its middle is cut.
class TestAllDirectionBlock : public TestBlockBase {
public:
    /// On the board, which owns it. `shapeIndex` is not used: there is one shape.
    static TestAllDirectionBlock* Create(engine::Layer* layer, int color, engine::Point position, int shapeIndex);

private:
    using TestBlockBase::TestBlockBase;
    bool CheckBreak() override;
    void BreakApart() override;
};

/// A block of shape 1 to 5 with two check points that one stroke must cut both of.
class TestBlock2 : public TestBlockBase {
public:
    /// Null for a shape outside 1 to 5.
    static TestBlock2* Create(engine::Layer* layer, int color, engine::Point position, int shape);

private:
    using TestBlockBase::TestBlockBase;
    bool CheckBreak() override;
    void BreakApart() override;

    int shape_ = 1;
};

/// A flat piece on the board: a quarter of the test square, or a free check point.
class TestAllDirecBreakBlock : public BlockBase {
public:
    /// Quarter `n`, 0 to 3, tinted with the colour.
    static TestAllDirecBreakBlock* Create(engine::Layer* layer, int color, engine::Point position, float angle, int n);

    void SuperUpdate() override;

protected:
    TestAllDirecBreakBlock() = default;
    void place(engine::Layer* layer, int color, engine::Point position, float angle, int n, bool shown);
    void Wait() override { followBody(); }
};

/// A check point that stands on its own, invisible.
class TestCheckPoint : public TestAllDirecBreakBlock {
public:
    static TestCheckPoint* Create(engine::Layer* layer, int color, engine::Point position, float angle, int n);
};

/// A block's meshes drawn under a perspective camera over the window. The blend comes from the settings: additive,
/// straight alpha, or else premultiplied.
class TestObjBlock : public BaseDraw3D {
public:
    explicit TestObjBlock(std::vector<WaveFrontObj*> meshes) : meshes_(std::move(meshes)) {}

    void Draw() override {}
    void Draw(BlockShader& shader);
    /// The camera of `Draw`, for the window.
    static glm::mat4 projection();
    static glm::mat4 view();

private:
    std::vector<WaveFrontObj*> meshes_;
};
