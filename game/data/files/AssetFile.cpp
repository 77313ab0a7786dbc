/*
 * Works out from a kind and an id or listed name where an asset lies on the CDN and where it is
 * stored on the device. One table describes how each kind is named, and both factories go through
 * `locate`, which puts the same item into the table's two formats. A listed name must pass the
 * containment check first, since it becomes part of a path. The later steps, making the folder and
 * finding where to unpack, start from the stored path and kind.
 */
#include "game/data/files/AssetFile.h"

#include "engine/Engine.h"
#include "game/app/Settings.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/files/OVFileUtils.h"

namespace {

/// How the files of one kind are named. The two names are formats for the id or the listed name.
struct Naming {
    const char* server;
    const char* cdnName;
    // A function instead of a text, so the folder is asked for at each lookup and not fixed when
    // the table is built.
    std::string (*folder)();
    const char* localName;
    /// Below `folder`; null for a kind that never comes packed.
    const char* unpackInto = nullptr;
};

const Naming& namingOf(DownloadFileKind kind) {
    using enum DownloadFileKind;
    using Path = DirectoryPath;
    static const std::map<DownloadFileKind, Naming> kNamings = {
        {Grimoire, {"Grimoires", "Girl%03d.png", Path::getGrimoireDirPath, "GB%03d.png"}},
        {GrimoireThumb, {"Grimoires", "ThumbGirl%03d.png", Path::getGrimoireDirPath, "GT%03d.png"}},
        {GrimoireCutIn, {"Grimoires", "CutInGirl%03d.png", Path::getGrimoireDirPath, "GC%03d.png"}},
        {Sword, {"Swords", "Sword%03d.png", Path::getSwordDirPath, "WI%03d.png"}},
        {SwordThumb, {"Swords", "ThumbSword%03d.png", Path::getSwordDirPath, "SWI%03d.png"}},
        {MaterialThumb, {"Materials", "ThumbMaterial%04d.png", Path::getMaterialDirPath, "MTI%03d.png"}},
        {MaterialAnimation, {"Materials", "ThumbMaterial%04dS.png", Path::getMaterialDirPath, "MTI%03dS.png"}},
        {Campaign, {"Campaign", "%s.png", Path::getCampaignDirPath, "%s.png"}},
        {Event, {"Event", "%s.png", Path::getEventDirPath, "%s.png"}},
        {GachaLayout, {"GachaLayout", "%s", Path::getGachaLayoutDirPath, "%s"}},
        {MapTile, {"MapTiles", "%s", Path::getMapTileDirPath, "MapTiles/%s"}},
        {Layout, {"CCB", "%s", Path::getCCBDirPath, "%s", "view/"}},
        {Story, {"Story", "%s", Path::getStoryDirPath, "%s", "story/"}},
        {BattleGround, {"BattleGround", "%s", Path::getBattleGroundDirPath, "%s", ""}},
        {Battle, {"Battle", "%s", Path::getBattleDirPath, "%s", "battle/"}},
    };
    // `at` throws for a kind without a row, so a new enumerator needs one here.
    return kNamings.at(kind);
}

template <class IdOrName>
AssetFile locate(DownloadFileKind kind, const IdOrName& item) {
    // The item's type must suit the row's formats: an int for "%03d", a text for "%s". Sword 7 is
    // "Sword007.png" on the CDN and "WI007.png" on the device.
    const Naming& naming = namingOf(kind);
    return {AssetFile::formatUrl(naming.server, engine::format(naming.cdnName, item)),
            naming.folder() + engine::format(naming.localName, item), kind};
}

}  // namespace

AssetFile AssetFile::withId(DownloadFileKind kind, int id) {
    return locate(kind, id);
}

std::optional<AssetFile> AssetFile::withName(DownloadFileKind kind, const std::string& name) {
    if (OVFileUtils::isContainedPath(name)) return locate(kind, name);
    engine::logWarning("Refused the asset name \"%s\".", name);
    return std::nullopt;
}

std::string AssetFile::formatUrl(const std::string& server, const std::string& file) {
    return OVFileUtils::pathCombine({settings::cdnBase(), "Images", server, file});
}

std::optional<std::string> AssetFile::unpackFolder() const {
    const Naming& naming = namingOf(kind);
    // Both tests are needed, because a kind with a target may also list loose files. A Story file
    // "a.zip" unpacks into "story/" below its folder, while "a.png" gives nothing.
    if (!naming.unpackInto || !OVFileUtils::isZipFile(localPath)) return std::nullopt;
    return naming.folder() + naming.unpackInto;
}

bool AssetFile::makeFolder() const {
    return OVFileUtils::createDirectories(localPath.substr(0, localPath.rfind('/')));
}
