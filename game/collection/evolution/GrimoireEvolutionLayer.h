#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ThumbPagingLayer;
enum class PageChange;

/// How an owned grimoire stands towards its evolution, as the list judges it and keeps it in the record.
enum class EvolutionVerdict { Cannot = 0, Can = 1, LevelTooLow = 2, MaterialsLacking = 3 };

/// Every owned grimoire, judged against the evolution rules of the master data; those that can evolve come first.
/// A tap asks the server what the evolution takes and opens its confirmation.
class GrimoireEvolutionLayer : public ZQCommonLayer {
public:
    static GrimoireEvolutionLayer* create();

    /// Reads the local database and shows the grid; the tab menu calls it after `create`.
    virtual void showList();
    virtual void successGetGrimoireList(TransferDataModel* reply = nullptr);
    virtual void showEvolutionDetail(const engine::RefVector<GrimoireModel>& materials, GrimoireModel* result);
    virtual void longTapThumbnailcallback(int index);

    /// Judges the grimoire at this place of the list against the owned counts and the rules.
    EvolutionVerdict evolutionJudge(int index);
    /// Writes an evolution into the local database, in one transaction behind the rendering thread, and then into the
    /// list: the evolved grimoire takes the place of the base, which has its SEQ, and the consumed SEQs go. `then` is
    /// told at a later frame whether it was stored; on a failure nothing is written.
    void applyEvolution(GrimoireModel* evolved, const std::vector<int>& consumed, engine::Callback<void(bool)> then);
    virtual void resetThumbPagingLayer();
    void changeGrayOut();

    const engine::RefVector<GrimoireModel>& getGrimoires() const { return owned_; }

    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    void initialize() override;
    virtual void tapThumbnailcallback(int index);
    void successGetGrimoireData(TransferDataModel* reply);
    void failGetGrimoireData();
    void forgetOpening() { opening_ = nullptr; }
    void markTiles(PageChange);
    const engine::Dictionary& rulesFor(int grimoireId);

    engine::RefVector<GrimoireModel> owned_;
    /// The grimoire whose evolution is being asked for; a second tap waits for it.
    engine::Ref<GrimoireModel> opening_;
    ThumbPagingLayer* grid_ = nullptr;
    engine::Node* description_ = nullptr;
    std::map<int, int> ownedCounts_;
    std::map<int, engine::Dictionary> rules_;
    std::map<int, engine::Dictionary> cachedRules_;
};
