#pragma once

#include <vector>

#include "engine/Engine.h"
#include "game/ui/dialogs/DialogLayer.h"

// Scenes that try list and dialog widgets out on their own. Nothing in the game leads to them.

class BattleGrimoireModel;
class BookComModel;
class PagingView;
class ThumbImageLayer;

/// A paging grid of thirty tiles over the whole window.
class PagingViewTest : public engine::Layer {
public:
    static constexpr int kViews = 30;

    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static PagingViewTest* create() { return engine::make<PagingViewTest>(); }
    bool init() override;

    PagingView* getPagingView() const { return view_; }

private:
    PagingView* view_ = nullptr;
};

/// A long grid of grimoire thumbnails that makes a thumbnail only for the rows in view, and drops it again when its
/// row scrolls away.
class VirtualizingScrollView : public engine::ScrollView {
public:
    static constexpr int kColumns = 5;
    static constexpr int kEntries = 582;
    static constexpr float kColumnX[kColumns] = {40, 158, 276, 394, 512};
    static constexpr float kRowStep = 116;
    static constexpr float kBottomRowY = 222;
    static constexpr float kThumbnailSide = 106;

    /// A place in the grid for one model; while connected it shows the model's thumbnail.
    class VirtualizingSprite : public engine::Node {
    public:
        static VirtualizingSprite* create(BookComModel* model) { return engine::make<VirtualizingSprite>(model); }
        explicit VirtualizingSprite(BookComModel* model);

        void connect();
        void purge();
        bool isConnected() const { return connected_; }

    private:
        engine::Ref<BookComModel> model_;
        bool connected_ = false;
    };

    static VirtualizingScrollView* create() { return engine::make<VirtualizingScrollView>(); }
    bool init() override;
    /// Each frame: connects the places in view and purges the others.
    void update(float delta) override;

    void showThumbnail();
    const std::vector<VirtualizingSprite*>& getPlaces() const { return places_; }
    float getContentHeight() const { return contentHeight_; }

private:
    engine::Size window_;
    engine::Point center_;
    engine::RefVector<BookComModel> models_;
    std::vector<VirtualizingSprite*> places_;
    float contentHeight_ = 0;
};

class VirtualizingScrollViewTest : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static VirtualizingScrollViewTest* create() { return engine::make<VirtualizingScrollViewTest>(); }
    bool init() override;

    VirtualizingScrollView* getView() const { return view_; }

private:
    /// The view takes the window and shows its top, as the window turns too.
    void fitWindow();

    VirtualizingScrollView* view_ = nullptr;
};

/// The question before a party member's active skill: whether there is one, whether it is charged, and whether to
/// use it, over the skill's paper.
class SkillDialogLayer : public DialogLayer {
public:
    static constexpr engine::Size kBoardSize{600, 450};
    enum ButtonKind { kOneButton = 0, kYesNo = 2 };

    static SkillDialogLayer* create(BattleGrimoireModel* grimoire, engine::MenuCallback tapped) {
        return engine::make<SkillDialogLayer>(grimoire, std::move(tapped));
    }
    SkillDialogLayer(BattleGrimoireModel* grimoire, engine::MenuCallback tapped);
    ~SkillDialogLayer() override;
    using DialogLayer::init;
    bool init() override;

    /// Fades the paper in from `from` to the window's centre.
    void startAnimating(engine::Point from);

    static int getOpenCount() { return openCount; }
    int getButtonKind() const { return buttonKind_; }
    engine::Sprite* getPaper() const { return paper_; }

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    static engine::Point messagePosition();
    void setCostAndPoint(int cost, int points);
    void setSkillFrame();
    void layOut();
    void actionShowing(engine::Node*, engine::Size) override {}

    static inline int openCount = 0;

    engine::Ref<BattleGrimoireModel> grimoire_;
    engine::MenuCallback tapped_;
    int buttonKind_ = kOneButton;
    engine::Sprite* paper_ = nullptr;
    ThumbImageLayer* thumbnail_ = nullptr;
    engine::LabelTTF* skillName_ = nullptr;
    engine::Sprite* statusFrame_ = nullptr;
    engine::LabelTTF* comment_ = nullptr;
    engine::LabelTTF* cost_ = nullptr;
    engine::LabelTTF* points_ = nullptr;
};

/// One skill dialog for a grimoire whose skill is not charged yet.
class SkillDialogLayerTest : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static SkillDialogLayerTest* create() { return engine::make<SkillDialogLayerTest>(); }
    bool init() override;
};
