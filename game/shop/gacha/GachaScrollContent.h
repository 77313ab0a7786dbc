#pragma once

#include "engine/Engine.h"
#include "game/shop/gacha/GachaTypes.h"

class GachaBaseCell;

/// A banner of the gacha tab: a picture that, were its touches switched on, would call back with its tab.
class GachaBaseBanner : public engine::Layer {
public:
    using Tapped = engine::Callback<void(GachaType)>;

    /// Null when the entry lacks "priority", "tab" or "banner_img".
    static GachaBaseBanner* create(const engine::Dictionary& entry) { return engine::make<GachaBaseBanner>(entry); }
    using Layer::init;
    virtual bool init(const engine::Dictionary& entry);

    int getPriority() const { return priority_; }
    GachaType getTab() const { return tab_; }
    virtual void setTapedCallback(Tapped tapped) { tapped_ = std::move(tapped); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    virtual bool analysisBannerDictionnary(const engine::Dictionary& entry);
    virtual void setBannerImage(const std::string& path);

private:
    bool isInside(engine::Point world) const;
    void press(bool pressed);

    int priority_ = 0;
    GachaType tab_ = GachaType::None;
    engine::Sprite* picture_ = nullptr;
    bool pressed_ = false;
    Tapped tapped_;
};

namespace GachaBannerFactory {
/// Null for a missing entry or one that makes no banner.
GachaBaseBanner* CreateBanner(const engine::Dictionary* entry);
}  // namespace GachaBannerFactory

/// The gacha tab's list: its banners above its cells, each group in ascending priority from the top, 30 points apart.
class GachaScrollContent : public engine::Layer {
public:
    static constexpr float kGap = 30;

    static GachaScrollContent* create(const engine::RefVector<GachaBaseBanner>& banners,
                                      const engine::RefVector<GachaBaseCell>& cells) {
        return engine::make<GachaScrollContent>(banners, cells);
    }
    using Layer::init;
    bool init(const engine::RefVector<GachaBaseBanner>& banners, const engine::RefVector<GachaBaseCell>& cells);

    /// Written by the gacha tab before each layout.
    void setFilter(GachaType filter) { filter_ = filter; }
    void setFilterCallback(engine::Callback<void(GachaType)> callback) { filterChanged_ = std::move(callback); }
    const engine::RefVector<GachaBaseCell>& getGachaBaseCells() const { return cells_; }

    bool checkFilterTargetCell(const GachaBaseCell* cell) const;
    bool checkFilterTargetBanner(const GachaBaseBanner* banner) const;

    virtual void setPortraitLayout(float width) { layOut(width); }
    virtual void setLandscapeLayout(float width) { layOut(width); }
    virtual void onFilterEvent(GachaType tab);

private:
    bool passes(GachaType tab) const;
    void layOut(float width);

    engine::RefVector<GachaBaseBanner> banners_;
    engine::RefVector<GachaBaseCell> cells_;
    GachaType filter_ = GachaType::Grimoires;
    engine::Callback<void(GachaType)> filterChanged_;
};
