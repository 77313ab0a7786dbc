#pragma once

#include "engine/Engine.h"
#include "game/collection/records/ColorAttribute.h"

class RarityStarsLayer;

/// The square tile that shows a grimoire, a sword or a material everywhere in the game, and reports taps and long
/// presses. It knows nothing of records (Tiles.h fills it from one). It is placed by its lower left corner and is hit
/// wherever it is drawn.
class ThumbImageLayer : public engine::Layer {
public:
    static constexpr float kSide = 106;
    /// Takes the tile's tag.
    using TouchCallback = engine::Callback<void(int)>;

    static ThumbImageLayer* create(float width = kSide, float height = kSide) {
        return engine::make<ThumbImageLayer>(engine::Size(width, height));
    }
    bool init(engine::Size size);

    static constexpr engine::Color3 getMaxLevelColor() { return {255, 153, 76}; }
    static constexpr engine::Color3 getYellowColor() { return {255, 255, 127}; }

    /// Stretches the picture over the tile. A file that does not load leaves it without one.
    void setForegroundImage(const std::string& path);
    void setForegroundVisible(bool visible);
    engine::Sprite* getForeImage() const { return picture_; }

    /// No colour hides the frame.
    void setBorderImage(int color);
    ColorAttribute getColorAttribut() const { return color_; }
    /// Makes the frame glow and blink.
    void setHighlightBorder(bool on);

    void setRarity(int stars);
    int getRarity() const;
    void setVisibleRarity(bool visible);

    void setHeaderLabelText(const std::string& text);
    const std::string& getHeaderLabelText() const { return header_->getString(); }
    void setHeaderLabelColor(engine::Color3 color) { header_->setColor(color); }
    engine::Color3 getHeaderTextColor() const { return header_->getColor(); }
    void setHeaderLabelHidden(bool hidden) { header_->setVisible(!hidden); }

    void setBonusLabelText(const std::string& text, float scale = 1);
    void setBonusLabelText(const std::string& text, engine::Color3 color);
    const std::string& getBonusLabelText() const { return bonus_->getString(); }

    void setFooterLabelText(const std::string& text) { footer_->setString(text); }
    void setFooterLabelText(const std::string& text, engine::Color3 color);
    const std::string& getFooterLabelText() const { return footer_->getString(); }
    void setFooterTextColor(engine::Color3 color) { footer_->setColor(color); }
    engine::Color3 getFooterTextColor() const { return footer_->getColor(); }
    void setFooterLabelHidden(bool hidden) { footer_->setVisible(!hidden); }

    void setCheck(bool on);
    bool isChecked() const { return check_; }
    void reverseCheckStatus() { setCheck(!isChecked()); }
    void setGrayout(bool on);
    bool isGrayout() const { return grayout_; }
    void reverseGrayoutStatus() { setGrayout(!isGrayout()); }
    /// Shows the lock.
    void setFavorite(bool on);
    bool isFavorite() const { return lock_; }
    void reverseFavoriteStatus() { setFavorite(!isFavorite()); }

    void setTarget(TouchCallback tapped, TouchCallback longPressed = {});
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// An ancestor. The tile takes no touches while it is scrolled out of it.
    void setParentScrollView(engine::ScrollView* view) { scrollView_ = view; }
    engine::ScrollView* getParentScrollView() const { return scrollView_; }

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::LabelBMFont* addLabel(const char* font, engine::Point position, int zOrder);
    /// Adds or removes the sprite of a frame, as `on` says.
    void setMark(engine::Sprite*& mark, bool on, const char* frame, int zOrder);
    void showBorderFrame(const char* pattern, int color);
    bool isScrolledAway() const;
    void checkLongPress();
    void cancelLongPress();

    engine::Sprite* picture_ = nullptr;
    engine::Sprite* border_ = nullptr;
    RarityStarsLayer* stars_ = nullptr;
    engine::LabelBMFont* header_ = nullptr;
    engine::LabelBMFont* bonus_ = nullptr;
    engine::LabelBMFont* footer_ = nullptr;
    engine::Sprite* check_ = nullptr;
    engine::Sprite* grayout_ = nullptr;
    engine::Sprite* lock_ = nullptr;
    ColorAttribute color_ = kColorNone;

    TouchCallback tapped_;
    TouchCallback longPressed_;
    engine::Weak<engine::ScrollView> scrollView_;
    bool enabled_ = true;
    bool longPressDone_ = false;
};
