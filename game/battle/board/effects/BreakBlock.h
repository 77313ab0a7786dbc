#pragma once

#include <memory>
#include <string>

#include "game/battle/board/BlockBase.h"

class BlockMesh;

/// A piece of a broken block. It hangs where it broke off until the replay ends, then flies away and fades.
/// Every `Create` puts a piece on the board, which owns it; positions are in points and angles in radians.
class BreakBlock : public BlockBase {
public:
    /// Piece number `pieceIndex` of a shape, counted from 0. The first one also shows the flash.
    static BreakBlock* Create(engine::Layer* layer, int color, engine::Point position, float angle, int shape,
                              int pieceIndex);
    /// Flat: the picture `name`.png, tinted, over the outline of that name.
    static BreakBlock* Create(engine::Layer* layer, int color, engine::Point position, float angle,
                              const std::string& name);
    /// Flat: the colour's card, or half of it.
    static BreakBlock* Create(engine::Layer* layer, int color, engine::Point position, float angle = 0,
                              bool half = false);

    ~BreakBlock() override;

    /// Makes it pass through everything, and freezes it until the board restores all saved motion.
    void holdUntilReleased(const Motion& flight);
    /// Sends sparks to the party's members of the colour.
    void CreateEmitter();
    engine::Point GetPos() const { return data_.GetPos(); }

    void Destroy() override;
    void GetDefault() override { savedMotion_ = getMotion(); }
    void SetDefault() override { setMotion(savedMotion_); }
    void SuperUpdate() override;
    void Draw() override;

private:
    BreakBlock(engine::Layer* layer, int color, b2Body* body);
    /// Without a picture the sprite stays an invisible anchor.
    void showPicture(const std::string& file);
    static BreakBlock* putOnBoard(std::unique_ptr<BreakBlock> piece);

    void Wait() override;
    void DeadWait() override;
    void CreateFinishEffect();

    engine::Layer* layer_;
    std::unique_ptr<BlockMesh> meshDraw;
    int pieceIndex_ = -1;
    Motion savedMotion_;
    engine::Ref<engine::Node> finishEffect;
    engine::RefVector<engine::Node> emitters;
};
