/*
 * Reads one floor of an event dungeon from the server's reply and turns the written line breaks in
 * its name into real ones when the name is asked for.
 */
#include "game/shop/events/EventLayerFloorModel.h"

using namespace engine;

namespace {

constexpr char kWrittenBreak[] = "¥n";

}  // namespace

std::string withLineBreaks(std::string text) {
    // The replacement contains no written break, so searching from the start again comes to an
    // end: "A¥nB¥nC" takes two rounds.
    for (size_t found; (found = text.find(kWrittenBreak)) != std::string::npos;) {
        text.replace(found, sizeof kWrittenBreak - 1, "\n");
    }
    return text;
}

EventLayerFloorModel::EventLayerFloorModel(const Value& floor)
    : floorId_(floor["dungeon_layer_id"].asInt()),
      layerName_(floor["layer_name"].asString()),
      battles_(floor["battles"].asInt()),
      stamina_(floor["stamina"].asInt()),
      rankExp_(floor["rank_exp"].asInt()),
      isNew_(floor["new"].asInt() == 1),
      isCleared_(floor["clear"].asInt() == 1),
      scenarioId_(floor["scenario_id"].asInt()),
      fieldId_(floor["img_path"].asInt()) {
    const Value& boss = floor["boss"];
    if (boss.isDictionary()) {
        bossId_ = boss["monster_id"].asInt();
        bossColor_ = boss["color"].asInt();
    }
    const Array& flags = floor["flgs"].asArray();
    // The flags are taken only when all seven are there; a shorter list leaves them at 0.
    if (flags.size() > 6) {
        for (size_t kind = 0; kind < blockFlags_.size(); ++kind) blockFlags_[kind] = flags[kind].asInt();
    }
}

std::string EventLayerFloorModel::getLayerName() const {
    return withLineBreaks(layerName_);
}
