/*
 * Answers where pictures lie on the device and downloads them when the caller wants the picture
 * itself. Most methods describe the picture as an `AssetFile` and pass it to a local helper:
 * `fetch` downloads it, `pathOf` only names its place and `erase` deletes it. Since all three
 * start from the same naming table, a picture is looked up and deleted exactly where it was
 * stored. Packaged pictures skip this and are formatted names, some of them valid only after their
 * sprite sheet is loaded.
 */
#include "game/data/files/ImageStore.h"

#include <cstdio>

#include "engine/Engine.h"
#include "game/app/bridge/NWWrapper.h"
#include "game/data/files/AssetFile.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/NetworkManager.h"
#include "game/home/map/CCBigImage.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using Kind = DownloadFileKind;

namespace {

constexpr char kNoImage[] = "stateless/Grimoire/Noimage.png";
constexpr char kNoThumbnail[] = "stateless/Grimoire/ThumbNoimage.png";
constexpr char kNoCutIn[] = "stateless/Grimoire/CutInNoimage.png";
constexpr char kNoEventImage[] = "stateless/Base/MenuBackground.png";

/// Nothing stands for a name that was refused.
using Picture = std::optional<AssetFile>;

Picture eventPicture(const char* prefix, int eventId) {
    // The locale code is part of the name, so each language has its own file: event 12 with the
    // code "en" gives "Event0012_en", to which the naming table adds ".png".
    return AssetFile::withName(Kind::Event, format("%s%04d_%s", prefix, eventId, LocalizedString::getLocaleCode()));
}

std::string pathOf(const Picture& picture) {
    return picture ? picture->localPath : "";
}

std::string fetch(const Picture& picture) {
    // The folder must exist before the download can write into it. The download is requested even
    // when the file is already there; a caller that wants to spare it checks first, as
    // `getMapLowImage` does.
    if (picture && picture->makeFolder()) OSNwWrapper::NWWrapper::downloadImage(picture->url, picture->localPath);
    return pathOf(picture);
}

std::string fetch(const Picture& picture, const char* placeholder) {
    const std::string path = fetch(picture);
    // The file's presence decides, not the outcome of the download, so a copy that is still there
    // from an earlier run is used before the placeholder.
    return fileUtils().exists(path) ? path : placeholder;
}

void erase(const Picture& picture) {
    // The result is ignored: deleting a picture that was never stored is no error.
    if (picture) std::remove(picture->localPath.c_str());
}

CCBigImage* tiledMap(int tilesZ, const char* failure) {
    const std::string list = fetch(AssetFile::withName(Kind::MapTile, "mapImage.plist"));
    // `fetch` answers the path even when the download failed, so only this check shows whether
    // there is a list to read.
    if (!fileUtils().exists(list)) {
        NetworkManager::sendError("ImageStore::getMapTileImage", -1, failure);
        return nullptr;
    }
    // "MapTiles/" repeats the subfolder in the local name of the MapTile kind. Tiles are stored
    // there, so the two must change together.
    return CCBigImage::nodeWithTilesFileTilesDirectoryTilesZ(list, ImageStore::getMapTileCachePath() + "MapTiles/",
                                                             tilesZ);
}

std::string frameOfSheet(const char* sheet, const char* framePattern, int color) {
    // The answer is a frame name and not a file path; it can be resolved only once the sheet is in
    // the frame cache.
    spriteFrameCache().addSpriteFramesWithFile(sheet);
    return format(framePattern, color);
}

}  // namespace

std::string ImageStore::getGirlImage(int grimoireId) {
    return fetch(AssetFile::withId(Kind::Grimoire, grimoireId), kNoImage);
}

std::string ImageStore::getThumbGirlImage(int grimoireId) {
    return fetch(AssetFile::withId(Kind::GrimoireThumb, grimoireId), kNoThumbnail);
}

std::string ImageStore::getCutInGirlImage(int grimoireId) {
    return fetch(AssetFile::withId(Kind::GrimoireCutIn, grimoireId), kNoCutIn);
}

