#pragma once

#include "game/social/cells/FriendSNSContentsLayer.h"

class NoSelectHelperCellLayer;

/// The helpers of the helper choice: a tab of friends and strangers above the row that sets out alone, or a paged tab
/// of the friends on the social network. Every helper's row answers a tap as a whole.
class HelperContentsLayer : public FriendSNSContentsLayer {
public:
    static constexpr int kNoHelperTag = 100;

    static HelperContentsLayer* create();
    HelperContentsLayer() : FriendSNSContentsLayer(kDefaultPageSize) {}

    /// The rows of the game's players, the first at the top, and the row without a helper at the foot.
    void showFriendList(engine::Callback<void(FriendSNSCellLayer*)> chosen,
                        engine::Callback<void(NoSelectHelperCellLayer*)> alone,
                        ThumbImageLayer::TouchCallback thumbTapped);
    /// The first page of the network's friends; nothing for a player who is not linked to a network.
    void showSnsFriendList(engine::Callback<void(FriendSNSCellLayer*)> chosen,
                           ThumbImageLayer::TouchCallback thumbTapped);
    void showSnsContent(int page) override;
    void refreshCellPotision() override;
    /// Sets out without a helper.
    void unSelectHelper();

private:
    engine::Callback<void(FriendSNSCellLayer*)> chosen_;
    engine::Callback<void(NoSelectHelperCellLayer*)> alone_;
    NoSelectHelperCellLayer* noHelper_ = nullptr;
};
