#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "game/script/layout/CCBHandlerNode.h"

namespace SPlayer {

/// Keeps the bytes of layout files, so that each path is read from storage once. A failed read is kept too.
class CCBCache {
public:
    static CCBCache* sharedCCBCache();

    /// A new tree from the file's bytes, or null.
    engine::Node* addCCB(const engine::LayoutReader& reader, const std::string& path,
                         engine::Size parentSize = engine::winSize());
    void removeCCB(const std::string& path) { files_.erase(path); }

private:
    std::map<std::string, std::string> files_;
};

/// Builds the layouts of scripts and effects, which are needed again and again, from cached bytes.
class CCBManager {
public:
    static CCBManager* sharedManager();

    /// Replaces an earlier loader of that class name in the shared library.
    void registLoader(const std::string& className, engine::NodeLoader* loader);
    void unregistLoader(const std::string& className);

    /// The autoreleased root, which carries its `LayoutAnimator`. The path may leave out ".ccbi". A file that cannot be
    /// read is reported to the server and gives null.
    engine::Node* createNode(const std::string& path);
    /// Never null: for a file that cannot be read the handler is inactive.
    CCBHandlerNode* createNodeWithHandler(const std::string& path);
};

}  // namespace SPlayer
