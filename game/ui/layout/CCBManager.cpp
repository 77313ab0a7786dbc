/*
 * Keeps the names of the registered loaders beside the engine's shared library, so that they can
 * be removed together, and reports layouts that cannot be read.
 */
#include "game/ui/layout/CCBManager.h"

#include <cerrno>

#include "game/app/ErrorReportWrapper.h"
#include "game/ui/layout/EffectLoaders.h"

using namespace engine;

CCBManager* CCBManager::getInstance() {
    static CCBManager instance;
    return &instance;
}

CCBManager::CCBManager() {
    // Goes straight to the library and not into loaderNames_, so deleteLoaders does not remove it
    // on this account.
    LoaderLibrary::shared().add("CCParticleSystemQuadForCCB", CCParticleSystemQuadForCCBLoader::loader());
}

void CCBManager::addLoader(const std::string& name, NodeLoader* loader) {
    // Adding a name again moves it to the end instead of listing it twice.
    std::erase(loaderNames_, name);
    loaderNames_.push_back(name);
    LoaderLibrary::shared().add(name, loader);
}

void CCBManager::deleteLoader(const std::string& name) {
    std::erase(loaderNames_, name);
    LoaderLibrary::shared().remove(name);
}

void CCBManager::deleteLoaders() {
    for (const std::string& name : loaderNames_) LoaderLibrary::shared().remove(name);
}

Node* CCBManager::readRoot(const std::string& path) {
    Node* root = LayoutReader().readFile(path);
    if (!root) reportUnreadableLayout("CCBManager::readFile", path);
    return root;
}

void reportUnreadableLayout(const std::string& place, const std::string& path) {
    // Copied first, because the calls that build the report may change errno.
    const int error = errno;
    ErrorReport::ErrorReportWrapper::create()->sendErrorToServer(place, error, "ccbFile read fail! file[%s]", path);
}
