/*
 * Builds a tile from stacked sprites and labels, changes them through setters, and tells taps from
 * long presses. init creates the permanent parts, while stars, check, grey cover and lock exist
 * only while shown, so their pointers double as the state that the getters report. A touch starts
 * a timer in onTouchBegan; moving too far or a cancelled touch stops it, and if it runs out,
 * checkLongPress reports the long press. onTouchEnded then reports a tap only if no long press
 * came first. Both callbacks receive the tile's tag.
 */
#include "game/collection/grids/ThumbImageLayer.h"

#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/widgets/RarityStarsLayer.h"

using namespace engine;

namespace {

// Higher values are drawn on top. Grayout therefore dims the picture, stars, frame and footer, but
// not the header, check, bonus or lock.
enum Depth {
    Base = 5,
    Picture = 10,
    Stars = 20,
    Border = 30,
    Footer = 40,
    Grayout = 50,
    Header = 55,
    Check = 60,
    Bonus = 70,
    Lock = 100
};

constexpr char kTileFont[] = "font/FNT_thumbnailFont.fnt";
constexpr int kLastColor = 5;
constexpr float kBlinkSeconds = 0.5f;

constexpr int kTouchPriority = -127;
/// A tile that is switched on again comes before the menus.
constexpr int kRestoredTouchPriority = -129;
constexpr float kLongPressSeconds = 0.7f;
/// A finger that is this far from where it began makes no tap and no long press.
constexpr float kTravelLimit = 20;

// Measures a straight line: 12 across and 16 up make exactly 20, which already counts as
// travelled.
bool hasTravelled(const Touch& touch) {
    return (touch.location - touch.startLocation).length() >= kTravelLimit;
}

}  // namespace

bool ThumbImageLayer::init(Size size) {
    // The frames have to be in the cache before the sprites below ask for them by name.
    spriteFrameCache().addSpriteFramesWithFile("stateless/Grimoire/ThumbBig.plist");
    setContentSize(size);
    setAnchorPoint(anchor::BottomLeft);

    add(Sprite::createWithSpriteFrameName("GrimoireFrameBase.png"), size.center(), Base);
    picture_ = add(Sprite::create(), size.center(), Picture);
    border_ = add(Sprite::create(), size.center(), Border);
    border_->setVisible(false);

    footer_ = addLabel("font/Fnt_alphabet.fnt", size.at(0.5f, 0.13f), Footer);
    footer_->setScale(0.55f);
    header_ = addLabel(kTileFont, size.at(0.5f, 1) - Point(0, 6), Header);
    header_->setAnchorPoint(anchor::Top);
    bonus_ = addLabel(kTileFont, size.at(0.5f, 0.4f), Bonus);

    enableTouch(kTouchPriority, false);
    return true;
}

// Takes the text width from the content size, so init sets that first.
LabelBMFont* ThumbImageLayer::addLabel(const char* font, Point position, int zOrder) {
    LabelBMFont* label = add(LabelBMFont::create(), position, zOrder);
    label->initWithString("", font, getContentSize().width, TextAlign::Center);
    return label;
}

void ThumbImageLayer::setForegroundImage(const std::string& path) {
    const Size size = getContentSize();
    if (picture_) picture_->removeFromParent();
    picture_ = add(Sprite::create(path), size.center(), Picture);
    if (!picture_) return;
    // Each axis has its own scale, so the proportions may change: a picture of 212 by 53 on a tile
    // of 106 by 106 is scaled by 0.5 and 2.
    picture_->setScale(size.width / picture_->getContentSize().width, size.height / picture_->getContentSize().height);
}

void ThumbImageLayer::setForegroundVisible(bool visible) {
    if (picture_) picture_->setVisible(visible);
}

// Only colours 1 to 5 have a frame. Any other number hides the border and leaves its last image in
// place, unseen.
void ThumbImageLayer::showBorderFrame(const char* pattern, int color) {
    const bool exists = color >= 1 && color <= kLastColor;
    border_->setVisible(exists);
    if (exists) border_->setDisplayFrame(spriteFrameCache().spriteFrameByName(format(pattern, color)));
}

// A colour above 5 is drawn with the frame of kColorRed, but color_ keeps the number as given, and
// getColorAttribut returns that.
void ThumbImageLayer::setBorderImage(int color) {
    color_ = static_cast<ColorAttribute>(color);
    showBorderFrame("GrimoireFrame%d.png", color > kLastColor ? kColorRed : color);
}

void ThumbImageLayer::setHighlightBorder(bool on) {
    // Ends a running blink first, so that switching the highlight on twice does not stack two of
    // them.
    border_->stopAllActions();
    if (on) {
        showBorderFrame("GrimoireHlFrame%d.png", color_);
        border_->runAction(repeatForever(sequence(fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds))));
    } else {
        setBorderImage(color_);
        // The blink may have been stopped half faded.
        border_->setOpacity(255);
    }
}

// Builds the stars anew on each call, which also ends an earlier setVisibleRarity(false). Fewer
// than one star leaves no layer, and getRarity then gives 0.
void ThumbImageLayer::setRarity(int stars) {
    if (stars_) std::exchange(stars_, nullptr)->removeFromParent();
    if (stars < 1) return;
    const Size size = getContentSize();
    stars_ =
        add(RarityStarsLayer::create(Color4(0, 0, 0, 0), {size.width, size.height * 0.151f}), size.at(0, 0.8f), Stars);
    stars_->showStar(stars);
}

