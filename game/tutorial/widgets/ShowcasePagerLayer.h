#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "game/collection/party/AbstPagerSelectorLayer.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/collection/records/ColorAttribute.h"
#include "game/tutorial/opening/OpeningLook.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/widgets/SpriteUtil.h"

/// What the carousels of the first run's gifts (the starter grimoire, the starter sword) share: the street behind a
/// dimmer, each page a picture with its aura and a shine that sweeps it every two seconds, and below them a board with
/// the colour, the name and a word on the one in front.
namespace showcase {

enum PageTag { kPictureTag = 100, kShineTag = 200, kAuraTag = 300 };

/// The places of the board and of what it holds, by orientation.
struct Layout {
    engine::Size board;
    engine::Point boardAt;  ///< As fractions of the window.
    engine::Size bar;
    engine::Point barAt;  ///< On the board.
    int barZ;             ///< Below 0 it is behind the board, else behind the words.
    engine::Point attributeAt;
    engine::Point nameAt;
    engine::Point descriptionAt;
    engine::Size descriptionBox;
    float pictureHeight;  ///< As a fraction of the page.
};

/// How the pages look.
struct Look {
    int auraParticles;  ///< 0 keeps the number of the particle file.
    float auraDrop;     ///< How far the aura stands below the picture.
    float shineScale;   ///< The shine's size as it starts to sweep.
};

/// The picture at the path that `fetch` gives, tried three times. A damaged copy in the cache is deleted after a try,
/// to be fetched again; a packaged placeholder never is. Without a picture the failure is reported from `place`.
engine::Sprite* loadPicture(const std::function<std::string()>& fetch, const std::string& cachePath, const char* place,
                            int id);
/// A page for the picture, or an empty page without one.
engine::Node* createPage(engine::Sprite* picture, ColorAttribute color, const Look& look);
/// Fades the node out, runs `change`, and fades it in again.
void fadeThrough(engine::Node* node, std::function<void()> change);
/// The icon of the colour; null for a colour that has none.
const char* attributeIcon(ColorAttribute color);
LabelFactory* boardLabel(float size, engine::Size box);

}  // namespace showcase

template <class Model>
class ShowcasePagerLayer : public AbstPagerSelectorLayer<Model> {
    using Base = AbstPagerSelectorLayer<Model>;

public:
    bool init() override;

    void scrollLayerScrollingStarted() override {
        Base::scrollLayerScrollingStarted();
        stopParticle();
    }
    void scrollLayerScrolledToPageNumber(unsigned page) override {
        Base::scrollLayerScrolledToPageNumber(page);
        startParticle();
    }
    void setPortraitLayout() override {
        Base::setPortraitLayout();
        layOut(false);
    }
    void setLandscapeLayout() override {
        Base::setLandscapeLayout();
        layOut(true);
    }

protected:
    virtual const showcase::Layout& layoutFor(bool landscape) const = 0;
    virtual const showcase::Look& look() const = 0;
    virtual void layOut(bool landscape);

    void onNextButtonClick() override {
        stopParticle();
        Base::onNextButtonClick();
    }
    void onPreviousButtonClick() override {
        stopParticle();
        Base::onPreviousButtonClick();
    }
    void setPagerItemLayerPortraitLayout(unsigned, engine::Node* page, engine::Size pageSize) override {
        placePage(page, {pageSize.width / 2, pageSize.height * layoutFor(false).pictureHeight});
    }
    void setPagerItemLayerLandscapeLayout(unsigned, engine::Node* page, engine::Size pageSize) override {
        // In the right half of the window, beside the board.
        const float rightHalf = pageSize.width / 2 + engine::winSize().width / 4;
        placePage(page, {rightHalf, pageSize.height * layoutFor(true).pictureHeight});
    }
    void setPagerLandscapeLayout() override;

    void startParticle();
    void stopParticle();
    void shineMonster(float dt);
    void updateAttr(ColorAttribute color);
    void updateText(engine::LabelTTF* label, std::string text);

    engine::Sprite* background_ = nullptr;
    engine::LayerColor* dimmer_ = nullptr;
    engine::Scale9Sprite* infoFrame_ = nullptr;
    engine::Scale9Sprite* barFrame_ = nullptr;
    engine::Sprite* attribute_ = nullptr;
    LabelFactory* name_ = nullptr;
    LabelFactory* description_ = nullptr;

private:
    engine::Node* pageAt(unsigned index) const;
    void placePage(engine::Node* page, engine::Point at) const;
    void showAura(engine::Node* page, bool shown) const;

    bool shining_ = false;
    /// From a drag or an arrow until the pages are at rest again.
    bool changingPage_ = false;
};

namespace showcase {
enum Depth { kBackgroundZ = -20, kDimmerZ = -10, kFrameZ = 300, kWordsZ = 1 };
constexpr float kShineInterval = 2;
}  // namespace showcase

