#pragma once

#include "game/data/network/SendRecvManager.h"

/// A request that shows no loading overlay, so that a battle goes on while it is under way.
class TutorialBattleSendRecvManager : public SendRecvManager {
public:
    static TutorialBattleSendRecvManager* create(engine::Node* parent, std::string path, engine::Dictionary parameters,
                                                 ResultCallback callback) {
        return engine::make<TutorialBattleSendRecvManager>(parent, std::move(path), std::move(parameters),
                                                           std::move(callback));
    }

    void send() override { post(); }
};
