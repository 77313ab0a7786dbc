/*
 * Lays the rows out from the top down and answers their taps. initWithProducts first works out the
 * full height, then hands a running point through setBanner, setRewardBanner and the product loop,
 * each of which places its part and moves the point down for the next. makeValueCell builds reward
 * and product cells alike and collects their glints for the repeating animation. Taps on cells and
 * banner pass inViewport first; purchases then go back to the list, invitations to the shop layer.
 */
#include "game/shop/store/ShopScrollContents.h"

#include "game/app/Settings.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/app/platform/RewardWrapper.h"
#include "game/data/player/UserModel.h"
#include "game/shop/store/ShopLabelList.h"
#include "game/shop/store/ShopLayer.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth {
    kFrameZ = 10,
    kTitlePlateZ = 20,
    kThumbnailZ = 40,
    kGlintZ = 50,
    kTitleZ = 100,
    kButtonZ = 100,
    kValueZ = 110,
    kFooterZ = 200,
};

constexpr Size kCellSize{518, 163};
/// The rule under the title, to the cell's right edge.
constexpr Size kTitlePlateSize{350, 34};
constexpr Point kTitlePlatePosition{258, 0};
constexpr Size kButtonSize{145, 45};
constexpr Size kFooterSize{519, 285};
constexpr Point kThumbnailPosition{-150, 0};
constexpr Point kTitlePosition{-81, 40};
constexpr Point kValuePosition{85.1f, -27.7f};
constexpr Point kButtonPosition{160.1f, -24.7f};
constexpr float kFooterGap = 80;
constexpr float kLinkX = -219;
constexpr float kLinkSpacing = 50;
constexpr float kBannerScale = 0.9f;
constexpr float kGlintStep = 0.06f;
constexpr char kThumbnail[] = "stateless/Shop/ThumbnailChocolate.png";
constexpr char kBanner[] = "Friend/SNSFriendBanner.png";

/// A legal page of the game's web site, and whether only Japanese players are shown it.
struct LegalLink {
    const char* word;
    const char* page;
    bool japaneseOnly;
};
constexpr LegalLink kLegalLinks[] = {
    {"WORD_AGREEMENT", "terms/", false},        {"WORD_LIMIT", "miseinen/", true},
    {"WORD_PRIVACY", "privacy_policy/", false}, {"WORD_COMMERCIAL", "trade/", true},
    {"WORD_SETTLEMENT", "shikin/", true},
};
// With all five links the rows stand at 80, 30, -20, -70 and -120, inside the footer's half height
// of 142.5; other languages get two, at 80 and 30.
constexpr float kFirstLinkY = 80;

}  // namespace

void ShopScrollContents::initWithProducts(const std::vector<PurchaseItem>& products, float width) {
    // The list's scroll view does not exist yet when this is called, so nothing here may ask for
    // it.
    const float scale = list_->getContentScale();
    const float pitch = kRowPitch * scale;
    const bool showsReward = UserModel::canShowReward();
    const int rows = static_cast<int>(products.size()) + (showsReward ? 1 : 0);
    // Five products at scale 1, without banner or reward cell, give 174 * 6 + 250 - 87 = 1207. The
    // first cell's middle is then at 1120, and after the last row the point stands at 250,
    // whatever the number of rows; the footer's middle goes 80 lower, at 170.
    float height = pitch * static_cast<float>(rows + 1) + 250 - pitch / 2;

    Point point{scale * width / 2, height - pitch / 2};
    // This sprite only serves to measure the banner; setBanner makes its own. Without a picture
    // the banner is left out and the rows keep their place.
    Sprite* banner = UserModel::canChocoBanner() ? Sprite::create(getLocaleImagePath(kBanner)) : nullptr;
    if (banner) {
        const float bannerHeight = banner->getContentSize().height * scale;
        height += bannerHeight;
        point = {scale * width / 2, height - bannerHeight / 2};
    }
    setContentSize({width, height});

    glints_.clear();
    if (banner) setBanner(point, scale);
    if (showsReward) setRewardBanner(point, scale);
    for (size_t index = 0; index < products.size(); ++index) {
        // The index becomes the button's tag, which buyProduct hands to payProduct, so the cells
        // must follow the order of the list's own products.
        Node* cell =
            makeValueCell(Product, products[index].itemName, products[index].priceText, static_cast<int>(index));
        cell->setScale(scale);
        add(cell, point);
        point.y -= pitch;
    }
    addFooter({scale * width / 2, point.y - kFooterGap * scale}, scale);
    StartCellLightAnimation();
}

