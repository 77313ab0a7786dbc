#pragma once

#include <string>
#include <vector>

#include "game/ui/screens/CCAndroidLayer.h"
#include "game/ui/screens/IStackable.h"

class UserModel;

/// The base of the menu screens that open over the world map: a veil, a headline, a back button and, if wanted, a count
/// badge. It freezes the map while it is open and can cover another screen. Subclasses build themselves in
/// `initialize`. The home scene hands it the back key. See docs/screens.md.
class ZQCommonLayer : public CCAndroidLayer, public IStackable {
public:
    /// How far a covered screen is moved away, in x and in y.
    static constexpr float kParkingDistance = 10000;

    static ZQCommonLayer* create() { return engine::make<ZQCommonLayer>(); }
    ~ZQCommonLayer() override;
    bool init() override;

    /// The name of a localized picture in "Text/Headline/". Only has an effect in `initialize`.
    void setHeadline(const std::string& name);
    /// These two need `showCount`. The count is white below the limit, yellow at it and red above.
    void setCountTitle(const std::string& title);
    void setCount(int current, int limit);
    /// Hides or shows the whole badge, for a screen whose other page counts nothing.
    void setCountVisible(bool visible);
    /// Off leaves out the veil, and leaves the map alone. Only has an effect in `initialize`.
    void setGrayout(bool on) { greyOut = on; }

    void setFooter(engine::Node* footer) { footer_ = footer; }
    engine::Node* getFooter() const { return footer_; }
    void setOffset(float offset) { offset_ = offset; }
    float getOffset() const { return offset_; }

    static engine::Size getSortButtonBestSize() { return {107.5f, 93.7f}; }
    /// The lower left corner of a sort button beside the title frame.
    engine::Point getSortButtonBestPotisionToWorld() const;

    /// Covers a node: hides it and moves it out of reach. `deep` moves its children that have children once more.
    void replaceLayer(engine::Node* covered, bool deep = false);
    /// Brings back what was covered last, if anything.
    virtual void repositReplacedLayer();
    /// Opens a screen that covers this one, as this one's sibling.
    void openOver(ZQCommonLayer* screen, int zOrder);
    /// The screen that covered this one has closed.
    virtual void onActivated() {}
    bool isCovered() const { return getPositionX() >= kParkingDistance; }

    /// Takes the veil down, uncovers what this screen covers and marks the key as taken. It does not remove the screen.
    void keyBackClicked() override;
    virtual void backButton_Tapped() { keyBackClicked(); }
    /// True while the loading overlay shows or the screen is covered.
    bool ignoresBackKey() const;
    /// The base's back handling, then the screen removes itself.
    void closeScreen();

    /// Thaws or freezes the map of the enclosing home scene. The back button is enabled while the map is frozen.
    virtual void setEnableMapScene(bool enable);
    virtual void stopMapTileLoading();
    virtual void setLeftAlignToHeader();
    void showBackGround();
    /// Does nothing while this screen covers another.
    void notShowBackGround();

    void onRemoved() override { removeFromParent(); }
    void onEnter() override;
    void onExit() override;
    void initPosition() override;

protected:
    /// Sets the flags and the headline and builds the content. The common parts are built afterwards.
    virtual void initialize();
    /// Whether the tab menu closes this screen along with all that are open.
    virtual bool isListedInTabMenu() const { return true; }

    bool greyOut = true;
    bool showBackButton = true;
    bool showCount = false;
    UserModel* userModel = nullptr;

    // The common parts. Each is null while it is not built or not shown.
    engine::LayerColor* veil = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::MenuItem* backButton = nullptr;
    engine::Sprite* titleFrame = nullptr;
    engine::Sprite* headline = nullptr;
    engine::LabelBMFont* countTitleLabel = nullptr;
    engine::LabelBMFont* countNumberLabel = nullptr;
    /// The frame and the labels on it.
    engine::Node* countFrame = nullptr;
    engine::Node* countLabels = nullptr;

private:
    struct CoveredLayer {
        engine::Weak<engine::Node> node;
        bool deep;
    };

    void buildCommonLayers();
    void buildBackButton();
    void buildCountBadge();
    void setTitleVisible(bool visible);
    void restoreHeader() const;

    std::string headlinePath_;
    std::vector<CoveredLayer> covered_;
    engine::Weak<engine::Node> footer_;
    float offset_ = 0;
    bool headerWasDefault = false;
};
