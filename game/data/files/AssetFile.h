#pragma once

#include <optional>
#include <string>

/// The kinds of files on the asset CDN. The resume database stores these values.
enum class DownloadFileKind {
    Campaign = 3,
    Layout = 4,
    Event = 5,
    Grimoire = 6,
    GrimoireThumb = 7,
    MapTile = 8,
    SwordThumb = 9,
    Sword = 10,
    MaterialThumb = 11,
    MaterialAnimation = 12,
    Story = 13,
    BattleGround = 14,
    Battle = 15,
    // No file list names these; they are only fetched on demand.
    GrimoireCutIn = 16,
    GachaLayout = 17,
};

/// Where one asset lies on the CDN and where it belongs on the device.
struct AssetFile {
    std::string url;
    std::string localPath;
    DownloadFileKind kind;

    /// For the kinds that go by id: grimoires, swords and materials.
    static AssetFile withId(DownloadFileKind kind, int id);
    /// For all other kinds. Names come from the server, so one that would leave the kind's folder gives nothing.
    static std::optional<AssetFile> withName(DownloadFileKind kind, const std::string& name);
    /// The address of a file in one of the CDN's folders.
    static std::string formatUrl(const std::string& server, const std::string& file);

    /// Where the file is unpacked; nothing unless it is an archive of a kind that comes packed.
    std::optional<std::string> unpackFolder() const;
    /// Creates the folder that the file belongs in.
    bool makeFolder() const;
};
