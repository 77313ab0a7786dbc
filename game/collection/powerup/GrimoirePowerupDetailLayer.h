#pragma once

#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/collection/powerup/LevelupModel.h"
#include "game/collection/records/GrimoireLevelModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class GrimoirePowerupLayer;
class LevelupWindowLayer;

/// The powerup of one base: its window of figures, a grid of the grimoires that may be sacrificed (five at most), and
/// Reset and Action. The server decides the outcome; the screen previews the cost and the gain, animates the result
/// (GrimoirePowerupAnimation.cpp), mirrors it into the local database and takes the mana from the player state. Then
/// the player may choose sacrifices for the same base again.
class GrimoirePowerupDetailLayer : public ZQCommonLayer {
public:
    static GrimoirePowerupDetailLayer* create();

    /// Asks the server for the base's level table, and builds the screen when it comes. `owned` is the list that the
    /// base choice shows; the screen gives it back, without the sacrifices, when it closes.
    void showGrimoireList(GrimoirePowerupLayer* list, const engine::RefVector<GrimoireModel>& owned,
                          GrimoireModel* base, ThumbImageLayer* tile);
    /// The same without a base choice to give the list back to.
    void showGrimoireList(const engine::RefVector<GrimoireModel>& owned, GrimoireModel* base, ThumbImageLayer* tile) {
        showGrimoireList(nullptr, owned, base, tile);
    }
    void setSelectedGrimoire(GrimoireModel* base) { base_ = base; }
    GrimoireModel* getSelectedGrimoire() const { return base_; }

    void keyBackClicked() override;
    void backButton_Tapped() override { keyBackClicked(); }
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    void onExit() override;

    // What a test or the tutorial looks at.
    int getSelectionCount() const { return static_cast<int>(selection_.size()); }
    int getManaCost() const { return cost_; }
    int getExperienceGain() const { return gain_; }
    bool isSynthesising() const { return synthesising_; }

protected:
    void initialize() override;
    virtual void targetThumb_Tapped(int);
    virtual void thumb_Tapped(int index);
    virtual void thumb_longPressed(int index);
    virtual void reflectInfoData();
    /// Runs just before the animation; the tutorial hooks in here.
    virtual void beforePowerup() {}
    virtual void errorDialog_ButtonTapped();
    virtual void showInvalidDialog(const std::string& key);
    virtual void showInvalidDialog(int code);
    virtual void invalidDialog_ButtonTapped() { keyBackClicked(); }
    virtual void setTutorialLayer() {}
    /// The end of the level-up windows.
    virtual void endLevelup();
    virtual engine::Point targetThumbDefaultPosition() const;

    // The requests and their replies.
    void successGetLevelTable(TransferDataModel* reply);
    void failGetLevelTable();
    virtual void serverAccessForPowerup(const std::string& sacrifices);
    void successPowerupConnection(TransferDataModel* reply);
    void failPowerupConnection();
    /// The base's figures from a powerup's reply, apart from it, so that another thread can store them.
    struct StoredFigures {
        int seq, attack, level, heal, hp, needExp, experience, gainedExperience, skillLevel;
        float coefficient;
    };
    /// Stores the base's new figures and drops the sacrifices, in one step behind the rendering thread.
    void storePowerup(const engine::Dictionary& result);
    /// The step's two writes, on the thread that runs it.
    static bool updateGrimoireDataToLocalDB(const StoredFigures& figures);
    static bool deleteGrimoiresDataToLocalDB(const std::vector<int>& sacrifices);

    // Building.
    void setHeader();
    void setScroll();
    void setFooterButtons();
    void setStatus(GrimoireModel* grimoire);
    void reflectLevelup(GrimoireModel* grimoire, ThumbImageLayer* tile, int level);
    void setLevelupAreaVisible();
    void layOut();
    void layOutPortrait();
    void layOutLandscape();
    /// Gives the list below the owned grimoires as they are now, and closes.
    void closeToList();

