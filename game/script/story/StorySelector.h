#pragma once

#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "game/script/story/StoryHandler.h"

class DungeonFloorModel;
class ScriptPlayer;
class TransferDataModel;

/// Finds the pending story that belongs to a screen, and builds its player. It is never shown.
class StorySelector : public engine::Layer {
public:
    /// For a look-up that does not depend on the floor.
    static constexpr int kAnyFloor = -1;

    static StorySelector* create() { return engine::make<StorySelector>(); }

    /// The first pending story whose condition names that class and floor, or null. It stays pending.
    StoryHandler* StoryCheckAndRead(const std::string& className, int dungeonId = kAnyFloor, int layerId = kAnyFloor);
    /// For the class of `host`; a null floor means any.
    StoryHandler* StoryCheckAndRead(const engine::Object* host, const DungeonFloorModel* floor);
    template <class Host>
    StoryHandler* StoryCheckAndRead(const DungeonFloorModel* floor) {
        return findOnFloor(engine::demangledName(typeid(Host)), floor);
    }

    /// A new player with the story's scene, for the host to add. Null without a handler, a script or a scene file.
    ScriptPlayer* readStoryScript(const StoryHandler* handler, bool play);
    /// Empty unless the handler's condition is that of a story.
    std::string getStoryId(const StoryHandler* handler) const;

    /// Asks the server for more pending stories.
    void reflashStoryId() { SendStoryStatus(); }

private:
    StoryHandler* findOnFloor(const std::string& className, const DungeonFloorModel* floor);
    void SendStoryStatus();
    void RecvStoryStatus(int code, TransferDataModel* reply);
    void StoryEntry(const engine::Array& storyIds);
};
