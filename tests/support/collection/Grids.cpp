#include "tests/support/collection/Grids.h"

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"

namespace support {

Query tileOf(int seq) {
    return ofType<ThumbImageLayer>().where("SEQ " + std::to_string(seq), [seq](engine::Node* node) {
        auto* grid = node->findAncestor<ThumbPagingLayer>();
        const int index = node->getTag();
        return grid && index >= 0 && index < std::ssize(grid->getBookModels()) &&
               grid->getBookModels()[index]->getSeqNo() == seq;
    });
}

bool turnTo(Game& game, int seq) {
    for (const char* arrow : {"ArrowRight.png", "ArrowLeft.png"}) {
        for (int pages = 0; !game.shows(tileOf(seq)) && game.shows(picture(arrow)) && pages < 20; ++pages) {
            game.tap(arrow);
        }
    }
    return game.shows(tileOf(seq));
}

void tapTile(Game& game, int seq) {
    turnTo(game, seq);
    game.tap(tileOf(seq));
}

}  // namespace support
