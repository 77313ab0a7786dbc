#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/social/cells/FriendCellLayer.h"

class BookComModel;
class FriendModel;

/// The players of a reply's list, each read twice: as a player and as the player's leader grimoire. A missing list is
/// an empty one.
struct FriendEntries {
    engine::RefVector<FriendModel> friends;
    engine::RefVector<BookComModel> grimoires;

    static FriendEntries read(const engine::Value& list);
};

/// The rows of a friend screen inside its scroll view, one per entry of two parallel lists: the players and their
/// leaders. Entry 0 is the top row; the rows keep the server's order.
class FriendContentsLayer : public engine::Layer {
public:
    using Friends = engine::RefVector<FriendModel>;
    using Grimoires = engine::RefVector<BookComModel>;
    /// The owning screen writes a row's words.
    using Filler = engine::Callback<void(FriendCellLayer*, FriendModel*)>;

    static FriendContentsLayer* create() { return engine::make<FriendContentsLayer>(); }
    bool init() override;

    void setFriendList(Friends friends) { friends_ = std::move(friends); }
    const Friends& getFriendList() const { return friends_; }
    void setGrimoireList(Grimoires grimoires) { grimoires_ = std::move(grimoires); }
    const Grimoires& getGrimoireList() const { return grimoires_; }
    void setDelegate(Filler filler) { filler_ = std::move(filler); }

    float getHeight() const { return height_; }
    virtual float getCellHeight() const { return 150; }
    /// The tiles of the rows take touches only where they show in it.
    void setParentScrollView(engine::ScrollView* view);
    engine::ScrollView* getParentScrollView() const { return scrollView_; }

    virtual void showFriendListWithSingleButtonName(FriendCellLayer::Button button,
                                                    ThumbImageLayer::TouchCallback thumbTapped,
                                                    ThumbImageLayer::TouchCallback thumbLongPressed);
    void showFriendListWithTwoButtonNames(FriendCellLayer::Button first, FriendCellLayer::Button second,
                                          ThumbImageLayer::TouchCallback thumbTapped,
                                          ThumbImageLayer::TouchCallback thumbLongPressed);

    /// Takes the row away and moves those above it down, so that the rest keep their places on screen; the rows are
    /// numbered again. The owner then drops the entry from both lists.
    void deleteCellAtIndex(int index);
    /// Drops an entry from both lists, after its row has gone.
    void removeEntry(int index);
    /// Stacks the rows again from the bottom, centred in the layer's width.
    virtual void refreshCellPotision();
    const engine::RefVector<FriendCellLayer>& getCells() const { return cells_; }

protected:
    /// Builds the rows, from the last entry to the first, each one row higher.
    void showRows(const std::function<FriendCellLayer*()>& makeRow, ThumbImageLayer::TouchCallback thumbTapped,
                  ThumbImageLayer::TouchCallback thumbLongPressed);
    /// The row's grimoire, targets, words and place.
    void fillRow(FriendCellLayer* row, size_t index, engine::Point place, ThumbImageLayer::TouchCallback thumbTapped,
                 ThumbImageLayer::TouchCallback thumbLongPressed);

    Friends friends_;
    Grimoires grimoires_;
    Filler filler_;
    engine::RefVector<FriendCellLayer> cells_;
    float height_ = 0;
    engine::Weak<engine::ScrollView> scrollView_;
};
