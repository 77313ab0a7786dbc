#include "game/data/download/FileList.h"

#include "game/data/files/IntPart.h"
#include "game/ui/text/CCJSONConverter.h"

using namespace engine;

namespace {

constexpr int kFirstPriority = 1;
constexpr int kDefaultPriority = 50;
constexpr int kLastPriority = 99;

/// A folder of the CDN as the lists name it, and the files that one of its items stands for in each download.
struct Server {
    std::string_view name;
    bool listsIds;
    std::vector<DownloadFileKind> foreground;
    std::vector<DownloadFileKind> background;
};

/// In the order in which the background download goes through them.
const std::vector<Server>& servers() {
    using enum DownloadFileKind;
    static const std::vector<Server> kServers = {
        {"CCB", false, {Layout}, {Layout}},
        {"Grimoires", true, {Grimoire, GrimoireThumb}, {Grimoire, GrimoireThumb}},
        {"Swords", true, {SwordThumb, Sword}, {SwordThumb}},
        {"Materials", true, {MaterialThumb, MaterialAnimation}, {MaterialThumb, MaterialAnimation}},
        {"Campaign", false, {Campaign}, {Campaign}},
        {"Event", false, {Event}, {Event}},
        {"MapTiles", false, {MapTile}, {MapTile}},
        {"Story", false, {Story}, {Story}},
        {"BattleGround", false, {BattleGround}, {}},
        {"Battle", false, {Battle}, {}},
    };
    return kServers;
}

/// One item of a list. Only the background download heeds its priority.
struct BackGroundDownloadModel {
    const Server* server;
    /// The id in decimal, or the name.
    std::string file;
    int priority;
};
using Items = std::vector<BackGroundDownloadModel>;

const Server* findServer(const std::string& name) {
    for (const Server& server : servers()) {
        if (server.name == name) return &server;
    }
    return nullptr;
}

int getPriority(const Value& entry) {
    const Value& priority = entry["priority"];
    if (!priority.isNumber()) return kDefaultPriority;
    // Clamped before it is narrowed, so that no size of number wraps into the range.
    return intPartOf(std::clamp<double>(priority.asDouble(), kFirstPriority, kLastPriority)).value_or(kFirstPriority);
}

Items readItems(const Array& groups) {
    Items items;
    std::set<std::pair<const Server*, std::string>> listed;
    for (const Value& group : groups) {
        for (const Value& entry : group.asArray()) {
            const Server* server = findServer(entry["server"].asString());
            if (!server) continue;
            for (const Value& item : entry["file"].asArray()) {
                if (server->listsIds ? !item.isNumber() : !item.isString()) continue;
                // An id that no int holds names no file; wrapped, it would name another.
                const std::optional<int> id = server->listsIds ? intPartOf(item.asDouble()) : std::nullopt;
                if (server->listsIds && !id) continue;
                const std::string file = server->listsIds ? std::to_string(*id) : item.asString();
                if (listed.emplace(server, file).second) items.push_back({server, file, getPriority(entry)});
            }
        }
    }
    return items;
}

std::vector<AssetFile> filesOf(const Items& items, std::vector<DownloadFileKind> Server::*kinds) {
    std::vector<AssetFile> files;
    for (const auto& [server, file, priority] : items) {
        for (const DownloadFileKind kind : server->*kinds) {
            const auto asset =
                server->listsIds ? AssetFile::withId(kind, std::stoi(file)) : AssetFile::withName(kind, file);
            if (asset) files.push_back(*asset);
        }
    }
    return files;
}

}  // namespace

std::vector<AssetFile> FileList::readForeground(const Array& groups) {
    return filesOf(readItems(groups), &Server::foreground);
}

std::vector<AssetFile> FileList::readBackground(const Array& groups) {
    Items items = readItems(groups);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::tie(a.server, a.priority) < std::tie(b.server, b.priority);
    });
    return filesOf(items, &Server::background);
}

FileList::Read FileList::readForeground(const std::vector<std::string>& texts) {
    Array groups;
    for (const std::string& text : texts) {
        std::optional<Array> list = CCJSONConverter::quietArrayFrom(text);
        if (!list) return {{}, text};
        std::move(list->begin(), list->end(), std::back_inserter(groups));
    }
    return {readForeground(groups), std::nullopt};
}

FileList::Read FileList::readBackground(const std::string& text) {
    const std::optional<Array> groups = CCJSONConverter::quietArrayFrom(text);
    if (!groups) return {{}, text};
    return {readBackground(*groups), std::nullopt};
}