    // Choosing.
    /// Whether a grimoire may be sacrificed at all, whatever is chosen already.
    bool isSelectable(const GrimoireModel& grimoire) const;
    bool canGrayout(const ThumbImageLayer& tile) const;
    bool canResetGrayout(const ThumbImageLayer& tile) const;
    virtual void changeGrayout();
    virtual void grayoutAllThumbnail();
    void resetGrayoutAllThumbnail();
    void thumb_Swiped();
    void resetMenu_Tapped();
    void actionMenu_Tapped();
    void confirmDialog_ButtonTapped(int button);
    void showBonus(ThumbImageLayer& tile);

    // The animation (GrimoirePowerupAnimation.cpp).
    void startPowerup();
    void increaseExperience();
    void increaseExperienceBar(int experience, int need);
    void jumpTargetGrimoire(int experience, int need);
    void landingTargetGrimoire(int experience, int need);
    void didGrown();
    void updateStatus(int row, int level);
    void resetExperienceBar();
    void setBar(int experience, int need);
    void skipExperienceAnimation();
    void endIncreaseExprience();
    void reflectPowerupGrimoire();
    void initSkillLevelUpWindow();
    void didFinishLevelupAnimation();
    void didFinishSkillLevelupAnimation();
    void changeEnabled(bool enabled);
    void setCountVisible(bool visible);
    /// Takes the mana of the last powerup from the player state, once.
    void payMana();
    /// Null beyond the table.
    const GrimoireLevelModel* levelRow(int row) const;
    /// The experience that leads out of the level after `row` levels gained; 0 beyond the table.
    int rowNeed(int row) const;
    int levelRowCount() const { return static_cast<int>(levelTable_.size()); }

    /// A label and its next text: one step of the count-down of the remaining experience.
    class UpdateLabelHelper : public engine::Object {
    public:
        UpdateLabelHelper(engine::LabelBMFont* label, std::string text) : label_(label), text_(std::move(text)) {}
        void update() {
            if (label_) label_->setString(text_);
        }

    private:
        engine::Weak<engine::LabelBMFont> label_;
        std::string text_;
    };

    engine::Weak<GrimoirePowerupLayer> list_;
    /// Until the grid is built; then the grid's records are the owned list.
    engine::RefVector<GrimoireModel> owned_;
    engine::Ref<GrimoireModel> base_;
    engine::Ref<GrimoireModel> before_;
    engine::Weak<ThumbImageLayer> chosenTile_;
    engine::RefVector<GrimoireModel> selection_;
    int cost_ = 0, gain_ = 0;
    std::string sacrifices_;
    engine::RefVector<GrimoireLevelModel> levelTable_;
    engine::Ref<LevelupModel> result_;
    /// The mana of the reply that has not been taken yet.
    int unpaidMana_ = 0;

    int displayedLevel_ = 0, startLevel_ = 0;
    int need_ = 0, remaining_ = 0, experience_ = 0;
    float barSpriteWidth_ = 0;
    bool atMaxLevel_ = false, atMaxSkillLevel_ = false;
    bool synthesising_ = false, levelledUp_ = false, skillLevelledUp_ = false, finished_ = true;

    engine::Sprite* window_ = nullptr;
    ThumbImageLayer* baseTile_ = nullptr;
    engine::Node* statusFigures_[4] = {};
    engine::Node* nextLabel_ = nullptr;
    engine::Node* expLabel_ = nullptr;
    engine::LabelBMFont* remainingLabel_ = nullptr;
    engine::Node* maxLevelLabel_ = nullptr;
    engine::Node* synthesisLabel_ = nullptr;
    engine::Node* barTrack_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::LabelBMFont* gainLabel_ = nullptr;
    engine::LabelBMFont* costLabel_ = nullptr;
    engine::Sprite* glow_ = nullptr;
    engine::Menu* skipMenu_ = nullptr;
    engine::Node* description_ = nullptr;
    ThumbPagingLayer* grid_ = nullptr;
    engine::MenuItem* resetButton_ = nullptr;
    engine::MenuItem* actionButton_ = nullptr;
    engine::Menu* footer_ = nullptr;
    engine::Weak<LevelupWindowLayer> levelupWindow_;
};
