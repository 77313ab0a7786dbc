/*
 * Builds banners from the offer's entries and stacks them with the cells into one scrollable
 * column. A banner whose entry or picture is unusable fails its init. The list does not switch its
 * own filter: a filter event goes out through the callback, and the owner answers by setting the
 * filter and asking for a layout, which hides or restacks the cells.
 */
#include "game/shop/gacha/GachaScrollContent.h"

#include "game/shop/gacha/GachaCells.h"

using namespace engine;

namespace {

constexpr int kItemZ = 10;
constexpr float kPressedScale = 1.05f;

}  // namespace

// ---- Banners

bool GachaBaseBanner::init(const Dictionary& entry) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    return analysisBannerDictionnary(entry);
}

bool GachaBaseBanner::analysisBannerDictionnary(const Dictionary& entry) {
    if (!entry.has("priority") || !entry.has("tab") || !entry.has("banner_img")) return false;
    priority_ = entry["priority"].asInt();
    tab_ = GachaWords::tab(entry["tab"].asString());
    setBannerImage(gachaPicturePath(entry["banner_img"].asString()));
    return picture_ != nullptr;
}

// Replaces an earlier picture. When the new one cannot be made, picture_ stays null, and
// analysisBannerDictionnary turns that into a failed init.
void GachaBaseBanner::setBannerImage(const std::string& path) {
    if (picture_) picture_->removeFromParent();
    picture_ = Sprite::create(path);
    if (!picture_) return;
    setContentSize(picture_->getContentSize());
    add(picture_, getContentSize().center());
}

bool GachaBaseBanner::isInside(Point world) const {
    return picture_ && picture_->getWorldBoundingBox().contains(world);
}

void GachaBaseBanner::press(bool pressed) {
    pressed_ = pressed;
    if (picture_) picture_->setScale(pressed ? kPressedScale : 1);
}

bool GachaBaseBanner::onTouchBegan(const Touch& touch) {
    if (!isInside(touch.location)) return false;
    press(true);
    return true;
}

// Sliding off the picture drops the press and sliding back restores it, so onTouchEnded reports a
// tap only if the last tracked position was inside.
void GachaBaseBanner::onTouchMoved(const Touch& touch) {
    press(isInside(touch.location));
}

void GachaBaseBanner::onTouchEnded(const Touch&) {
    if (!pressed_) return;
    press(false);
    tapped_(tab_);
}

GachaBaseBanner* GachaBannerFactory::CreateBanner(const Dictionary* entry) {
    return entry ? GachaBaseBanner::create(*entry) : nullptr;
}

// ---- The list

bool GachaScrollContent::init(const RefVector<GachaBaseBanner>& banners, const RefVector<GachaBaseCell>& cells) {
    if (!Layer::init()) return false;
    banners_ = banners;
    cells_ = cells;
    for (GachaBaseBanner* banner : banners_) addChild(banner, kItemZ);
    for (GachaBaseCell* cell : cells_) addChild(cell, kItemZ);
    return true;
}

// An item with tab None passes under every filter, and a filter other than Grimoires or Swords
// lets every item through.
bool GachaScrollContent::passes(GachaType tab) const {
    if (tab == GachaType::None) return true;
    return (filter_ != GachaType::Grimoires && filter_ != GachaType::Swords) || filter_ == tab;
}

bool GachaScrollContent::checkFilterTargetCell(const GachaBaseCell* cell) const {
    return passes(cell->getTab());
}

bool GachaScrollContent::checkFilterTargetBanner(const GachaBaseBanner* banner) const {
    return passes(banner->getTab());
}

// With two items, 100 high below and 50 above, the centres are at 30 + 50 = 80 and 160 + 25 = 185,
// and the content is 240 high: 30 points stay free below, between and above.
void GachaScrollContent::layOut(float width) {
    // From the bottom up: the last cell lowest, the first banner highest.
    float height = kGap;
    float widest = width;
    const auto stack = [&](Node* item, bool shown) {
        item->setVisible(shown);
        // A hidden item returns before height grows, so it leaves no hole in the column.
        if (!shown) return;
        const Size size = item->getContentSize();
        item->setIgnoreAnchorPointForPosition(false);
        item->setAnchorPoint(anchor::Center);
        item->setPositionY(height + size.height / 2);
        height += size.height + kGap;
        widest = std::max(widest, size.width);
    };
    for (auto cell = cells_.rbegin(); cell != cells_.rend(); ++cell) stack(*cell, checkFilterTargetCell(*cell));
    for (auto banner = banners_.rbegin(); banner != banners_.rend(); ++banner) stack(*banner, true);
    if (height > kGap) height -= kGap;
    setContentSize({widest, height + kGap});
    // Centring waits until here because widest is final only after the last item is stacked.
    for (Node* item : getChildren()) item->setPositionX(widest / 2);
}

void GachaScrollContent::onFilterEvent(GachaType tab) {
    filterChanged_(tab == GachaType::Swords ? GachaType::Swords : GachaType::Grimoires);
}
