#pragma once

#include <optional>
#include <string>

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/CCAndroidLayer.h"

class CCBIBaseGachaAnimation;
class MonsterDetailLayer;

/// The full-screen reveal of newly obtained grimoires, one after another: each plays its timeline to a jingle, and a
/// touch once it has shown its grimoire moves on. A touch after the last opens the detail screen beside the reveal,
/// hands it to the close callback and removes the reveal. This class reveals daily and friend-point draws; the battle
/// results, the evolution and the tutorial derive from it or from `PremiumGachaLayer`.
///
///     auto* reveal = BaseGachaLayer::createWithGrimoireList(bind(this, &Owner::opened), grimoires);
///     MapScene::SearchMapScene(this)->addChild(reveal, 100001, 4500);
class BaseGachaLayer : public CCAndroidLayer {
public:
    /// Gets the detail screen that has just been opened.
    using Closed = engine::Callback<void(MonsterDetailLayer*)>;

    static constexpr int kTouchPriority = -129;
    /// A grimoire's touch is taken only once its timeline has got this far.
    static constexpr float kFirstReadySeconds = 1.0f, kNextReadySeconds = 0.5f;
    static constexpr char kJingle[] = "sounds/EDGE_JINGLE03";

    /// Null when the reveal cannot be built.
    static BaseGachaLayer* createWithGrimoireModel(Closed closed, GrimoireModel* grimoire);
    static BaseGachaLayer* createWithGrimoireList(Closed closed, const engine::RefVector<GrimoireModel>& grimoires);

    ~BaseGachaLayer() override;

    /// Becomes the detail screen's end callback.
    void setDetailCallback(engine::Callback<> ended) { detailEnded_ = std::move(ended); }
    /// Kept hidden.
    void setFooter(engine::Node* footer);

    /// The grimoire that shows now, and whether a touch moves on.
    int getCurrentIndex() const { return index_; }
    bool isReady() const { return ready_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    virtual void setParticle() {}
    virtual void setAnimation(GrimoireModel* grimoire);
    virtual void startAnimation(GrimoireModel* grimoire);
    virtual void startContinueAnimation(GrimoireModel* grimoire);
    virtual void didShownGrimoire() { ready_ = true; }
    virtual bool initWithGrimoireModel(Closed closed, GrimoireModel* grimoire);
    virtual bool initWithGrimoireList(Closed closed, const engine::RefVector<GrimoireModel>& grimoires);

    /// What differs between the reveals.
    struct Style {
        const char* className;
        const char* portraitFile;
        const char* landscapeFile;
        /// Below the loading overlay's depth, where the detail screen goes.
        int detailDepthBelowOverlay;
    };
    virtual const Style& style() const;
    /// Reads the layout of an orientation; null when it cannot be read.
    virtual CCBIBaseGachaAnimation* readRevealNode(bool landscape);
    /// The timelines of the first grimoire and of the others.
    virtual std::string firstTimeline(const GrimoireModel*) const { return "Start"; }
    virtual std::string nextTimeline(const GrimoireModel*) const { return "GetEntry"; }
    /// Runs when the last grimoire has been seen, before the detail screen opens.
    virtual void willOpenDetail() {}
    /// Opens the detail screen after the last grimoire, hands it on and removes the reveal.
    virtual void openDetail();

    /// The grimoire at the current index, or the single one.
    GrimoireModel* currentGrimoire() const;
    /// The preloaded picture of the current grimoire; null when it could not be had.
    engine::Texture* currentPicture() const;
    CCBIBaseGachaAnimation* getRevealNode() const { return reveal_; }
    const Closed& getClosedCallback() const { return closed_; }

private:
    bool begin(Closed closed);
    void preload();
    void preloadShown(engine::Texture* texture);
    void layOut();
    void runTimeline(const std::string& name, float readySeconds);
    void playJingle(bool stopAll);

    engine::Ref<CCBIBaseGachaAnimation> reveal_;
    engine::Ref<GrimoireModel> single_;
    engine::RefVector<GrimoireModel> list_;
    bool listMode_ = false;
    int index_ = 0;
    bool ready_ = false;
    /// One for each grimoire; null where the picture could not be had.
    engine::RefVector<engine::Texture> pictures_;
    /// Everything that the timelines show, kept from the start so that the cache does not let any of it go.
    engine::RefVector<engine::Texture> shown_;
    Closed closed_;
    engine::Callback<> detailEnded_;
    engine::AudioEngine::EffectId jingle_ = engine::AudioEngine::kNoEffect;
    bool continuedOnce_ = false;
    /// The orientation of the layout that shows, so that a second layout pass on entry does not start it again.
    std::optional<bool> shownLandscape_;
    /// Whether the pictures of the other orientation's layout have been preloaded, for a turn of the window.
    bool turnPreloaded_ = false;
    engine::Weak<engine::Node> footer_;
};
