#pragma once

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class GrimoireEvolutionLayer;
class ThumbImageLayer;

/// The confirmation of one evolution: the base, the result, the materials that it takes, the mana and the reason
/// when it cannot be done. Yes evolves through the server and plays the fusion.
class GrimoireEvolutionDetailLayer : public ZQCommonLayer {
public:
    static constexpr int kBaseTag = 1200, kResultTag = 1201, kFirstMaterialTag = 1000;
    static constexpr int kYesTag = 1, kNoTag = 0;

    static GrimoireEvolutionDetailLayer* CreateWithGrimoiresData(GrimoireEvolutionLayer* owner, GrimoireModel* base,
                                                                 GrimoireModel* result,
                                                                 const engine::RefVector<GrimoireModel>& materials);
    bool initWithGrimoiresData(GrimoireEvolutionLayer* owner, GrimoireModel* base, GrimoireModel* result,
                               const engine::RefVector<GrimoireModel>& materials);

    /// The verdict is the list's, and the player's mana, the level and the materials must all allow it.
    bool isCanEvolution() const;
    /// The key of the line under the mana.
    std::string shortReason() const;

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(false); }
    void setLandscapeLayout() override { layOut(true); }

protected:
    void initialize() override {
        setHeadline("HlGrimoireEvolution.png");
        addMenuBackground();
    }
    virtual void setLayers();
    virtual void setButtom();
    virtual void tapButtonsCallBack(engine::Node* button);
    virtual void sucssesEvolution(TransferDataModel* reply);
    virtual void failEvolution(TransferDataModel* reply = nullptr);
    virtual void longTapThumbnailcallback(int tag);
    virtual void animationEndCallBack(engine::Node* detail = nullptr);
    void showShortlabel();
    void goAnimationLayer();
    void layOut(bool landscape);
    ThumbImageLayer* addTile(engine::Node* parent, GrimoireModel* grimoire, engine::Size size, int tag,
                             engine::Point place);

    engine::Weak<GrimoireEvolutionLayer> owner_;
    engine::Ref<GrimoireModel> base_;
    engine::Ref<GrimoireModel> result_;
    engine::RefVector<GrimoireModel> materials_;
    bool containsMember_ = false;
    bool containsFavorite_ = false;
    /// From the start of the fusion to its end.
    bool busy_ = false;

    engine::Node* container_ = nullptr;
    engine::Node* topRow_ = nullptr;
    engine::Node* materialRow_ = nullptr;
    engine::Node* manaLine_ = nullptr;
    engine::Node* reasonLine_ = nullptr;
    engine::Menu* buttons_ = nullptr;
};
