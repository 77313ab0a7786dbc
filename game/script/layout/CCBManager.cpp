/*
 * Builds node trees from layout bytes held in memory. createNodeWithHandler goes through
 * createNode, and that through the shared cache, so a file is read only for a path that the cache
 * does not hold yet, while the tree is built anew on each call.
 */
#include "game/script/layout/CCBManager.h"

#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace SPlayer {

CCBCache* CCBCache::sharedCCBCache() {
    static CCBCache instance;
    return &instance;
}

Node* CCBCache::addCCB(const LayoutReader& reader, const std::string& path, Size parentSize) {
    if (path.empty()) return nullptr;
    // The key is the path as given: one with ".ccbi" and one without are two entries, and
    // removeCCB needs the same spelling.
    const auto [entry, isNew] = files_.try_emplace(path);
    // A failed read is stored as empty bytes, and the file is not tried again until removeCCB
    // drops the entry.
    if (isNew) entry->second = fileUtils().read(LayoutReader::fileName(path)).value_or("");
    return reader.read(entry->second, path, parentSize);
}

CCBManager* CCBManager::sharedManager() {
    static CCBManager instance;
    return &instance;
}

void CCBManager::registLoader(const std::string& className, NodeLoader* loader) {
    LoaderLibrary::shared().add(className, loader);
}

void CCBManager::unregistLoader(const std::string& className) {
    LoaderLibrary::shared().remove(className);
}

Node* CCBManager::createNode(const std::string& path) {
    Node* root = CCBCache::sharedCCBCache()->addCCB(LayoutReader(), path);
    if (!root) reportUnreadableLayout("CCBManager::createNode", path);
    return root;
}

CCBHandlerNode* CCBManager::createNodeWithHandler(const std::string& path) {
    auto* handler = CCBHandlerNode::create();
    handler->setSceneNode(createNode(path));
    return handler;
}

}  // namespace SPlayer
