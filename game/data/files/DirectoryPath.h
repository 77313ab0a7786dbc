/*
 * Gives each group of downloaded files a folder of its own below the device's cache folder, and
 * keeps the account file in the writable documents folder instead. Each call puts its path
 * together anew, and nothing here creates a folder, so whoever writes a file must make its folder
 * first.
 */
#pragma once

#include <string>

/// The device folders of downloaded assets, the account file and stored error reports. Every "DirPath" ends in "/".
class DirectoryPath {
public:
    static std::string getDocumentsDirPath();
    static std::string getCachesDirPath();

    // Full pictures, thumbnails and cut-ins share this folder; their local names differ by the
    // prefixes "GB", "GT" and "GC".
    static std::string getGrimoireDirPath() { return inCaches("DAT001/"); }
    static std::string getMonsterDirPath() { return inCaches("DAT002/"); }
    static std::string getSwordDirPath() { return inCaches("DAT003/"); }
    static std::string getMaterialDirPath() { return inCaches("DAT004/"); }
    static std::string getAreaDirPath() { return inCaches("DAT010/"); }
    static std::string getDungeonDirPath() { return inCaches("DAT011/"); }
    static std::string getBattleFieldDirPath() { return inCaches("DAT012/"); }
    static std::string getBattleGroundDirPath() { return inCaches("DAT020/"); }
    static std::string getEffectDirPath() { return inCaches("DAT030/"); }
    static std::string getCampaignDirPath() { return inCaches("DAT040/"); }
    static std::string getMapDirPath() { return inCaches("DAT050/"); }
    static std::string getMapTileDirPath() { return inCaches("DAT070/"); }
    static std::string getCCBDirPath() { return inCaches("DAT080/"); }
    static std::string getEventDirPath() { return inCaches("DAT090/"); }
    static std::string getStoryDirPath() { return inCaches("DAT100/"); }
    static std::string getBattleDirPath() { return inCaches("DAT110/"); }
    static std::string getGachaLayoutDirPath() { return inCaches("DAT120/"); }

    /// The account file.
    static std::string getSystemDatPath() { return getDocumentsDirPath() + "U001.dat"; }
    /// The folder of stored error reports, without a closing "/".
    static std::string getErrorReportPath();

private:
    // Joins the texts without adding a separator, so the cache path must end in "/" and `folder`
    // must bring its own closing "/", to which callers append file names directly.
    static std::string inCaches(const char* folder) { return getCachesDirPath() + folder; }
};

std::string getBlockDirPath();