int ThumbImageLayer::getRarity() const {
    return stars_ ? stars_->getRarity() : 0;
}

void ThumbImageLayer::setVisibleRarity(bool visible) {
    if (stars_) stars_->setVisible(visible);
}

void ThumbImageLayer::setHeaderLabelText(const std::string& text) {
    header_->setString(text);
    // The one word of the English texts that is wider than a tile; the wide scripts' headers keep their size.
    const Language language = currentLanguage();
    const bool wideScript = language == Language::Chinese || language == Language::TraditionalChinese ||
                            language == Language::Korean || language == Language::Japanese;
    header_->setScale(!wideScript && text.find("Components") != text.npos ? 0.7f : 1);
}

void ThumbImageLayer::setBonusLabelText(const std::string& text, float scale) {
    bonus_->setString(text);
    bonus_->setScale(scale);
}

// Goes through the other overload with its default scale, so it also resets the text to full size.
void ThumbImageLayer::setBonusLabelText(const std::string& text, Color3 color) {
    setBonusLabelText(text);
    bonus_->setColor(color);
}

void ThumbImageLayer::setFooterLabelText(const std::string& text, Color3 color) {
    setFooterLabelText(text);
    setFooterTextColor(color);
}

// The pointer passed by reference is both the sprite and the on/off state. Repeating a call
// changes nothing, and clearing the pointer on removal keeps the getters right and lets the mark
// be added again.
void ThumbImageLayer::setMark(Sprite*& mark, bool on, const char* frame, int zOrder) {
    if (on && !mark) mark = add(Sprite::createWithSpriteFrameName(frame), getContentSize().center(), zOrder);
    if (!on && mark) std::exchange(mark, nullptr)->removeFromParent();
}

void ThumbImageLayer::setCheck(bool on) {
    setMark(check_, on, "GrimoireCheck.png", Check);
}

void ThumbImageLayer::setGrayout(bool on) {
    setMark(grayout_, on, "GrimoireOut.png", Grayout);
}

void ThumbImageLayer::setFavorite(bool on) {
    if (!on && lock_) std::exchange(lock_, nullptr)->removeFromParent();
    if (!on || lock_) return;
    lock_ = add(Sprite::create("stateless/Grimoire/IconLocked.png"), {}, Lock);
    // Lines up the right edges and lets a fifth of the lock stand out above the tile: with an icon
    // 30 high, its centre lies 9 below the top edge and 6 of it rise above.
    if (lock_) lock_->setPosition(getContentSize().at(1, 1) - lock_->getContentSize().at(0.5f, 0.3f));
}

void ThumbImageLayer::setTarget(TouchCallback tapped, TouchCallback longPressed) {
    tapped_ = std::move(tapped);
    longPressed_ = std::move(longPressed);
}

void ThumbImageLayer::setTouchEnabled(bool enabled) {
    // Has to ask isTouchEnabled before the base class changes it, so that only a real switch from
    // off to on moves the tile ahead. A tile that is not running yet keeps its priority.
    if (enabled && !isTouchEnabled() && isRunning()) setTouchPriority(kRestoredTouchPriority);
    if (!enabled) cancelLongPress();
    Layer::setTouchEnabled(enabled);
}

// A tile that still shows in part is not scrolled away, and one without a scroll view never is.
bool ThumbImageLayer::isScrolledAway() const {
    return scrollView_ && !scrollView_->getViewRect().intersects(getWorldBoundingBox());
}

bool ThumbImageLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    // A disabled tile still claims the touch, but starts no timer and reports nothing.
    if (!enabled_) return true;
    if (scrollView_ && !scrollView_->getViewRect().contains(touch.location)) return false;
    // Clears what the last touch may have left, as a stale longPressDone_ would swallow this tap.
    cancelLongPress();
    scheduleOnce(bind(this, &ThumbImageLayer::checkLongPress), kLongPressSeconds);
    return true;
}

void ThumbImageLayer::onTouchMoved(const Touch& touch) {
    if (hasTravelled(touch)) cancelLongPress();
}

void ThumbImageLayer::onTouchEnded(const Touch& touch) {
    if (!isVisible() || !enabled_ || isScrolledAway() || !containsWorldPoint(touch.location)) return;
    // Has to be read before cancelLongPress resets it. A release after a long press still plays
    // the sound, but is not reported as a tap.
    const bool wasLongPress = longPressDone_;
    cancelLongPress();
    if (hasTravelled(touch)) return;
    AudioManager::getInstance()->playSE(kTapSound);
    if (!wasLongPress) tapped_(getTag());
}

void ThumbImageLayer::onTouchCancelled(const Touch&) {
    cancelLongPress();
}

void ThumbImageLayer::checkLongPress() {
    // Set even if the tile was disabled during the press, so that the release does not count as a
    // tap.
    longPressDone_ = true;
    if (enabled_) longPressed_(getTag());
}

void ThumbImageLayer::cancelLongPress() {
    unschedule(bind(this, &ThumbImageLayer::checkLongPress));
    longPressDone_ = false;
}
