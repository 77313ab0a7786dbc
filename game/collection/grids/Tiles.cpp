/*
 * Copies a record's picture, frame, stars and footer text onto a tile through its setters. The
 * functions set only what the record has and do not clear the rest, so a reused tile has to be
 * blanked first, as TileGrid does.
 */
#include "game/collection/grids/Tiles.h"

#include "game/collection/records/BookComModel.h"
#include "game/collection/records/MaterialModel.h"
#include "game/collection/records/SwordModel.h"
#include "game/data/files/ImageStore.h"

using namespace engine;

namespace tiles {

void showLevel(ThumbImageLayer& tile, int level, int maxLevel) {
    tile.setFooterLabelHidden(level < 1);
    // Tested before the maximum, so that level 0 of 0 shows nothing rather than "Lv.MAX".
    if (level < 1) {
        tile.setFooterLabelText("");
    } else if (level == maxLevel) {
        tile.setFooterLabelText("Lv.MAX", ThumbImageLayer::getMaxLevelColor());
    } else {
        tile.setFooterLabelText(format("Lv.%d", level), color::White);
    }
}

void show(ThumbImageLayer& tile, const BookComModel& grimoire) {
    tile.setBorderImage(grimoire.getColorAttr());
    // The frame is already set here; the picture, stars and footer stay as they were.
    if (!grimoire.getHasImage()) return;
    tile.setForegroundImage(ImageStore::getThumbGirlImage(grimoire.getTargetId()));
    tile.setRarity(grimoire.getRare());
    showLevel(tile, grimoire.getLevel(), grimoire.getMaxLevel());
}

void show(ThumbImageLayer& tile, const ItemModel& item) {
    constexpr int kLargestCountShown = 9999;
    tile.setBorderImage(item.colorAttr);
    tile.setRarity(item.rare);

    std::string footer;
    if (const auto* sword = dynamic_cast<const SwordModel*>(&item)) {
        tile.setFavorite(sword->isFavorite);
        tile.setForegroundImage(ImageStore::getThumbSwordImage(item.itemId));
        footer = format("Lv.%d", sword->level);
    } else if (const auto* material = dynamic_cast<const MaterialModel*>(&item)) {
        tile.setForegroundImage(ImageStore::getThumbMaterialImage(item.itemId));
        if (material->isShowCount) {
            // Pads to four places: 37 gives "x  37", 9999 gives "x9999", and 10000 gives "x9999+".
            footer = material->count > kLargestCountShown ? "x9999+" : format("x%4d", material->count);
        }
    }
    tile.setFooterLabelText(footer, color::White);
    // Needed after blanking, which hides the footer. A material that shows no count gets an empty
    // one.
    tile.setFooterLabelHidden(false);
}

}  // namespace tiles
