/*
 * Reads an MTL file into records, one for each distinct "newmtl" name, and finds them again by
 * name. Property lines go to the record added last, so their place in the file decides which
 * material they reach. Names are cut to the same length when stored and when looked up, so an
 * overlong name still finds its record.
 */
#include "game/ui/graphics/WaveFrontObjMaterial.h"

#include "engine/Engine.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/ui/graphics/GraphicManager.h"
#include "game/ui/graphics/TextAsset.h"

using namespace engine;

namespace {

void report(std::string_view pattern, const std::string& file) {
    ErrorReportWrapper::create()->sendErrorToServer("WaveFrontObjMaterial::LoadMaterialFromFile", -1, pattern, file);
}

void readProperty(WaveFrontObjMaterial::Record& record, std::string_view keyword, WordReader& words) {
    if (keyword == "Ka") {
        record.ambient = {words.number(), words.number(), words.number()};
    } else if (keyword == "Kd") {
        record.diffuse = {words.number(), words.number(), words.number()};
    } else if (keyword == "Ks") {
        record.specular = {words.number(), words.number(), words.number()};
    } else if (keyword == "map_Kd") {
        const std::string path(words.word());
        record.textureName = path.substr(0, WaveFrontObjMaterial::kLongestName);
        // "maps/stone.png" is asked for as "stone.png". Without a slash, rfind gives npos, and
        // npos + 1 wraps to 0, which keeps the whole path.
        record.textures[0] = GraphicManager::GetInstance()->CreatePreTexture(path.substr(path.rfind('/') + 1));
    }
}

}  // namespace

bool WaveFrontObjMaterial::LoadMaterialFromFile(const std::string& file) {
    records_.clear();
    const std::optional<std::string> text = readCachedTextAsset(file);
    if (!text) {
        logMissing("material library", file);
        report("マテリアル読み込みエラー [%s]", file);
        return false;
    }

    WordReader words(*text);
    for (std::string_view keyword = words.word(); !keyword.empty(); keyword = words.word()) {
        if (keyword == "newmtl") {
            const std::string_view name = words.word().substr(0, kLongestName);
            // Empty and repeated names add no record, so names stay unique.
            if (!name.empty() && indexOf(name) < 0) records_.push_back({std::string(name)});
        } else if (!records_.empty()) {
            // Properties ahead of the first "newmtl" have no record to go to and are skipped.
            readProperty(records_.back(), keyword, words);
        }
    }
    if (records_.empty()) report("No material found.[%s]", file);
    return true;
}

int WaveFrontObjMaterial::indexOf(std::string_view name) const {
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const Record& record) { return record.name == name.substr(0, kLongestName); });
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
}
