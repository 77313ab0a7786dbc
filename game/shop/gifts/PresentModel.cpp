/*
 * Turns one entry of the gift list into its fields and the nodes that show it. The type decides
 * which part of "value" is read, a grimoire's id and colour or a count, and createPresentValue
 * then builds the picture, frame and footer from those fields. It therefore has to run last in the
 * constructor.
 */
#include "game/shop/gifts/PresentModel.h"

#include "game/data/files/ImageStore.h"
#include "game/ui/effects/CCFlashSprite.h"
#include "game/ui/labels/NumberLabelBMFont.h"

using namespace engine;

namespace {

constexpr std::pair<const char*, PresentModel::Type> kTypes[] = {
    {"grimoire", PresentModel::Grimoire},
    {"chocolate", PresentModel::Chocolate},
    {"mana", PresentModel::Mana},
    {"gacha", PresentModel::Gacha},
};
constexpr float kThumbnailScale = 0.5f;
constexpr char kFrameSheet[] = "stateless/Grimoire/ThumbBig.plist";
constexpr int kFooterOpacity = 127;
constexpr int kCountZ = 20;

PresentModel::Type typeNamed(const std::string& name) {
    for (const auto& [text, type] : kTypes) {
        if (name == text) return type;
    }
    // A name not in the table is no error; the gift is kept and shown with blank sprites.
    return PresentModel::Unknown;
}

}  // namespace

PresentModel::PresentModel(const Value& gift)
    : presentId_(gift["pid"].asInt()),
      senderId_(gift["sid"].asInt()),
      from_(gift["from"].asString()),
      note_(gift["note"].asString()),
      type_(typeNamed(gift["type"].asString())) {
    const Value& value = gift["value"];
    if (type_ == Grimoire) {
        grimoireId_ = value["id"].asInt();
        color_ = value["color"].asInt();
    } else if (type_ != Unknown) {
        count_ = value["count"].asInt();
    }
    createPresentValue();
}

// Colours 2 to 5 have frames of their own and all others share the first: 3 gives
// "GrimoireFrame3.png", while 0 and 7 give "GrimoireFrame1.png".
std::string PresentModel::framePath(int color) {
    return format("GrimoireFrame%d.png", color >= 2 && color <= 5 ? color : 1);
}

void PresentModel::createPresentValue() {
    switch (type_) {
        case Grimoire:
            image_ = Sprite::create(ImageStore::getThumbGirlImage(grimoireId_));
            // The sheet must be loaded before a frame can be found by its name.
            spriteFrameCache().addSpriteFramesWithFile(kFrameSheet);
            frame_ = Sprite::createWithSpriteFrameName(framePath(color_));
            footer_ = Layer::create();
            // Returns before the scaling below, so a grimoire's picture is not halved.
            return;
        case Chocolate: image_ = CCFlashSprite::create("stateless/Shop/ThumbnailChocolate.png"); break;
        case Mana: image_ = CCFlashSprite::create("stateless/Shop/ThumbnailMana.png"); break;
        case Gacha: image_ = Sprite::create("stateless/Shop/ThumbnailTiket.png"); break;
        case Unknown:
            image_ = Sprite::create();
            frame_ = Sprite::create();
            return;
    }
    if (image_) image_->setScale(kThumbnailScale);
    frame_ = Sprite::create();
    footer_ = createFooterLable();
}

// Sized from the unscaled picture: one of 200 by 200 gives a strip of 100 by 40, as wide as the
// picture drawn at half scale.
Node* PresentModel::createFooterLable() const {
    const Size image = image_ ? image_->getContentSize() : Size();
    LayerColor* footer = LayerColor::create({0, 0, 0, kFooterOpacity}, {image.width / 2, image.height * 0.2f});
    // Lets the anchor point count when the strip is placed; PresentCellLayer later changes that
    // anchor to the top.
    footer->setIgnoreAnchorPointForPosition(false);
    footer->setAnchorPoint(anchor::Center);
    if (Node* count = NumberLabelBMFont::createSmallLabel(format("x%d", count_))) {
        footer->add(count, footer->getContentSize().at(0.5f, 0.3f), kCountZ);
    }
    return footer;
}
