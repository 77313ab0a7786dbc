#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// The developer scenes that can be opened by name: the hub, and those that nothing else leads to.
namespace DeveloperScenes {

struct Entry {
    const char* name;
    engine::Scene* (*create)();
};

const std::vector<Entry>& all();
/// Null for an unknown name, or when the scene cannot be made.
engine::Scene* create(const std::string& name);

}  // namespace DeveloperScenes
