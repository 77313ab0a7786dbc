/*
 * Takes the two base folders from the engine's file utilities and places the error reports and the
 * "DAT060/" folder below the caches.
 */
#include "game/data/files/DirectoryPath.h"

#include "engine/Engine.h"
#include "game/data/files/OVFileUtils.h"

std::string DirectoryPath::getDocumentsDirPath() {
    return engine::fileUtils().getWritablePath();
}

std::string DirectoryPath::getCachesDirPath() {
    return engine::fileUtils().getCachePath();
}

std::string DirectoryPath::getErrorReportPath() {
    return OVFileUtils::pathCombine(getCachesDirPath(), "ErrReport");
}

std::string getBlockDirPath() {
    return DirectoryPath::getCachesDirPath() + "DAT060/";
}
