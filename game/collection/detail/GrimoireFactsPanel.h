#pragma once

#include "engine/Engine.h"
#include "game/collection/records/BookComModel.h"

/// The lower part of the detail popup: a grimoire's tile, name and figures above a box for each of its two skills.
class GrimoireFactsPanel : public engine::Node {
public:
    static GrimoireFactsPanel* create() { return engine::make<GrimoireFactsPanel>(); }

    void showDetailLabels(BookComModel* model);
    /// Builds it anew, narrower in landscape.
    void layOut();

private:
    struct Skill {
        const char* captionKey;
        std::string name;
        engine::Color3 nameColor;
        std::string description;
        std::string levelLine;
    };

    void addNameFrame(float width);
    void addSkillBox(const Skill& skill, engine::Point corner, float width);

    engine::Ref<BookComModel> model_;
};
