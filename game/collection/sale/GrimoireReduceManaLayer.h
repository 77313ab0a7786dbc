#pragma once

#include <optional>
#include <string>

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ThumbPagingLayer;
enum class PageChange;

/// Sells up to ten grimoires at once for mana: each is worth its level times its unit price. Members of a party and
/// locked grimoires cannot be chosen.
class GrimoireReduceManaLayer : public ZQCommonLayer {
public:
    static constexpr int kMostAtOnce = 10;

    static GrimoireReduceManaLayer* create();

    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    /// The sum of level x unit price over the chosen grimoires.
    int getTotal() const { return total_; }

protected:
    void initialize() override;

    void tapThumbnailcallback(int index);
    void longTapThumbnailcallback(int index);
    void swipaThumbnailcallback(PageChange change);
    void didSelectGrimoire(int index);
    void changeGrayOut();
    bool containsRare() const;
    bool containsEvolutionSacrifice() const;
    void actionMenu_Tapped();
    void selectAllReset();
    void executionReduceGrimoire();
    void resetDatas();
    void resetThumbPagingLayer();
    /// Removes the sold grimoires from the table and the list; what went wrong when the table keeps them.
    std::optional<std::string> deleteUsedMaterialGrimoire(const engine::RefVector<GrimoireModel>& sold);

    void setLabels();
    void setButtons();
    void setThumb(int page);
    void serverAccessForGetReduceGrimoire();
    void successGetReduceGrimoire(TransferDataModel* reply);
    void failGetReduceGrimoire();
    void successReduceGrimoire(TransferDataModel* reply);
    void failReduceGrimoire();
    /// False for a reply without the records, whose error the screen then shows: "nothing found" as a lost connection.
    bool readable(TransferDataModel* reply);
    void refreshFigures();
    /// Greys out, or brings back, every tile that is neither chosen nor barred.
    void setFreeTilesGrayout(bool on);
    bool isChosen(const GrimoireModel* grimoire) const;
    void setScreenEnabled(bool enabled);
    GrimoireModel* recordAt(int index) const;
    void layOut(float scale, engine::Point description, engine::Point summary, float buttonsY, float buttonsX);
    /// Turned: centres the summary between the sort button and the count, and shrinks it if they stand too close.
    void placeSummaryBesideTheTitle();

    engine::RefVector<GrimoireModel> owned_;
    /// In the order of choosing.
    engine::RefVector<GrimoireModel> selection_;
    int total_ = 0;

    ThumbPagingLayer* grid_ = nullptr;
    engine::Node* description_ = nullptr;
    engine::Node* summary_ = nullptr;
    engine::Node* summaryWindow_ = nullptr;
    engine::LabelTTF* totalLabel_ = nullptr;
    engine::LabelTTF* countLabel_ = nullptr;
    engine::Menu* buttons_ = nullptr;
    engine::MenuItem* resetButton_ = nullptr;
    engine::MenuItem* actionButton_ = nullptr;
};