std::string ImageStore::getSwordImage(int swordId) {
    return fetch(AssetFile::withId(Kind::Sword, swordId), kNoImage);
}

std::string ImageStore::getThumbSwordImage(int swordId) {
    return fetch(AssetFile::withId(Kind::SwordThumb, swordId), kNoThumbnail);
}

std::string ImageStore::getThumbMaterialImage(int materialId) {
    return fetch(AssetFile::withId(Kind::MaterialThumb, materialId), kNoThumbnail);
}

std::string ImageStore::getAnimationMaterialImage(int materialId) {
    return fetch(AssetFile::withId(Kind::MaterialAnimation, materialId), kNoThumbnail);
}

std::string ImageStore::getEventImage(int eventId) {
    return fetch(eventPicture("Event", eventId), kNoEventImage);
}

std::string ImageStore::getEventDetailImage(int eventId) {
    return fetch(eventPicture("EventDetail", eventId), kNoEventImage);
}

std::string ImageStore::getOpenEventImage(int eventId) {
    return fetch(eventPicture("EventDialog", eventId), kNoEventImage);
}

std::string ImageStore::getGachaLayoutImage(const std::string& file) {
    return fetch(AssetFile::withName(Kind::GachaLayout, file), kNoThumbnail);
}

std::string ImageStore::getMonsterImage(int monsterId) {
    // Monsters use the grimoire files: monster 5 and grimoire 5 are both "GB005.png". Unlike
    // `getGirlImage`, this has no placeholder.
    return fetch(AssetFile::withId(Kind::Grimoire, monsterId));
}

std::string ImageStore::getThumbMonsterImage(int monsterId) {
    return fetch(AssetFile::withId(Kind::GrimoireThumb, monsterId));
}

std::string ImageStore::getCampaignImage(const std::string& name) {
    return fetch(AssetFile::withName(Kind::Campaign, name));
}

std::string ImageStore::getGachaBannerImage(const std::string& cdnFile, const std::string& name) {
    Picture banner = AssetFile::withName(Kind::Campaign, name);
    // `name` decides the place on the device and `cdnFile` goes into the address, so each is
    // checked by itself. A refused `cdnFile` only skips the download, and the banner's usual path
    // is still answered.
    if (!banner || !OVFileUtils::isContainedPath(cdnFile)) return pathOf(banner);
    // Only the address changes. With `cdnFile` "b/x.png" and `name` "spring", the file
    // "Campaign/b/x.png" is stored as "spring.png". `formatUrl` adds no extension, so `cdnFile`
    // must bring its own.
    banner->url = AssetFile::formatUrl("Campaign", cdnFile);
    return fetch(banner);
}

std::string ImageStore::getGrimoireCachePath(int grimoireId) {
    return AssetFile::withId(Kind::Grimoire, grimoireId).localPath;
}

std::string ImageStore::getGrimoireThumbCachePath(int grimoireId) {
    return AssetFile::withId(Kind::GrimoireThumb, grimoireId).localPath;
}

std::string ImageStore::getGrimoireCutinCachePath(int grimoireId) {
    return AssetFile::withId(Kind::GrimoireCutIn, grimoireId).localPath;
}

std::string ImageStore::getSwordCachePath(int swordId) {
    return AssetFile::withId(Kind::Sword, swordId).localPath;
}

std::string ImageStore::getSwordThumbCachePath(int swordId) {
    return AssetFile::withId(Kind::SwordThumb, swordId).localPath;
}

std::string ImageStore::getMaterialThumbCachePath(int materialId) {
    return AssetFile::withId(Kind::MaterialThumb, materialId).localPath;
}

std::string ImageStore::getMaterialAnimationCachePath(int materialId) {
    return AssetFile::withId(Kind::MaterialAnimation, materialId).localPath;
}

