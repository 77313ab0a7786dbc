/*
 * Produces a repeatable sequence of fractions from one state and uses them to pick rows by weight.
 * Each draw advances the state, so the order of calls decides the results.
 */
#include "server/core/Dice.h"

#include "server/core/Refusal.h"

namespace server {

double Dice::fraction() {
    // SplitMix64, spelled out because the standard's distributions may differ between libraries.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to below 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

const Json& Dice::weighted(const std::vector<Json>& rows, std::string_view weightColumn) {
    double total = 0;
    for (const Json& row : rows) total += row[weightColumn].real();
    require(total > 0, Code::ServerError);

    // With weights 1 and 3, a fraction of 0.5 gives a roll of 2: the first row leaves 1, the
    // second takes it below 0 and is chosen.
    double roll = fraction() * total;
    for (const Json& row : rows) {
        roll -= row[weightColumn].real();
        if (roll < 0) return row;
    }
    // Reached only if rounding in the subtractions leaves the roll at 0 or just above.
    return rows.back();
}

}  // namespace server
