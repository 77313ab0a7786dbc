#pragma once

#include <array>
#include <string>

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/ui/screens/CCAndroidLayer.h"

class BookComModel;
class CCMenuItemSpriteWithTapSE;
class LabelFactory;

/// One row of the friend screens: the leader grimoire's tile, the player's name, rank and two lines of information, a
/// kind, and one or two buttons. Its origin is the middle of its left half; the screens place it at the window's
/// middle. The tag is the row's entry, and the buttons and the tile carry it too.
class FriendCellLayer : public CCAndroidLayer {
public:
    struct Button {
        std::string picture;
        engine::Size size;
        engine::MenuCallback tapped;
    };

    static constexpr engine::Size kFrameSize{610, 150};

    static FriendCellLayer* create() { return engine::make<FriendCellLayer>(); }
    static FriendCellLayer* createWithSingleButtonName(Button button);
    /// The second button takes the usual place; the first stands left of it.
    static FriendCellLayer* createWithTwoButtonNames(Button first, Button second);
    bool init() override;

    /// The tile's frame, level, picture and stars. Not kept alive.
    void setGrimoireModel(const BookComModel* grimoire);
    const BookComModel* getGrimoireModel() const { return grimoire_; }

    void setPlayerName(const std::string& text);
    std::string getPlayerName() const;
    /// Shows the rank as "WORD_PLAYER_RANK" says.
    void setRank(int rank);
    int getRank() const { return rank_; }
    void setPlayerInfomation1(const std::string& text);
    std::string getPlayerInfomation1() const;
    void setPlayerInfomation2(const std::string& text);
    std::string getPlayerInfomation2() const;
    void setFriendKind(const std::string& text);
    std::string getFriendKind() const;

    /// The tag goes to the buttons and the tile as well.
    void setTag(int tag) override;
    /// The tile reports taps and long presses with its tag.
    void setTarget(ThumbImageLayer::TouchCallback tapped, ThumbImageLayer::TouchCallback longPressed);
    /// The tile takes touches only where it shows in the view.
    void setParentScrollView(engine::ScrollView* view);

    ThumbImageLayer* getThumbImageLayer() const { return thumb_; }
    /// Null where the row has none.
    CCMenuItemSpriteWithTapSE* getButton(int index) const { return buttons_[index]; }

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    /// Where each part stands, from the row's origin. The rows of the social network move theirs.
    struct Placement {
        engine::Point thumbnail{-275, -53};
        engine::Point name{-150, 16};
        engine::Point rank{127, 13};
        engine::Point information1{-150, -35};
        engine::Point information2{192, 13};
        // A rule under the name and the rank.
        engine::Point bar{-175, 0};
        engine::Point menu{235, -30};
        engine::Point kind{0, 0};
    };

    void addButtons(const Button* first, const Button& second);
    virtual void layOut();

    Placement placement;
    engine::Node* frame = nullptr;
    engine::Node* bar = nullptr;
    engine::Menu* menu = nullptr;

private:
    void setText(LabelFactory* label, const std::string& text);

    ThumbImageLayer* thumb_ = nullptr;
    LabelFactory* name_ = nullptr;
    LabelFactory* rankLabel_ = nullptr;
    LabelFactory* information1_ = nullptr;
    LabelFactory* information2_ = nullptr;
    LabelFactory* kind_ = nullptr;
    int rank_ = 0;
    std::array<CCMenuItemSpriteWithTapSE*, 2> buttons_{};
    const BookComModel* grimoire_ = nullptr;
};
