/*
 * Finds the tile of an owned copy on a paged grid and turns the pages to it by the arrows. The
 * tile is described once as a query, and both ways of turning hand it to one loop along with a
 * function that finds the arrows, so a search can be kept to one screen.
 */
#include "tests/support/collection/Grids.h"

#include <functional>

#include "game/collection/grids/MaterialPagingLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/collection/records/ItemModel.h"

namespace support {

Query tileOf(int seq) {
    return ofType<ThumbImageLayer>().where("SEQ " + std::to_string(seq), [seq](engine::Node* node) {
        // The tag is the tile's index in its grid's records. A tag outside them makes the tile no
        // match instead of reading past the end.
        const int index = node->getTag();
        if (const auto* grid = node->findAncestor<ThumbPagingLayer>()) {
            const auto& records = grid->getBookModels();
            return index >= 0 && index < std::ssize(records) && records[index]->getSeqNo() == seq;
        }
        // The swords' grid.
        if (const auto* grid = node->findAncestor<MaterialPagingLayer>()) {
            const auto& records = grid->getBookModels();
            return index >= 0 && index < std::ssize(records) && records[index]->seq == seq;
        }
        return false;
    });
}

namespace {

bool turnPages(Game& game, const Query& tile, const std::function<Query(const char*)>& arrowOf) {
    for (const char* name : {"ArrowRight.png", "ArrowLeft.png"}) {
        const Query arrow = arrowOf(name);
        // Goes right as far as needed, then left, so pages on both sides of the first are reached.
        // A direction ends when the tile shows, the arrow is gone or 20 taps are spent.
        for (int pages = 0; !game.shows(tile) && game.shows(arrow) && pages < 20; ++pages) game.tap(arrow);
    }
    return game.shows(tile);
}

}  // namespace

bool turnTo(Game& game, int seq) {
    return turnPages(game, tileOf(seq), [](const char* name) { return picture(name); });
}

bool turnTo(Game& game, int seq, const Query& screen) {
    return turnPages(game, tileOf(seq).in(screen), [&](const char* name) { return picture(name).in(screen); });
}

void tapTile(Game& game, int seq) {
    turnTo(game, seq);
    game.tap(tileOf(seq));
}

}  // namespace support
