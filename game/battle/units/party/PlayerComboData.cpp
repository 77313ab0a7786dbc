/*
 * Adds up a turn's cuts into counts, bonuses and ability flags for each colour, and into the
 * totals of cuts and combo. A blade's commands are taken one by one and then once more as
 * neighbouring pairs. New blades build on what is there, so the data must be cleared between
 * turns.
 */
#include "game/battle/units/party/PlayerComboData.h"

#include "game/battle/board/BlockData.h"

namespace {

/// What a block that is harder to cut adds to the bonus of its colour.
float abilityBonus(unsigned ability) {
    const float oneWay = ability & kAbilityOneWay ? 0.5f : 0;
    // One way with cut twice gives 1, and with cut thrice 1.5. Cut twice wins if both bits are
    // set.
    if (ability & kAbilityCutTwice) return oneWay + 0.5f;
    return ability & kAbilityCutThrice ? oneWay + 1 : oneWay;
}

/// So that a filler counts as a tenth of a block.
constexpr double kFillerPenalty = 0.9;

}  // namespace

void PlayerComboData::addBlade(const std::vector<BlockCommand>& commands) {
    for (const BlockCommand& command : commands) {
        if (command.color != kColorNone) {
            addCut(command);
        } else if (!failedAfter.empty()) {
            // The mark goes to the latest cut, which may belong to an earlier blade. Before the
            // first cut there is nothing to mark.
            failedAfter.back() = true;
        }
    }
    combo += static_cast<float>(GetKindComboCnt(commands));
}

void PlayerComboData::finish(int groupsShot, int straightCuts) {
    if (std::ssize(cutColors) == groupsShot) {
        total += 1;
        combo += 1;
    }
    for (int color = kColorRed; color <= kColorRainbow; ++color) bonus[color] += static_cast<float>(straightCuts);
}

void PlayerComboData::addCut(const BlockCommand& command) {
    countFor(command.color);
    total += 1;
    combo += command.continuity > 1 ? 2 : 1;
    flags[command.color] |= static_cast<int>(command.ability);
    bonus[command.color] += command.bonus + abilityBonus(command.ability);
    cutColors.push_back(command.color);
    failedAfter.push_back(false);

    if (command.color == kColorFiller) AnalysisAttriZero(command);
    if (command.color == kColorRainbow) AnalysisAttriRainbow(command);
}

void PlayerComboData::AnalysisAttriZero(const BlockCommand& filler) {
    for (int color = kColorRed; color <= kColorPurple; ++color) {
        countFor(color);
        flags[color] |= kAbilityAllAttack;
        bonus[color] = static_cast<float>(static_cast<double>(bonus[color]) - kFillerPenalty + filler.bonus);
        --count[kColorFiller];
    }
}

void PlayerComboData::AnalysisAttriRainbow(const BlockCommand& rainbow) {
    for (int color = kColorRed; color <= kColorPink; ++color) {
        // This sets the colour's bit too, so `isCut(kColorPink)` holds after a rainbow even if no
        // pink block was cut.
        countFor(color);
        bonus[color] += rainbow.bonus;
        --count[kColorRainbow];
    }
}

// Two neighbours of one colour are a chain, which sends that colour's attack to every enemy. A rainbow matches
// anything.
int PlayerComboData::GetKindComboCnt(const std::vector<BlockCommand>& commands) {
    int chains = 0;
    // Three reds in a row make two chains: with a continuity of 1 each, they bring `combo` 3 + 2 =
    // 5. Writing `i + 1` keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < commands.size(); ++i) {
        const BlockCommand &first = commands[i], &second = commands[i + 1];
        // Otherwise two failed groups side by side would pass as a pair of one colour.
        if (first.color == kColorNone) continue;
        const bool firstIsWild = first.color == kColorRainbow, secondIsWild = second.color == kColorRainbow;
        if (first.color != second.color && !firstIsWild && !secondIsWild) continue;

        ++chains;
        // Red beside a rainbow hands on red's ability, whichever comes first.
        const BlockCommand& chosen = secondIsWild && !firstIsWild ? first : second;
        flags[chosen.color] |= static_cast<int>(chosen.ability | kAbilityAllAttack);
        if (!firstIsWild || !secondIsWild) continue;
        for (int color = kColorNone; color < kColorRainbow; ++color) flags[color] |= kAbilityAllAttack;
    }
    return chains;
}

void PlayerComboData::countFor(int color) {
    colorBits |= 1 << color;
    ++count[color];
}
