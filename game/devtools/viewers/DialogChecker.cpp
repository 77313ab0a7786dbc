/*
 * Steps through the whole string table, one text at a time, on a board of fixed size. init()
 * collects the keys and builds the nodes; the two paging items and the slider all end in show(),
 * which sets index_ and swaps the label. layOut() places everything and runs again whenever the
 * scene is told to take its portrait or landscape layout.
 */
#include "game/devtools/viewers/DialogChecker.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr char kCaptionFont[] = "Arial";
constexpr float kCaptionSize = 32;
constexpr float kTextSize = 37;
constexpr Size kOkSize{165, 60};
constexpr int kTextZ = 4;
constexpr int kSliderZ = 10;
constexpr int kTopZ = 99999999;
constexpr int kSliderTouchPriority = -130;
constexpr float kSliderScale = 0.95f;
constexpr float kPagingGap = 10;

}  // namespace

bool DialogChecker::init() {
    if (!DebugSceneBase::init()) return false;
    // Any lookup loads the whole table of the language.
    CCLocalizedString("MESSAGE_NET_DISCONNECT");
    for (const auto& [key, text] : LocalizedString::getLocalizedStrings()) keys_.push_back(key);

    board_ = add(SpriteUtil::createScalableSprite(FrameType::E, kBoardSize), winCenter());
    content_ = Layer::create();
    addChild(content_);
    // The button only shows how a dialog's own would stand; it does nothing.
    okMenu_ = Menu::create(CCMenuItemSpriteWithTapSE::create("stateless/Button/OK.png", kOkSize));
    addChild(okMenu_);

    caption_ = LabelTTF::create("", kCaptionFont, kCaptionSize);
    addChild(caption_, kTopZ);
    prevItem_ = MenuItemLabel::create("[  Prev  ]", kCaptionFont, kCaptionSize, bind(this, &DialogChecker::prev));
    nextItem_ = MenuItemLabel::create("[  Next  ]", kCaptionFont, kCaptionSize, bind(this, &DialogChecker::next));
    Menu* paging = Menu::create(prevItem_, nextItem_);
    // With the menu at the origin, layOut() can give its items window coordinates.
    paging->setPosition({});
    addChild(paging, kTopZ);

    slider_ =
        Slider::create("extensions/sliderTrack.png", "extensions/sliderProgress.png", "extensions/sliderThumb.png");
    // The last value is the last index: 500 keys give 0 to 499. The maximum keeps an empty table
    // at 0, where an unsigned 0 - 1 would wrap round.
    slider_->setRange(0, static_cast<float>(std::max<std::size_t>(keys_.size(), 1) - 1));
    slider_->setValue(0);
    slider_->setTouchPriority(kSliderTouchPriority);
    slider_->setScale(kSliderScale);
    slider_->setValueChangedCallback(bind(this, &DialogChecker::sliderMoved));
    addChild(slider_, kSliderZ);

    // This waits until all the nodes exist, because layOut() checks only board_ and text_ before
    // using the others.
    layOut();
    if (!keys_.empty()) show(0);
    return true;
}

void DialogChecker::setPortraitLayout() {
    DebugSceneBase::setPortraitLayout();
    layOut();
}

void DialogChecker::setLandscapeLayout() {
    DebugSceneBase::setLandscapeLayout();
    layOut();
}

// The index must lie within keys_; each caller checks that first.
void DialogChecker::show(int index) {
    index_ = index;
    std::string text = CCLocalizedString(keys_[index]);
    if (text.starts_with('\n')) text.insert(0, " ");
    // The count starts at one, so index 0 of 500 reads "1/500".
    caption_->setString(keys_[index] + "\n" + std::to_string(index + 1) + "/" + std::to_string(keys_.size()));
    if (text_) text_->removeFromParent();
    LabelFactory* label = LabelFactory::create(text, kTextSize, {kBoardSize.width * 0.95f, kBoardSize.height * 0.9f},
                                               TextAlign::Center, VerticalAlign::Center);
    label->matchFontSizeForiOSFromAndroid();
    text_ = label;
    content_->add(text_, textPosition(), kTextZ);
}

Point DialogChecker::textPosition() const {
    const Point centre = winCenter();
    // Up to a window height of 608 the text stands 50 above the centre. At 640 the test is 400 >=
    // 416, which fails, and the offset becomes 200 - 180 = 20.
    if (kBoardSize.height >= winSize().height / 2 + 96) return centre + Point(0, 50);
    return centre + Point(0, kBoardSize.height / 2 - 180);
}

void DialogChecker::next() {
    // Adding to the index, rather than taking one from the unsigned size, keeps the test right for
    // an empty table too.
    if (static_cast<std::size_t>(index_) + 1 >= keys_.size()) return;
    show(index_ + 1);
    // index_ is already new here, so a callback from the slider would find nothing to change in
    // sliderMoved().
    slider_->setValue(static_cast<float>(index_));
}

void DialogChecker::prev() {
    if (index_ <= 0) return;
    show(index_ - 1);
    slider_->setValue(static_cast<float>(index_));
}

void DialogChecker::sliderMoved(Slider* slider) {
    // The fraction is cut off, so 7.9 still means index 7, and a drag within one whole number does
    // not rebuild the label.
    const int index = static_cast<int>(slider->getValue());
    if (index != index_ && index >= 0 && static_cast<std::size_t>(index) < keys_.size()) show(index);
}

void DialogChecker::layOut() {
    if (!board_) return;
    const Size window = winSize();
    const Point centre = winCenter();
    board_->setPosition(centre);
    if (text_) text_->setPosition(textPosition());
    okMenu_->setPosition(centre + Point(0, -kBoardSize.height / 2 + 75));
    caption_->setPosition({centre.x, window.height - 90});
    slider_->setPosition({centre.x, window.height - 140});
    // Beside the board where the window leaves room for them, else just below it.
    const bool beside = prevItem_->getContentSize().width <= (window.width - kBoardSize.width) / 2;
    // A window 960 wide leaves 180 on each side of the board, one 640 wide only 20.
    const float y =
        beside ? centre.y : centre.y - kBoardSize.height / 2 - prevItem_->getContentSize().height / 2 - kPagingGap;
    prevItem_->setAnchorPoint({0, 0.5f});
    prevItem_->setPosition({0, y});
    nextItem_->setAnchorPoint({1, 0.5f});
    nextItem_->setPosition({window.width, y});
}
