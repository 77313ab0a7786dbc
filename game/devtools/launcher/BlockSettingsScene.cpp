/*
 * Edits the shared BLOCK_SCALE table with one slider for each basic shape and shows the effect on
 * block pictures. A moved slider leads to UpdateString, which limits the value, shows it as a
 * percentage and stores it in the table. The screen's update then reads the table each frame and
 * rescales the pictures, so rows and pictures never call each other.
 */
#include "game/devtools/launcher/BlockSettingsScene.h"

#include <algorithm>
#include <cstdio>

#include "game/battle/board/BlockShapes.h"

using namespace engine;

namespace {

constexpr char kLabelFont[] = "Arial-BoldMT";
constexpr float kLabelSize = 24;
constexpr float kLabelY = 24;
constexpr char kBackFont[] = "Thonburi";
constexpr float kBackSize = 40;
constexpr float kMargin = 20;

struct Row {
    const char* name;
    int shape;
};
// The order matters, because update pairs the row at an index with the picture at the same index.
constexpr Row kRows[] = {{"短い棒", kShapeBar},     {"L字", kShapeL}, {"クランク", kShapeCrank},
                         {"長い棒", kShapeBarLong}, {"U字", kShapeU}, {"十字", kShapeCross}};

}  // namespace

// A row

bool BlockProperty::init(const std::string& name, int index) {
    if (!Layer::init()) return false;
    name_ = name;
    slider_ = Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
    if (!slider_) return false;
    slider_->setRange(0, 1);
    slider_->setValue(BLOCK_SCALE.at(index));
    // The tag holds the shape's index into BLOCK_SCALE; UpdateString and the screen's update both
    // find the entry through it.
    slider_->setTag(index);
    // Set after the first value, so filling the slider does not run it; the UpdateString call
    // below does the first update.
    slider_->setValueChangedCallback(bind(this, [this](Slider*) { SliderUpdate(); }));
    addChild(slider_);
    // The dashes only give the label a height to measure, since the real text comes after the
    // content size is set.
    label_ = add(LabelTTF::create("------------", kLabelFont, kLabelSize), {0, kLabelY});
    const Size slider = slider_->getContentSize();
    setContentSize({slider.width, slider.height + label_->getContentSize().height});
    // This also stores the value, so an entry below the minimum is raised as soon as its row is
    // made.
    UpdateString(name_);
    return true;
}

void BlockProperty::SliderUpdate() {
    UpdateString(name_);
}

void BlockProperty::UpdateString(const std::string& name) {
    // The physics world cannot hold a block without an area, so the smallest scale stands in for none.
    const float scale = std::max(slider_->getValue(), kMinimumScale);
    char text[64];
    // A scale of 0.5 reads "[50.0%]" after the name, and the smallest, 0.05, reads "[5.0%]".
    std::snprintf(text, sizeof text, "%s[%3.1f%%]", name.c_str(), static_cast<double>(scale * 100));
    label_->setString(text);
    BLOCK_SCALE.at(slider_->getTag()) = scale;
}

// The screen

bool BlockSettingsScene::init() {
    if (!CCAndroidLayer::init()) return false;
    fileUtils().addSearchPath("extensions");

    scrollView_ = add(ScrollView::create(), {});
    for (int shape = 1; shape <= kPictureCount; ++shape) {
        Sprite* picture = Sprite::create(format("blocks/block%d/block%d_0.PNG", shape, shape));
        // A picture that cannot be made is left out, and those after it move up one place in the
        // strip.
        if (!picture) continue;
        // Scaling then keeps the lower left corner fixed at the picture's place in the strip.
        picture->setAnchorPoint(anchor::BottomLeft);
        picture->setScale(BLOCK_SCALE.at(shape));
        scrollView_->addChild(picture);
        pictures_.push_back(picture);
    }
    for (const Row& row : kRows) {
        if (BlockProperty* property = BlockProperty::create(row.name, row.shape)) rows_.push_back(add(property, {}));
    }
    back_ = add(
        Menu::create(MenuItemLabel::create("戻る", kBackFont, kBackSize, bind(this, &BlockSettingsScene::PopScene))),
        {});
    isWindowLandscape() ? setLandscapeLayout() : setPortraitLayout();
    scheduleUpdate();
    return true;
}

void BlockSettingsScene::SetPos() {
    // Runs down from the window's top edge. With rows 50 high in a window 640 high, the first is
    // centred at 595 and the next at 550; the back button goes below the last.
    float y = winSize().height;
    for (BlockProperty* row : rows_) {
        const Size size = row->getContentSize();
        y -= size.height / 2 + kMargin;
        row->setPosition({size.width / 2 + kMargin, y});
    }
    MenuItem* back = static_cast<MenuItem*>(back_->getChildren().front().get());
    back_->setPosition({back->getContentSize().width / 2 + kMargin, y - back->getContentSize().height});
}

void BlockSettingsScene::layOut(bool landscape) {
    SetPos();
    const Size window = winSize();
    // 14 steps of 300 make a strip 4200 long, vertical at the right edge or horizontal along the
    // bottom.
    const float length = kPictureStep * kPictureCount;
    if (landscape) {
        scrollView_->setViewSize({kPictureStep, window.height});
        scrollView_->setPosition({window.width - kPictureStep, 0});
        scrollView_->setDirection(ScrollDirection::Vertical);
        scrollView_->setContentSize({kPictureStep, length});
    } else {
        scrollView_->setViewSize({window.width, kPictureStep});
        scrollView_->setPosition({});
        scrollView_->setDirection(ScrollDirection::Horizontal);
        scrollView_->setContentSize({length, kPictureStep});
    }
    for (size_t i = 0; i < pictures_.size(); ++i) {
        const float along = kPictureStep * static_cast<float>(i);
        pictures_[i]->setPosition(landscape ? Point(0, along) : Point(along, 0));
    }
    // The strip may have changed its axis, so an old offset would no longer fit.
    scrollView_->setContentOffset({});
}

void BlockSettingsScene::update(float /*delta*/) {
    // The pictures of the six shapes follow their sliders; the others keep their scales.
    for (size_t i = 0; i < rows_.size() && i < pictures_.size(); ++i) {
        // Taken from the table and not from the slider, so the picture shows the limited scale.
        pictures_[i]->setScale(BLOCK_SCALE.at(rows_[i]->getSlider()->getTag()));
    }
}

void BlockSettingsScene::PopScene() {
    director().popScene();
}
