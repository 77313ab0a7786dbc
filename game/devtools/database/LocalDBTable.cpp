/*
 * Lays out query results as a grid of text labels inside a scroll view. init makes the rows
 * bottom-up and then the header through addLine, which records each line in lines_ and the widest
 * label of each column in widths_. Once the widths are final, a second pass sets the x of the
 * labels. From then on update hides the labels outside the view, and followWindow resizes the view
 * when the window turns.
 */
#include "game/devtools/database/LocalDBTable.h"

#include <algorithm>

#include "game/app/Notifications.h"
#include "game/data/network/LoadingLayer.h"

using namespace engine;

namespace {

constexpr Color4 kGrey{128, 128, 128, 255};
constexpr char kFont[] = "Arial";
constexpr float kFontSize = 32;
constexpr float kLabelGap = 20;
constexpr float kColumnGap = 10;
constexpr float kBottomMargin = 150;

}  // namespace

bool LocalDBTable::init(const std::vector<std::string>& columns, const std::vector<SqlValues>& rows) {
    if (!initWithColor(kGrey)) return false;
    LoadingLayer::showLoadingLayer();
    content_ = Node::create();

    // Rows stack upwards from the last, and the names of the columns go on top.
    float y = 0;
    // Building from the last row lets y grow from 0, so the total height need not be known
    // beforehand. A row without values still takes kFontSize of height.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::vector<LabelTTF*> line = addLine(*row, y);
        y += line.empty() ? kFontSize : line.front()->getContentSize().height;
    }
    const std::vector<LabelTTF*> header = addLine(columns, y);
    y += header.empty() ? 0 : header.front()->getContentSize().height;

    // Column positions wait until here because any line, the header included, may still have
    // widened a column. With widths of 100 and 60 the columns start at 0 and 110, and widest
    // becomes 180, counting the gap after the last column.
    float widest = 0;
    for (const std::vector<LabelTTF*>& line : lines_) {
        float x = 0;
        for (std::size_t column = 0; column < line.size(); ++column) {
            line[column]->setPositionX(x);
            x += widths_[column] + kColumnGap;
        }
        widest = std::max(widest, x);
    }
    content_->setContentSize({widest, y});

    const Size view = viewSize();
    scrollView_ = ScrollView::create(view, content_);
    scrollView_->setDirection(ScrollDirection::Both);
    scrollView_->setBounceable(false);
    // The top line, from its first column.
    scrollView_->setContentOffset({0, scrollView_->minContainerOffset().y});
    addChild(scrollView_, 0, kScrollViewTag);
    content_->setTag(kContentTag);
    setContentSize(view);
    notifications().addObserver(notice::kOrientationChanged, bind(this, &LocalDBTable::followWindow));
    scheduleUpdate();
    LoadingLayer::hideLoadingLayer();
    return true;
}

Size LocalDBTable::viewSize() {
    return {winSize().width, winSize().height - kBottomMargin};
}

// fromTop is how far the view was scrolled from the top line. It is measured before setViewSize,
// since the minimum offset depends on the height of the view, and is then added to the new
// minimum. clampOffset keeps the result in range when the new view leaves less to scroll.
void LocalDBTable::followWindow() {
    // The top line stays in view.
    const float fromTop = scrollView_->getContentOffset().y - scrollView_->minContainerOffset().y;
    scrollView_->setViewSize(viewSize());
    scrollView_->setContentOffset(
        scrollView_->clampOffset({scrollView_->getContentOffset().x, scrollView_->minContainerOffset().y + fromTop}));
}

std::vector<LabelTTF*> LocalDBTable::addLine(const std::vector<std::string>& texts, float y) {
    std::vector<LabelTTF*> line;
    float x = 0;
    for (std::size_t column = 0; column < texts.size(); ++column) {
        LabelTTF* label = LabelTTF::create(texts[column], kFont, kFontSize);
        label->setAnchorPoint(anchor::BottomLeft);
        // This x is provisional, as init sets the final one from widths_; y is final.
        content_->add(label, {x, y});
        x += label->getContentSize().width + kLabelGap;
        // Lines may differ in length, so widths_ grows with the longest one and holds an entry for
        // every column index that init reads.
        if (widths_.size() <= column) widths_.push_back(0);
        widths_[column] = std::max(widths_[column], label->getContentSize().width);
        line.push_back(label);
    }
    lines_.push_back(line);
    return line;
}

void LocalDBTable::update(float /*delta*/) {
    for (const std::vector<LabelTTF*>& line : lines_) {
        for (LabelTTF* label : line) label->setVisible(scrollView_->isNodeVisible(label));
    }
}
