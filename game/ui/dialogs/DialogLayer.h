#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ui/screens/OrientedLayout.h"

class LabelFactory;

/// The buttons of a dialog.
enum class ZQDialogType { OneButton, YesNo, TwoButtons, ThreeButtons };

/// The tags of a dialog's buttons, by which its callback tells them apart.
namespace DialogButton {
inline constexpr int Close = 10000;
inline constexpr int First = 10001, Second = 10002, Third = 10003;
inline constexpr int Ok = First, No = First, Cancel = First, Yes = Second;
}  // namespace DialogButton

/// The words of a framed button, by their full path, and the frame's size. An empty path stands for no button.
struct ButtonPicture {
    std::string path;
    engine::Size size;
};

/// A modal message box: a dimmed window, a board, a message and up to three buttons. It swallows every other touch, and
/// is on the player state's dialog stack, for the back key, from its creation until it leaves the stage; it goes back
/// on top when it enters the stage again.
///
/// It neither shows nor closes itself: the caller adds it, and the callback, which gets the tapped button, removes it.
/// Modal.h does both for the usual cases.
class DialogLayer : public engine::LayerColor, public OrientedLayout {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kMenuPriority = -130;
    static constexpr engine::Size kStandardSize{600, 400};
    static constexpr engine::Size kButtonSize{165, 60};
    static constexpr int kMessageTag = 1000;

    static DialogLayer* createOneButtonDialog(engine::Size size, const std::string& message,
                                              engine::MenuCallback tapped);
    static DialogLayer* createYesNoDialog(engine::Size size, const std::string& message, engine::MenuCallback tapped);
    /// Cancel, and a button of the caller's.
    static DialogLayer* createTwoButtonsDialog(engine::Size size, const std::string& message,
                                               engine::MenuCallback tapped, const ButtonPicture& second);
    /// Three buttons of the caller's, and a close button.
    static DialogLayer* createThreeButtonsDialog(engine::Size size, const std::string& message,
                                                 engine::MenuCallback tapped, const ButtonPicture& first,
                                                 const ButtonPicture& second, const ButtonPicture& third);

    DialogLayer();
    ~DialogLayer() override;
    using LayerColor::init;
    bool init(engine::Size size, const std::string& message, engine::MenuCallback tapped, ZQDialogType type,
              const std::array<ButtonPicture, 3>& pictures = {});

    /// The first step of a scene's back key: takes the top dialog off the stack and gives it the key. False when no
    /// dialog is open.
    static bool passBackKeyToTopDialog();
    /// Taps the first button, or the close button of three. A dialog that stays open pushes itself again.
    virtual void onBackKeyClicked();

    virtual void setCloseButton(engine::MenuCallback tapped);
    LabelFactory* getMessageLabel() const { return messageLabel; }

    /// Moves a node far away until `repositReplacedLayer`.
    void replaceLayer(engine::Node* node);
    void repositReplacedLayer();
    /// Switches the menus and thumbnails below the node, and the menus' touch handling with them.
    static void setEnableChildLayers(engine::Node* node, bool enable);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onEnter() override;
    void onExit() override;
    void onOrientationChanged();
    virtual void chengeCallEvent();
    /// Covers the window, whatever the layout of a subclass does.
    void initPosition() override;
    /// The standard places of the board, the message and the two menus, as far as they exist.
    void setPortraitLayout() override { placeStandardParts(); }
    void setLandscapeLayout() override { placeStandardParts(); }

protected:
    static constexpr engine::Color4 kDimColor{0, 0, 0, 80};
    static constexpr int kBoardZ = 0, kContentZ = 1;

    /// For a subclass that builds its own parts in place of `init`: the dimming, the touches, an empty content layer
    /// and the place on the dialog stack.
    void initEmpty(engine::Size size, engine::Color4 dim = kDimColor, int touchPriority = kTouchPriority);
    /// A menu on the content layer that takes touches before the dialog does.
    engine::Menu* addMenu(const std::vector<engine::MenuItem*>& items, int zOrder = 1);

    virtual void setOneButton(engine::MenuCallback tapped);
    virtual void setYesNoButtons(engine::MenuCallback tapped);
    virtual void setTwoButtons(engine::MenuCallback tapped, const ButtonPicture& second);
    virtual void setThreeButtons(engine::MenuCallback tapped, const std::array<ButtonPicture, 3>& pictures);
    void setLabel(const std::string& message);
    void setLabel(const std::string& message, engine::Point position);
    /// Centres a board and scales it to the size.
    static void ajustBoardSprite(engine::Node* sprite, engine::Size size);

    /// The opening: the dimming and the content fade in, and the board springs from half scale to the size.
    virtual void actionShowing(engine::Node* sprite, engine::Size size);
    virtual void actionOpacityChildren(engine::Node* node);
    void placeStandardParts();

    engine::Size boardSize;
    ZQDialogType dialogType = ZQDialogType::OneButton;
    // Null while not built.
    engine::Node* board = nullptr;
    engine::Layer* contentLayer = nullptr;
    LabelFactory* messageLabel = nullptr;
    engine::Menu* buttonMenu = nullptr;
    engine::Menu* closeMenu = nullptr;

private:
    /// Tags the buttons in order and centres the row, `spacing` from one to the next.
    void setButtonRow(const engine::MenuCallback& tapped, const std::vector<ButtonPicture>& pictures, float spacing);
    engine::Point buttonMenuPosition() const;
    engine::Point closeMenuPosition() const;
    static void setPositionChildLayers(engine::Node* node, float distance);

    engine::Weak<engine::Node> replacedLayer_;
    /// Whether leaving the stage took the dialog off the stack.
    bool leftStackOnExit_ = false;
};
