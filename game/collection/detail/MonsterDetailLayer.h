#pragma once

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/layout/CCBILayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class GrimoireFactsPanel;

/// The root of the popup's animated backgrounds, which also place the grimoire's picture.
class CCBIMonsterDetailAnimation : public CCBILayer {
public:
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override {
        return member.assign("m_pMonster", m_pMonster);
    }

    /// At rest its x is 0.
    engine::Sprite* m_pMonster = nullptr;
};

/// The full-screen popup of one grimoire: its picture, its figures and its skills. The caller adds it above its screen
/// and calls one of the `showBookDetail`. It hides the header and the tab menu while it is open.
class MonsterDetailLayer : public ZQCommonLayer {
public:
    /// What a screen's parent knows its one popup by.
    static constexpr int kTag = 3408;
    static constexpr int kZOrder = 9000;

    static MonsterDetailLayer* create() { return engine::make<MonsterDetailLayer>(); }
    /// A new, still empty popup that covers the screen as its sibling. Null while there is one already.
    static MonsterDetailLayer* openOverScreen(engine::Node* screen);

    /// With `canTouch`, any touch closes the popup.
    virtual void showBookDetail(BookComModel* model, bool canTouch = true);
    /// For an owned copy, which `showFavorite` lets the player lock and unlock.
    virtual void showBookDetail(GrimoireModel* model, bool canTouch, bool showFavorite);
    /// Browses the records by arrows and drags. Touches do not close the popup.
    virtual void showBookDetail(const engine::RefVector<GrimoireModel>& models);

    /// Runs when a change of the lock has been stored.
    void setFavoriteHandler(engine::Callback<> handler) { favoriteChanged_ = std::move(handler); }
    /// Runs when the popup leaves the stage.
    void setEndCallback(engine::Callback<> callback) { ended_ = std::move(callback); }
    BookComModel* getShownModel() const { return shown_; }

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void initialize() override;
    virtual void leftMenu_Tapped() { browseTo(index_ - 1); }
    virtual void rightMenu_Tapped() { browseTo(index_ + 1); }
    virtual void favoriteMenu_Tapped();
    virtual void showDetail(BookComModel* model);
    virtual void showStars(int rarity);
    virtual void successSetFavorite(TransferDataModel* reply);
    virtual void failSetFavorite();
    virtual void resetFavoriteImage(bool isFavorite);
    virtual void showErrorDialog(const std::string& text);
    /// Replaces the background by the one for the rarity and the orientation, with the present picture on it.
    void setBackgroundCCBI(int rarity);

    bool closesOnTouch_ = false;
    GrimoireFactsPanel* facts_ = nullptr;

private:
    engine::MenuItem* addArrow(float direction, engine::MenuCallback tapped);
    void layOut();
    void browseTo(int index);
    /// Whether a drag of this length has a record to go to.
    bool canBrowse(float drag) const;
    engine::Sprite* monster() const { return background_ ? background_->m_pMonster : nullptr; }

    engine::Ref<BookComModel> shown_;
    engine::Ref<engine::Texture> picture_;
    engine::Ref<GrimoireModel> ownedCopy_;
    engine::RefVector<GrimoireModel> browsed_;
    /// One for each record browsed; null where it did not load.
    engine::RefVector<engine::Texture> browsedPictures_;
    int index_ = 0;
    engine::Callback<> favoriteChanged_;
    engine::Callback<> ended_;

    CCBIMonsterDetailAnimation* background_ = nullptr;
    /// The file that `background_` was read from.
    std::string backgroundFile_;
    engine::Node* stars_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* previousArrow_ = nullptr;
    engine::MenuItem* nextArrow_ = nullptr;
    engine::MenuItem* favoriteButton_ = nullptr;
};
