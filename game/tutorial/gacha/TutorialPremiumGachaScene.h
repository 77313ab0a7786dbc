#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/ui/screens/CCAndroidLayer.h"

class MonsterDetailLayer;
class ScriptPlayer;
class TransferDataModel;

/// The first run's last stop: the server hears that the lessons are over, a summary of them becomes the button of one
/// premium draw, and the drawn grimoire is revealed and becomes the player's helper. Its detail view ends the tutorial.
/// The title opens it at flags 6 and 7, the powerup lesson at its end.
class TutorialPremiumGachaScene : public CCAndroidLayer {
public:
    static constexpr int kRevealTag = 4500, kRevealZ = 10001;
    static constexpr int kFailureTag = 150;
    /// What the tutorial's draw costs, which the server takes and the header shows.
    static constexpr int kDrawPrice = 50;

    static engine::Scene* scene();
    static TutorialPremiumGachaScene* create() { return engine::make<TutorialPremiumGachaScene>(); }
    bool init() override;

    /// Called by the reveal with the detail view it has opened.
    void showBookDetail(MonsterDetailLayer* detail);

    engine::Size getSceneSize() const { return engine::winSize(); }
    engine::Point getSceneCenterPoint() const { return engine::winCenter(); }
    /// The summary's button, which starts the draw once the summary has been told.
    engine::MenuItem* getSummaryItem() const { return summaryItem_; }
    const engine::RefVector<GrimoireModel>& getDrawnGrimoires() const { return drawn_; }

    void keyBackClicked() override;
    void keyMenuClicked() override {}
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void sendTutorialComplete();
    void successTutorialComplete(TransferDataModel* reply);
    void failTutorialComplete();
    void errorTutorialCompleteDialogTapped();

    void createTutorialSummay();
    void scriptPlayerCreate(const std::string& portraitScene, const std::string& landscapeScene,
                            const std::string& script);
    void onScriptCall();
    void onScriptEnd();
    void premiumGachaMenuItem_Tapped();
    void layOut();

    void sendDrawTutorialGacha();
    void recvDrawTutorialGacha(int code, TransferDataModel* reply);
    /// All of the draw, or nothing: a failed row takes the others back out.
    bool insertGrimoireListToLocalDB(const engine::Array& entries);
    /// Replaces the drawn records by the rows stored for them; false when one is missing.
    bool selectGrimoiresToLocalDB();
    void reveal();
    void showFailDialog(const std::string& text);
    void errorPremiumGachaDialogTapped();

    engine::Ref<ScriptPlayer> player_;
    engine::Sprite* summary_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* summaryItem_ = nullptr;
    /// The premium currency before the draw.
    int chocoBeforeDraw_ = 0;
    engine::RefVector<GrimoireModel> drawn_;
};

/// The reveal of the tutorial's draw. Keys do nothing; the touch after the reveal opens the tutorial's own detail
/// view on the scene, one above the reveal, in place of the common one.
class TutorialPremiumGachaLayer : public PremiumGachaLayer {
public:
    static TutorialPremiumGachaLayer* createWithGrimoireModel(Closed detailOpened, GrimoireModel* grimoire);

protected:
    void openDetail() override;
};
