/*
 * Maps each type of step to one timeline of the layout and ignores the step's value. A type
 * outside the table, or a timeline that the layout lacks, completes at once through playStep().
 */
#include "game/script/elements/SPFader.h"

namespace SPlayer {

void SPFader::receiveAction(const std::string& type, const engine::Value&) {
    static constexpr TimelineStep kSteps[] = {
        {"show", "SHOW"},
        {"hide", "HIDE"},
        {"out", "FADEOUT"},
        {"in", "FADEIN"},
        {"flash_once", "FLASH_ONCE"},
        {"flash_twice", "FLASH_TWICE"},
        {"fadeout_white", "FADEOUT_WHITE"},
        {"fadein_white", "FADEIN_WHITE"},
        {"fadeout_white_fast", "FADEOUT_WHITE_FAST"},
        {"fadein_white_fast", "FADEIN_WHITE_FAST"},
        {"fadeout_white_long", "FADEOUT_WHITE_LONG"},
        {"fadein_white_long", "FADEIN_WHITE_LONG"},
    };
    playStep(kSteps, type);
}

}  // namespace SPlayer