template <class Model>
bool ShowcasePagerLayer<Model>::init() {
    using namespace showcase;
    if (!Base::init()) return false;
    dimmer_ = engine::LayerColor::create({0, 0, 0, 128});
    this->addChild(dimmer_, kDimmerZ);

    infoFrame_ = SpriteUtil::createScalableSprite(FrameType::BBlack);
    this->addChild(infoFrame_, kFrameZ);
    const Layout& layout = layoutFor(false);
    barFrame_ = infoFrame_->add(SpriteUtil::createScalableSprite(FrameType::BBorder), {}, layout.barZ);
    attribute_ = infoFrame_->add(engine::Sprite::create(attributeIcon(kColorRed)), {}, kWordsZ);
    name_ = infoFrame_->add(boardLabel(37, {430, 45}), {}, kWordsZ);
    description_ = infoFrame_->add(boardLabel(32, layout.descriptionBox), {}, kWordsZ);
    return true;
}

template <class Model>
void ShowcasePagerLayer<Model>::layOut(bool landscape) {
    const engine::Size window = engine::winSize();
    if (background_) background_->removeFromParent();
    background_ = opening::addStreet(this, showcase::kBackgroundZ);
    dimmer_->setContentSize(window);

    const showcase::Layout& layout = layoutFor(landscape);
    infoFrame_->setContentSize(layout.board);
    infoFrame_->setPosition(window.at(layout.boardAt.x, layout.boardAt.y));
    barFrame_->setContentSize(layout.bar);
    barFrame_->setPosition(layout.barAt);
    attribute_->setPosition(layout.attributeAt);
    name_->setPosition(layout.nameAt);
    description_->setPosition(layout.descriptionAt);
    description_->setDimensions(layout.descriptionBox);

    if (landscape && this->arrowMenu && this->nextArrow && this->previousArrow) {
        // The picture stands in the right half, beside the board, and the arrows flank it.
        const float offset = window.width / 4 - 25;
        this->arrowMenu->setContentSize({window.width * 0.75f, window.height});
        this->nextArrow->setPositionX(window.width / 4 + offset);
        this->previousArrow->setPositionX(window.width / 4 - offset);
    }
}

template <class Model>
void ShowcasePagerLayer<Model>::setPagerLandscapeLayout() {
    Base::setPagerLandscapeLayout();
    const engine::Size window = engine::winSize();
    if (this->pager) this->pager->setPagesIndicatorPosition({window.width * 0.75f, std::ceil(window.height / 8.8f)});
}

template <class Model>
void ShowcasePagerLayer<Model>::placePage(engine::Node* page, engine::Point at) const {
    const engine::Point auraAt = at - engine::Point(0, look().auraDrop);
    for (engine::Node* child : page->getChildren()) {
        child->setPosition(child->getTag() == showcase::kAuraTag ? auraAt : at);
    }
}

template <class Model>
void ShowcasePagerLayer<Model>::updateAttr(ColorAttribute color) {
    const char* path = showcase::attributeIcon(color);
    if (!path) return;
    showcase::fadeThrough(attribute_, [icon = attribute_, path] {
        if (engine::Texture* texture = engine::textureCache().addImage(path)) icon->setTexture(texture);
    });
}

template <class Model>
void ShowcasePagerLayer<Model>::updateText(engine::LabelTTF* label, std::string text) {
    showcase::fadeThrough(label, [label, text = std::move(text)] { label->setString(text); });
}

// ---- The aura of the page at rest, and its shine

template <class Model>
engine::Node* ShowcasePagerLayer<Model>::pageAt(unsigned index) const {
    return this->pager && index < this->getPageCount() ? this->pager->getPages()[index].get() : nullptr;
}

template <class Model>
void ShowcasePagerLayer<Model>::showAura(engine::Node* page, bool shown) const {
    auto* aura = page ? dynamic_cast<engine::ParticleSystem*>(page->getChildByTag(showcase::kAuraTag)) : nullptr;
    if (!aura) return;
    if (shown) {
        aura->resetSystem();
    } else {
        aura->stopSystem();
    }
    aura->setVisible(shown);
}

template <class Model>
void ShowcasePagerLayer<Model>::startParticle() {
    changingPage_ = false;
    showAura(pageAt(this->getSelectedIndex()), true);
    if (!std::exchange(shining_, true)) {
        this->schedule(engine::bind(this, &ShowcasePagerLayer::shineMonster), showcase::kShineInterval);
    }
}

template <class Model>
void ShowcasePagerLayer<Model>::stopParticle() {
    changingPage_ = true;
    if (std::exchange(shining_, false)) this->unschedule(engine::bind(this, &ShowcasePagerLayer::shineMonster));
    for (unsigned index = 0; index < this->getPageCount(); ++index) showAura(pageAt(index), false);
}

template <class Model>
void ShowcasePagerLayer<Model>::shineMonster(float) {
    if (changingPage_) return;
    engine::Node* page = pageAt(this->getSelectedIndex());
    engine::Node* shine = page ? page->getChildByTag(showcase::kShineTag) : nullptr;
    if (!shine) return;
    shine->stopAllActions();
    shine->setScale(look().shineScale);
    shine->setOpacity(255);
    shine->runAction(engine::spawn(engine::scaleBy(1, 1.4f), engine::fadeTo(1, 0)));
}
