/*
 * Loads a story's condition file into a handler and answers text lookups from it.
 */
#include "game/script/story/StoryHandler.h"

using namespace engine;

StoryHandler* StoryHandler::createFromFile(const std::string& path) {
    const Value condition = fileUtils().readPropertyList(path);
    // A file whose root is no dictionary gives null as well.
    if (!condition.isDictionary()) return nullptr;
    StoryHandler* handler = create();
    handler->setCondition(condition.asDictionary());
    return handler;
}

std::string StoryHandler::conditionPath(int storyId) {
    // Pads to five digits: 42 gives condition00042.plist.
    return format("Story/condition%05d.plist", storyId);
}

std::string StoryHandler::getText(std::string_view key) const {
    const Value& entry = condition_[key];
    return entry.isString() ? entry.asString() : std::string();
}