void ShopScrollContents::setBanner(Point& point, float scale) {
    Node* holder = add(Node::create(), point);
    holder->setScale(scale);
    Sprite* normal = Sprite::create(getLocaleImagePath(kBanner));
    Sprite* selected = Sprite::create(getLocaleImagePath(kBanner));
    // The item's own scale of 0.9 applies to this sprite too: 0.95 / 0.9 * 0.9 shows it at 0.95
    // when pressed.
    selected->setScale(0.95f / kBannerScale);
    banner_ = MenuItemSprite::create(normal, selected, bind(this, &ShopScrollContents::tapBannerCallBack));
    banner_->setScale(kBannerScale);
    banner_->setEnabled(false);
    holder->add(Menu::create(banner_), {0, 0});
    point.y -= kBannerScale * normal->getContentSize().height * scale;
}

void ShopScrollContents::setEnabledBanner(bool enabled) {
    if (banner_) banner_->setEnabled(enabled);
}

void ShopScrollContents::setRewardBanner(Point& point, float scale) {
    Node* cell = makeValueCell(Reward, CCLocalizedString("WORD_CHOCOLATE"), "FREE", 0);
    cell->setScale(scale);
    add(cell, point);
    point.y -= kRowPitch * scale;
}

Node* ShopScrollContents::makeValueCell(ENUM_PRODUCTS_CELL_BUTTON_TYPE type, const std::string& title,
                                        const std::string& value, int tag) {
    Node* cell = Node::create();
    cell->add(SpriteUtil::createScalableSprite(FrameType::ABlack, kCellSize), {0, 0}, kFrameZ);
    Node* priceFrame = cell->add(SpriteUtil::createScalableSprite(FrameType::ABorder, kTitlePlateSize),
                                 kTitlePlatePosition, kTitlePlateZ);
    priceFrame->setAnchorPoint({1, 0});

    cell->add(Sprite::create(kThumbnail), kThumbnailPosition, kThumbnailZ);
    // A second thumbnail over the first, blended additively and invisible until
    // StartCellLightAnimation fades it in and out.
    if (Sprite* glint = cell->add(Sprite::create(kThumbnail), kThumbnailPosition, kGlintZ)) {
        glint->setBlendFunc(BlendFunc::additive());
        glint->setOpacity(0);
        glint->setScale(1.05f);
        glints_.push_back(glint);
    }

    // title.size() counts bytes, so the box is wider than a UTF-8 Japanese title needs: four kana
    // make 12 bytes and a width of 360. As the text is aligned left, the spare room stays on its
    // right.
    LabelFactory* titleLabel = cell->add(LabelFactory::create(title, 30, {30.f * static_cast<float>(title.size()), 33},
                                                              TextAlign::Left, VerticalAlign::Center),
                                         kTitlePosition, kTitleZ);
    titleLabel->setAnchorPoint({0, 0.5f});

    Node* valueLabel = type == Reward ? static_cast<Node*>(LabelFactory::create(value, 32))
                                      : NumberLabelBMFont::createSmallLabel(value);
    if (valueLabel) {
        valueLabel->setAnchorPoint({1, 0.5f});
        cell->add(valueLabel, kValuePosition, kValueZ);
    }

    const bool isReward = type == Reward;
    ButtonMenu* button = ButtonMenu::create(isReward ? "Button/Reward.png" : "Button/Buy001.png", kButtonSize,
                                            isReward ? MenuCallback(bind(this, &ShopScrollContents::showReward))
                                                     : MenuCallback(bind(this, &ShopScrollContents::buyProduct)));
    button->getButton()->setTag(tag);
    if (isReward) button->getButton()->setEnabled(RewardSupport::RewardWrapper::initialized);
    cell->add(button, kButtonPosition, kButtonZ);
    return cell;
}

