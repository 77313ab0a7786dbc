#pragma once

#include <string>
#include <vector>

class CCBigImage;

/// The paths of pictures by kind and id. A colour is a `ColorAttribute`.
class ImageStore {
public:
    // These fetch the picture from the CDN, blocking the calling thread, and answer its path, or a packaged
    // placeholder when it cannot be had.
    static std::string getGirlImage(int grimoireId);
    static std::string getThumbGirlImage(int grimoireId);
    static std::string getCutInGirlImage(int grimoireId);
    static std::string getSwordImage(int swordId);
    static std::string getThumbSwordImage(int swordId);
    static std::string getThumbMaterialImage(int materialId);
    static std::string getAnimationMaterialImage(int materialId);
    static std::string getEventImage(int eventId);
    static std::string getEventDetailImage(int eventId);
    static std::string getOpenEventImage(int eventId);
    static std::string getGachaLayoutImage(const std::string& file);

    // These fetch likewise but have no placeholder: the path may name a missing file.
    static std::string getMonsterImage(int monsterId);
    static std::string getThumbMonsterImage(int monsterId);
    static std::string getCampaignImage(const std::string& name);
    /// Fetches `cdnFile` as the banner called `name`.
    static std::string getGachaBannerImage(const std::string& cdnFile, const std::string& name);

    // Where the pictures are kept; nothing is fetched. A name that would leave its folder answers empty text.
    static std::string getGrimoireCachePath(int grimoireId);
    static std::string getGrimoireThumbCachePath(int grimoireId);
    static std::string getGrimoireCutinCachePath(int grimoireId);
    static std::string getMonsterCachePath(int monsterId) { return getGrimoireCachePath(monsterId); }
    static std::string getMonsterThumbCachePath(int monsterId) { return getGrimoireThumbCachePath(monsterId); }
    static std::string getSwordCachePath(int swordId);
    static std::string getSwordThumbCachePath(int swordId);
    static std::string getMaterialThumbCachePath(int materialId);
    static std::string getMaterialAnimationCachePath(int materialId);
    static std::string getEventImageCachePath(int eventId);
    static std::string getEventDetailImageCachePath(int eventId);
    static std::string getOpenEventImageCachePath(int eventId);
    static std::string getCampaignImageCachePath(const std::string& name);
    static std::string getGachaBannerImageCachePath(const std::string& name) { return getCampaignImageCachePath(name); }
    static std::string getGachaBannerImage(const std::string& name) { return getGachaBannerImageCachePath(name); }
    static std::string getMapTileCachePath();
    static std::string getAreaCachePath(int areaId);
    static std::string getDungeonCachePath(int dungeonId);

    /// The file names of the gacha layout pictures on the device.
    static std::vector<std::string> getGachaLayoutImages();
    static void deleteGachaLayoutImage(const std::string& file);
    static void deleteGachaBannerImage(const std::string& name);

    /// The world map's tiled picture; null, with an error report, when its tile list cannot be had.
    static CCBigImage* getMapTileImage();
    static CCBigImage* getMapTileImageCore();
    /// The coarse picture that shows until the tiles are loaded.
    static std::string getMapLowImage();
    /// Fetches the tile when its file is missing.
    static void getMapTile(const std::string& path);

    // Packaged pictures. These four load their sheet and answer the name of a frame in it.
    static std::string getVanishEffect(int color);
    static std::string getBattleCard(int color);
    static std::string getMonsterBorder(int color);
    static std::string getMonsterBar(int color);

    static std::string getGrimoireBorder(int color);
    static std::string getGrimoireHilightBorder(int color);
    static std::string getGrimoireBorderBase() { return "stateless/Grimoire/GrimoireFrameBase.png"; }
    static std::string getSelectHelperBack() { return "stateless/Map/MapSelectHelper.png"; }
    static std::string getMonsterTurn() { return "stateless/Battle/MonsTurn.png"; }
    static std::string getMarker(int number);
    static std::string getExperienceBall() { return ""; }
};