std::string ImageStore::getEventImageCachePath(int eventId) {
    return pathOf(eventPicture("Event", eventId));
}

std::string ImageStore::getEventDetailImageCachePath(int eventId) {
    return pathOf(eventPicture("EventDetail", eventId));
}

std::string ImageStore::getOpenEventImageCachePath(int eventId) {
    return pathOf(eventPicture("EventDialog", eventId));
}

std::string ImageStore::getCampaignImageCachePath(const std::string& name) {
    return pathOf(AssetFile::withName(Kind::Campaign, name));
}

std::string ImageStore::getMapTileCachePath() {
    return DirectoryPath::getMapTileDirPath();
}

std::string ImageStore::getAreaCachePath(int areaId) {
    // Areas and dungeons have no download kind, so their names are formatted here: area 7 is
    // "A007.png".
    return DirectoryPath::getAreaDirPath() + format("A%03d.png", areaId);
}

std::string ImageStore::getDungeonCachePath(int dungeonId) {
    return DirectoryPath::getDungeonDirPath() + format("D%03d.png", dungeonId);
}

std::vector<std::string> ImageStore::getGachaLayoutImages() {
    // The GachaLayout kind stores files under their listed names, so these names can be passed to
    // `deleteGachaLayoutImage` as they are.
    return OVFileUtils::getFiles(DirectoryPath::getGachaLayoutDirPath());
}

void ImageStore::deleteGachaLayoutImage(const std::string& file) {
    erase(AssetFile::withName(Kind::GachaLayout, file));
}

void ImageStore::deleteGachaBannerImage(const std::string& name) {
    // Takes the banner's `name`, not its CDN file, because the stored file is called after the
    // former.
    erase(AssetFile::withName(Kind::Campaign, name));
}

CCBigImage* ImageStore::getMapTileImage() {
    return tiledMap(1, "fail read [mapImage.plist].");
}

CCBigImage* ImageStore::getMapTileImageCore() {
    return tiledMap(0, "マップタイルに必要なファイル「mapImage.plist」が取得できませんでした。");
}

std::string ImageStore::getMapLowImage() {
    const Picture picture = AssetFile::withName(Kind::MapTile, "mapImageLow.png");
    // A picture that is present is never fetched again here, so a changed one on the CDN shows
    // only after the local file is gone.
    return fileUtils().exists(pathOf(picture)) ? pathOf(picture) : fetch(picture);
}

void ImageStore::getMapTile(const std::string& path) {
    if (fileUtils().exists(path)) return;
    // Drops what the texture cache holds under this path, so that the next load reads the fetched
    // file.
    textureCache().removeTextureForKey(path);
    // Only the file name of `path` is used and the tile goes into the map tile folder. `path` must
    // therefore point there, or the check above misses the stored tile and each call fetches it
    // again.
    fetch(AssetFile::withName(Kind::MapTile, OVFileUtils::getFileName(path)));
}

std::string ImageStore::getVanishEffect(int color) {
    return frameOfSheet("stateless/Battle/VanishEffect.plist", "VanishEffect%d.png", color);
}

std::string ImageStore::getBattleCard(int color) {
    return frameOfSheet("stateless/Battle/BattleCard.plist", "BattleCard%d.png", color);
}

std::string ImageStore::getMonsterBorder(int color) {
    return frameOfSheet("stateless/Battle/MonsterBorders.plist", "MonsterBorder%d.png", color);
}

std::string ImageStore::getMonsterBar(int color) {
    return frameOfSheet("stateless/Battle/Monsterbar.plist", "Monsterbar%d.png", color);
}

std::string ImageStore::getGrimoireBorder(int color) {
    return format("stateless/Grimoire/GrimoireFrame%d.png", color);
}

std::string ImageStore::getGrimoireHilightBorder(int color) {
    return format("stateless/Grimoire/GrimoireHlFrame%d.png", color);
}

std::string ImageStore::getMarker(int number) {
    return format("stateless/Map/Mark%d.png", number);
}
