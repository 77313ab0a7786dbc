/*
 * Creates stretchable frames from a table, swaps the texture of an existing sprite and picks the
 * plate for a rarity. A FrameType is the index of its table row, which tells whether the picture
 * is a file or a frame of a loaded sheet. Rows and enumerators must therefore change together and
 * keep the same order.
 */
#include "game/ui/widgets/SpriteUtil.h"

#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// Decides which factory createScalableSprite calls, and so whether a row's name is read as a file
// path or as a frame name.
enum Source { File, Sheet };

struct FramePicture {
    const char* name;
    Source source;
    /// The part that stretches.
    Rect capInsets;
};

/// By `FrameType`.
constexpr FramePicture kFrames[] = {
    {"stateless/Base/FrameA_Base_Black.png", File, {53, 53, 1, 1}},
    {"stateless/Base/FrameA_Base_Light.png", File, {53, 53, 1, 1}},
    {"stateless/Base/FrameA_Border.png", File, {53, 0, 1, 34}},
    {"stateless/Base/FrameB_Base_Black.png", File, {64, 64, 1, 1}},
    {"stateless/Base/FrameB_Base_Light.png", File, {64, 64, 1, 1}},
    {"stateless/Base/FrameB_Border.png", File, {64, 0, 1, 35}},
    {"stateless/Base/FrameC_Base_Black.png", File, {64, 64, 1, 1}},
    {"stateless/Base/FrameC_Base_Light.png", File, {64, 64, 1, 1}},
    {"stateless/Base/FrameC_Border.png", File, {64, 0, 1, 30}},
    {"stateless/Base/FrameC_Half_Black.png", File, {64, 16, 1, 1}},
    {"stateless/Base/FrameD.png", File, {10, 10, 4, 4}},
    {"stateless/Base/FrameD_Purple.png", File, {10, 10, 4, 4}},
    {"stateless/Base/FrameE.png", File, {21, 21, 1, 1}},
    {"stateless/Base/LargeButton.png", File, {90, 40, 20, 10}},
    {"stateless/Header/header_right_top.png", File, {25, 12, 1, 25}},
    {"stateless/Header/header_right_under.png", File, {25, 12, 1, 25}},
    {"stateless/Header/header_left.png", File, {25, 12, 1, 25}},
    {"stateless/Header/ChocolateFrame.png", File, {70, 52, 1, 52}},
    {"stateless/Header/ManaFrame.png", File, {70, 52, 1, 52}},
    {"GrimoireOut.png", Sheet, {48, 56, 40, 32}},
    {"GrimoireFrame1.png", Sheet, {48, 56, 40, 32}},
    {"GrimoireFrame2.png", Sheet, {48, 56, 40, 32}},
    {"GrimoireFrame3.png", Sheet, {48, 56, 40, 32}},
    {"GrimoireFrame4.png", Sheet, {48, 56, 40, 32}},
    {"GrimoireFrame5.png", Sheet, {48, 56, 40, 32}},
    {"GrimoireFrame6.png", Sheet, {48, 56, 40, 32}},
    {"stateless/Grimoire/GrimoireFrame_mask.png", File, {48, 56, 40, 32}},
    {"fra_day_fre.png", Sheet, {20, 20, 20, 20}},
    {"fra_normal.png", Sheet, {20, 20, 20, 20}},
    {"fra_red.png", Sheet, {20, 20, 20, 20}},
    {"fra_green.png", Sheet, {20, 20, 20, 20}},
    {"fra_blue.png", Sheet, {20, 20, 20, 20}},
    {"fra_purple.png", Sheet, {20, 20, 20, 20}},
    {"fra_yellow.png", Sheet, {20, 20, 20, 20}},
};

}  // namespace

Scale9Sprite* SpriteUtil::createScalableSprite(FrameType type) {
    const auto index = static_cast<size_t>(type);
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // refuses values on both sides of the table.
    if (index >= std::size(kFrames)) return nullptr;
    const auto& [name, source, capInsets] = kFrames[index];
    return source == File ? Scale9Sprite::create(name, capInsets)
                          : Scale9Sprite::createWithSpriteFrameName(name, capInsets);
}

Scale9Sprite* SpriteUtil::createScalableSprite(FrameType type, Size size) {
    Scale9Sprite* frame = createScalableSprite(type);
    // A missing picture is passed on as null, so callers have to test the result here as well.
    if (frame) frame->setContentSize(size);
    return frame;
}

void SpriteUtil::showTexture(Sprite* sprite, Texture* texture) {
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    // The sprite may have shown a part of another texture, so the rectangle is set to the bounds
    // of the new one.
    sprite->setTextureRect(texture->getBounds());
}

Texture* SpriteUtil::rarityPlate(int rarity) {
    // Stays for every rarity outside 2 to 5, which includes 1 and values that are out of range.
    const char* plate = "Gacha/RaretyNormal.png";
    switch (rarity) {
        case 2: plate = "Gacha/RaretyNormalPlus.png"; break;
        case 3: plate = "Gacha/RaretyRare.png"; break;
        case 4: plate = "Gacha/RaretyRarePlus.png"; break;
        case 5: plate = "Gacha/RaretySuperRare.png"; break;
    }
    // The answer can refer to the temporary string made from `plate`, which lives only to the end
    // of this statement. Keeping the reference in a variable would leave it dangling.
    return textureCache().addImage(getLocaleImagePath(plate));
}
