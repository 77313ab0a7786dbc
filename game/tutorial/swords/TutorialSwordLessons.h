#pragma once

#include "game/collection/swords/PowerupSwordLayer.h"
#include "game/collection/swords/SwordCellLayer.h"
#include "game/collection/swords/SwordContentsLayer.h"
#include "game/collection/swords/SwordInformationDialog.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The sword lesson's screens. They show only the first sword and only the one control of the lesson, and drive the
/// story's script, which the tutorial map plays under the story's id. `kFinishNotice` ends the lesson.
namespace swordLesson {

constexpr char kFinishNotice[] = "SWORD_FINISH";

/// The script of the map's current story, when the node stands in a tutorial map that plays one.
ScriptPlayer* storyPlayer(engine::Node* node);

}  // namespace swordLesson

/// The sword list of the lesson: no paging and no sorting, and one row.
class TutorialSwordListLayer : public SwordListLayer {
public:
    static TutorialSwordListLayer* create() { return engine::make<TutorialSwordListLayer>(); }

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

protected:
    void initialize() override;
    void sortOrder(SortOrders order) override;
    void createSwordLayer(const engine::RefVector<SwordModel>& pageSwords) override;
    void setSwordListScroll() override;
    virtual void scriptCallback();
    virtual void finishStoryCallback();
};

/// The rows of the lesson's list: the first sword alone.
class TutorialSwordContentsLayer : public SwordContentsLayer {
public:
    static TutorialSwordContentsLayer* create() { return engine::make<TutorialSwordContentsLayer>(); }

    void refreshSetContentsCells() override;
    void tutorialControlStart();
};

/// The lesson's row: its lock is off, a finger points at it, and a tap opens the lesson's detail.
class TutorialSwordCellLayer : public SwordCellLayer {
public:
    static TutorialSwordCellLayer* create(SwordModel* sword) { return engine::make<TutorialSwordCellLayer>(sword); }
    bool init(SwordModel* sword) override;
    void tutorialControlStart() {}

    void onEnter() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void onTouchEnded(const engine::Touch& touch) override;

    FingerPointerSprite* getFingerPointer() const { return finger_; }

private:
    void pointAtRow();

    engine::Weak<FingerPointerSprite> finger_;
};

/// Which button of the detail the lesson allows; any other value allows none.
enum class ENUM_TUTORIAL_SWORD_INFO { Powerup = 1, OverTheLimit = 2, ThirdAction = 3, Sell = 4 };

/// The lesson's sword detail: every button is off but the lesson's, which has a finger.
class TutorialSwordInformationDialog : public SwordInformationDialog {
public:
    static TutorialSwordInformationDialog* create(SwordModel* sword, ENUM_TUTORIAL_SWORD_INFO type) {
        return engine::make<TutorialSwordInformationDialog>(sword, type);
    }
    using SwordInformationDialog::init;
    virtual bool init(SwordModel* sword, ENUM_TUTORIAL_SWORD_INFO type);
    void setAllButtonEnable(bool enabled);
    void onBackKeyClicked() override {}

protected:
    void initOfTutorialType(ENUM_TUTORIAL_SWORD_INFO type);
    void onPowerUp(engine::Node* sender) override;
    void onOverTheLimit(engine::Node* sender) override;
    void onSell(engine::Node*) override {}

    engine::Weak<FingerPointerSprite> finger_;
};

/// The lesson's powerup: Yes alone, and after the answer the script; its next call or its end closes the sword
/// screens.
class TutorialPowerupSwordLayer : public PowerupSwordLayer {
public:
    static TutorialPowerupSwordLayer* CreateWithSwordsData(SwordModel* sword) {
        return engine::make<TutorialPowerupSwordLayer>(sword);
    }

    void onEnter() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

protected:
    void setButtom() override;
    void recvPowerUp(int code, TransferDataModel* reply) override;
    void closeDitailLayer() override;
    void scriptControl();
    /// The screen stays while the script speaks of the powerup: it shows the sword as the reply has left it.
    void showPoweredUpSword();

    engine::Weak<FingerPointerSprite> finger_;
    engine::MenuItem* yesButton = nullptr;
    engine::MenuItem* noButton = nullptr;

private:
    bool leaving_ = false;
    /// Once the powerup is done, nothing is left to answer.
    bool poweredUp_ = false;
};
