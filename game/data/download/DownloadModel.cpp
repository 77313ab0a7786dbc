/*
 * Decides whether a foreground download is due and of which type, from three sources: the
 * revisions and lists handed in by the server's answers, the player's tutorial step, and the marks
 * kept in the user defaults. The step and the lists live only in memory and have to be set before
 * the questions are asked; the marks outlast the session and are flushed with each change.
 */
#include "game/data/download/DownloadModel.h"

#include "game/data/files/IntPart.h"
#include "game/ui/text/CCJSONConverter.h"

using namespace engine;

namespace {

constexpr char kFileVersionKey[] = "File.ver";
constexpr char kTutorialDownloadedKey[] = "isTutorialDownloaded";
constexpr char kBulkDownloadedKey[] = "isBulkDownloaded";
constexpr int kNoFileVersion = -1;

constexpr int kTutorialDone = 0;
/// The tutorial's last step, which is its own download.
constexpr int kTutorialDownloadStep = 8;

void store(const char* key, Value value) {
    userDefaults().set(key, std::move(value));
    userDefaults().flush();
}

}  // namespace

DownloadModel* DownloadModel::getInstance() {
    static DownloadModel instance;
    return &instance;
}

void DownloadModel::init(const Dictionary& revisions) {
    if (revisions.empty()) return;
    foreVersion_ = intPartOf(revisions.getDouble("foreground"));
    backVersion_ = intPartOf(revisions.getDouble("background"));
    foreJson_ = revisions.getString("foreground_json");
    backJson_ = revisions.getString("background_json");
}

std::optional<Array> DownloadModel::getForeVersionJson() const {
    return CCJSONConverter::arrayFrom(foreJson_);
}

std::optional<Array> DownloadModel::getTutorialJson() const {
    return CCJSONConverter::arrayFrom(tutorialJson_);
}

// One unreadable list spoils the whole: half a set of groups is never returned.
std::optional<Array> DownloadModel::createForeIncludeTutorialString() const {
    std::optional<Array> groups = getForeVersionJson();
    const std::optional<Array> tutorial = getTutorialJson();
    if (!groups || !tutorial) return std::nullopt;
    groups->insert(groups->end(), tutorial->begin(), tutorial->end());
    return groups;
}

std::vector<std::string> DownloadModel::getForegroundListTexts() const {
    if (getDownloadType() == DownloadType::Difference) return {foreJson_};
    return {foreJson_, tutorialJson_};
}

// Steps 1 to 7 give a bulk download. Steps 0 and 8 give a difference if the tutorial set is on the
// device, else a restore; a step outside 0 to 8 also ends as a restore.
int DownloadModel::getDownloadType() const {
    if (tutorialFlg_ > kTutorialDone && tutorialFlg_ < kTutorialDownloadStep) return DownloadType::Bulk;
    const bool pastLessons = tutorialFlg_ == kTutorialDone || tutorialFlg_ == kTutorialDownloadStep;
    return pastLessons && isTutorialDownloaded() ? DownloadType::Difference : DownloadType::Restore;
}

bool DownloadModel::isNeedDownload() {
    // This has to precede the type. A finished player whose device holds revision 12 but lacks the
    // mark would otherwise be sent through a restore instead of a difference.
    if (!isFirstDownload()) setIsTutorialDownloaded(true);
    if (tutorialFlg_ == kTutorialDownloadStep) return false;
    switch (getDownloadType()) {
        // During the tutorial, a set that is already there is fetched again only if a bulk
        // download completed it and the server has moved on since.
        case DownloadType::Bulk: return !isTutorialDownloaded() || (isBulkDownloaded() && isDifferenceFore());
        case DownloadType::Difference: return isDifferenceFore();
        default: return true;
    }
}

int DownloadModel::getFileVersion() {
    return intPartOf(userDefaults().getDouble(kFileVersionKey, kNoFileVersion)).value_or(kNoFileVersion);
}

void DownloadModel::setFileVersion(int revision) {
    store(kFileVersionKey, revision);
}

bool DownloadModel::isFirstDownload() const {
    return getFileVersion() == kNoFileVersion;
}

bool DownloadModel::isDifferenceFore() const {
    // With 11 on the device, a server revision of 12 is a difference and 11 is not. A first
    // download compares as -1, so even revision 0 counts as newer.
    return !foreVersion_ || getFileVersion() < *foreVersion_;
}

bool DownloadModel::isTutorialDownloaded() const {
    return userDefaults().getBool(kTutorialDownloadedKey);
}

void DownloadModel::setIsTutorialDownloaded(bool downloaded) {
    store(kTutorialDownloadedKey, downloaded);
}

bool DownloadModel::isBulkDownloaded() const {
    return userDefaults().getBool(kBulkDownloadedKey);
}

void DownloadModel::setIsBulkDownloaded(bool downloaded) {
    store(kBulkDownloadedKey, downloaded);
}
