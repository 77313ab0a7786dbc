#pragma once

#include "game/social/cells/FriendCellLayer.h"

class CCAsyncSprite;

/// A row of a player who is also a friend on a social network: their photo over the leader's tile and their name on
/// the network above their name in the game. It comes with a greet button, which hides once they are greeted, or with
/// no button at all: then the whole row but the tile answers a tap, and a text stands at its right.
class FriendSNSCellLayer : public FriendCellLayer {
public:
    static constexpr engine::Size kFrameSize{610, 174};
    /// Touches closer than this to the top of the window fall on the header and the tabs.
    static constexpr float kHeaderHeightPortrait = 290;
    static constexpr float kHeaderHeightLandscape = 215;
    /// A finger that moves further than this, up or down, scrolls and does not tap.
    static constexpr float kTapSlop = 30;

    /// The greet row.
    static FriendSNSCellLayer* create(Button greet);
    /// The tapped row; `tapped` gets the row.
    static FriendSNSCellLayer* create(engine::Callback<void(FriendSNSCellLayer*)> tapped);
    bool init() override;

    void setFid(std::string id) { fid_ = std::move(id); }
    const std::string& getFid() const { return fid_; }
    void setSnsName(const std::string& text);
    std::string getSnsName() const;
    /// The right-hand text of the tapped row.
    void setOther(const std::string& text);
    std::string getOther() const;
    /// An empty address leaves the row without a photo.
    void setFriendImage(const std::string& url);
    CCAsyncSprite* getFriendImage() const { return photo_; }
    /// 1 hides the greet button.
    void setAisatsuFlg(int flag);
    int getAisatsuFlg() const { return aisatsuFlg_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void layOut() override;

private:
    LabelFactory* snsName_ = nullptr;
    LabelFactory* other_ = nullptr;
    CCAsyncSprite* photo_ = nullptr;
    std::string fid_;
    int aisatsuFlg_ = 0;
    engine::Callback<void(FriendSNSCellLayer*)> tapped_;
    bool pressed_ = false;
};