void ShopScrollContents::addFooter(Point point, float scale) {
    Node* footer = add(Node::create(), point, kFooterZ);
    footer->setScale(scale);
    footer->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kFooterSize), {0, 0});
    const bool japanese = currentLanguage() == Language::Japanese;
    float y = kFirstLinkY;
    for (const LegalLink& link : kLegalLinks) {
        if (link.japaneseOnly && !japanese) continue;
        LabelFactory* label = LabelFactory::create(CCLocalizedString(link.word), 30);
        label->setAnchorPoint({0, 0.5f});
        MenuItem* item = MenuItemLabel::create(label, bind(this, &ShopScrollContents::tapAgreement));
        item->setAnchorPoint({0, 0.5f});
        Menu* menu = footer->add(Menu::create(item), {kLinkX, y});
        // One callback serves all the links, so each menu carries its address for tapAgreement to
        // read.
        menu->setUserData(Value(settings::webSite() + link.page));
        y -= kLinkSpacing;
    }
}

void ShopScrollContents::StartCellLightAnimation() {
    float wait = 0;
    for (const Ref<Sprite>& glint : glints_) {
        // Each glint starts 0.06 s after the one before, just as that one begins to fade out.
        glint->runAction(sequence(delay(wait), fadeIn(kGlintStep), fadeOut(kGlintStep)));
        wait += kGlintStep;
    }
    // The pause outlasts the wave: five glints give wait = 0.3, the last is dark again after 0.36
    // s, and the next round starts after 1.3 s or more.
    const float pause = 1 + static_cast<float>(randomBelow(20)) / 10 + wait;
    runAction(sequence(delay(pause), call(bind(this, &ShopScrollContents::StartCellLightAnimation))));
}

// Climbs from the button over its menu to the cell, and judges by the point where the menu sits.
// With contents of 1207 in a view of 806 the offset is -401: the first row gives 1120 - 24.7 - 401
// = 694.3 and counts, the fifth gives 424 - 24.7 - 401 = -1.7 and its tap is ignored.
bool ShopScrollContents::inViewport(const Node* button) const {
    const ScrollView* view = list_->getScrollView();
    const Node* menu = button->getParent();
    const Node* cell = menu ? menu->getParent() : nullptr;
    if (!view || !cell) return false;
    const float y = cell->getPositionY() + menu->getPositionY() * list_->getContentScale() + view->getContentOffset().y;
    return y >= 0 && y <= view->getViewSize().height;
}

void ShopScrollContents::buyProduct(MenuItem* button) {
    if (inViewport(button)) list_->payProduct(button->getTag());
}

void ShopScrollContents::showReward(MenuItem* button) {
    if (inViewport(button)) RewardSupport::RewardWrapper::showReward();
}

void ShopScrollContents::tapBannerCallBack(MenuItem* button) {
    if (!inViewport(button)) return;
    if (auto* shop = findAncestor<ShopLayer>()) shop->goInvitationLayer();
}

void ShopScrollContents::tapAgreement(MenuItem* item) {
    const Node* menu = item->getParent();
    if (!menu) return;
    // %f writes six decimals: a version of 1.5 is sent as ver=1.500000.
    NativeKit::BrowserLauncher::showWebView(menu->getUserData().asString() +
                                            format("?lang=%s&id=%d&ver=%f", LocalizedString::getLocaleCodeForOV(),
                                                   UserModel::getInstance()->getUid(), settings::clientVersion));
}
