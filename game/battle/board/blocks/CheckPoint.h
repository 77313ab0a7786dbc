#pragma once

#include <string>

#include "game/battle/board/BlockBase.h"

/// The sensor at one end of a block part. It follows its owner and counts the blade's touches in its record.
class CheckPoint : public BlockBase {
public:
    /// With an outline of the shape cache, which shares the owner's origin.
    void Create(BlockBase* owner, engine::Layer* layer, const std::string& shapeName);
    /// With a small square, or a box of the given size.
    void Create(BlockBase* owner, engine::Layer* layer, engine::Point offset);
    void Create(BlockBase* owner, engine::Layer* layer, engine::Point offset, engine::Size size);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void UpdatePosAngle();
    /// The centre in points: from the origin of the unturned owner, and on the block layer.
    engine::Point getLocalOffset() const { return localOffset; }
    engine::Point GetPostionWithLocal() const;

    bool isTouched() const { return data_.isTouched(); }
    void ClearTouchFlags() override { data_.clearTouches(); }
    /// Also forgets the blade.
    void ResetTouchCount();

private:
    void Wait() override { UpdatePosAngle(); }
    void attach(engine::Layer* layer, b2Body* body);
    engine::Point GetLoalPosFromFile(const std::string& shapeName) const;

    BlockBase* owner_ = nullptr;
    engine::Point localOffset;
    /// A box is centred on its body, whereas an outline already lies at the offset.
    bool bodyAtOffset_ = false;
};
