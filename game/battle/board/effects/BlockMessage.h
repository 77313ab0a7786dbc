#pragma once

#include <memory>
#include <string>

#include "game/battle/board/BlockBase.h"
#include "game/battle/board/effects/Flares.h"

namespace SPlayer {
class CCBHandlerNode;
}

/// The invisible anchor of one message about a break. Once its block is gone and the party attacks, it sends flares
/// to the members of its colour.
class BlockMessage : public BlockBase {
public:
    enum class MESS_TYPE {
        Reentered = 0,   ///< Shows nothing.
        Chain = 1,       ///< The number of breaks in a row.
        ColorChain = 2,  ///< A headline.
        AllCut = 3,      ///< Shows nothing.
        Clean = 4,       ///< The critical title.
        Rainbow = 5,     ///< A headline.
    };

    /// Puts a message on the board, which owns it. It may outlive `owner`.
    static BlockMessage* Create(const BlockBase* owner, engine::Layer* layer, int color, engine::Point position,
                                MESS_TYPE type);

    ~BlockMessage() override;
    void Destroy() override;

    engine::Point GetPos() const { return data_.GetPos(); }
    /// Moves the anchor. What it shows stays where it appeared.
    void setPos(engine::Point position) { data_.sprite->setPosition(position); }

private:
    BlockMessage(const BlockBase* owner, engine::Layer* layer);

    void Wait() override;
    void DeadWait() override;

    void SetMessageType(MESS_TYPE type);
    void CreateMessageCCBIEffect(const std::string& file);
    void showChain();
    void showPooled(engine::Node* effect, int zOrder);
    void DestroyEmitter();
    bool isOwnerDead() const;
    std::vector<engine::Point> flareTargets() const;

    std::weak_ptr<const BlockBase* const> owner_;
    engine::Layer* layer_;
    engine::Ref<SPlayer::CCBHandlerNode> effect_;
    Flares flares;
    bool burstPending = false;
};
