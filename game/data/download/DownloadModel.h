#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// What a foreground download has to fetch.
namespace DownloadType {
/// During the tutorial: the foreground set with the tutorial set, beside the prologue, which it waits for.
constexpr int Bulk = 0;
/// A newer foreground revision, beside the cutting game.
constexpr int Difference = 1;
/// Both sets for a player who has finished the tutorial elsewhere.
constexpr int Restore = 2;
}  // namespace DownloadType

/// The asset revisions and file lists that the version check delivered, and what the device has of them.
/// A list is kept as JSON text; reading one that is no JSON array sends an error report and answers nothing.
class DownloadModel {
public:
    static DownloadModel* getInstance();

    /// Takes the "revisions" of the version check. An empty dictionary changes nothing.
    void init(const engine::Dictionary& revisions);

    /// Nothing when the server sent a revision that no int holds; the downloads refuse it as they do a broken list.
    std::optional<int> getForeVersion() const { return foreVersion_; }
    std::optional<int> getBackVersion() const { return backVersion_; }

    std::optional<engine::Array> getForeVersionJson() const;
    const std::string& getBackVersionJson() const { return backJson_; }
    std::optional<engine::Array> getTutorialJson() const;
    std::optional<engine::Array> getIncludeJson() const { return createForeIncludeTutorialString(); }
    /// The groups of the foreground list followed by those of the tutorial list.
    std::optional<engine::Array> createForeIncludeTutorialString() const;
    /// The texts of the lists that a foreground download of this type reads, in order, for reading on another thread.
    std::vector<std::string> getForegroundListTexts() const;
    void setForeJson(std::string text) { foreJson_ = std::move(text); }
    void setTutorialJson(std::string text) { tutorialJson_ = std::move(text); }
    void setIncludeJson(std::string text) { includeJson_ = std::move(text); }

    /// The player's tutorial step: 0 when done, else 1 to 8.
    void setTutorialFlg(int step) { tutorialFlg_ = step; }
    /// One of `DownloadType`.
    int getDownloadType() const;
    bool isNeedDownload();

    /// The foreground revision that is completely on the device; -1 before the first download, and for a stored value
    /// that is no revision. Earlier versions stored it as a float, which still reads.
    static int getFileVersion();
    static void setFileVersion(int revision);
    bool isFirstDownload() const;
    /// Whether the server has a newer foreground revision, or one that the download will refuse.
    bool isDifferenceFore() const;

    bool isTutorialDownloaded() const;
    void setIsTutorialDownloaded(bool downloaded);
    bool isBulkDownloaded() const;
    void setIsBulkDownloaded(bool downloaded);

private:
    DownloadModel() = default;

    std::string foreJson_;
    std::string backJson_;
    std::string tutorialJson_;
    std::string includeJson_;
    std::optional<int> foreVersion_ = 0;
    std::optional<int> backVersion_ = 0;
    int tutorialFlg_ = 0;
};
