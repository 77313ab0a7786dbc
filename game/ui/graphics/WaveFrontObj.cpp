/*
 * Turns the text of an OBJ file into one vertex list per material and draws those lists. The text
 * is first parsed whole into positions, normals, texture coordinates and groups of face corners;
 * corners become vertices only afterwards, so a face may come before the data that it numbers.
 * Groups are then sorted by the index of their material in the library. That same index pairs a
 * primitive with its record when drawing, so both lists have to keep the same length and order.
 */
#include "game/ui/graphics/WaveFrontObj.h"

#include <charconv>
#include <numeric>

#include "engine/Engine.h"
#include "game/data/files/OVFileUtils.h"
#include "game/ui/graphics/GraphicManager.h"
#include "game/ui/graphics/TextAsset.h"

using namespace engine;

namespace {

/// A face's corner as the file numbers it, from 1. A texture coordinate of 0 is none.
struct Corner {
    size_t position = 0;
    size_t texCoord = 0;
    size_t normal = 0;
};

/// The faces that follow one "usemtl", three corners to each.
struct Group {
    std::string_view material;
    std::vector<Corner> corners;
};

/// Reads "position/texCoord/normal" or "position//normal".
std::optional<Corner> parseCorner(std::string_view word) {
    Corner corner;
    const char* const end = word.data() + word.size();
    const char* at = std::from_chars(word.data(), end, corner.position).ptr;
    // In "5//7" no digits follow the first slash, so texCoord keeps its 0 and reading goes on at
    // the second slash. "5/2" is refused for want of a normal, and "-1//7" because these numbers
    // are unsigned.
    for (size_t* number : {&corner.texCoord, &corner.normal}) {
        if (at == end || *at != '/') return std::nullopt;
        at = std::from_chars(at + 1, end, *number).ptr;
    }
    return at == end ? std::optional(corner) : std::nullopt;
}

/// The content of an OBJ file. It refers to the text that it was read from.
struct ObjFile {
    explicit ObjFile(std::string_view text) {
        WordReader words(text);
        for (std::string_view keyword = words.word(); !keyword.empty(); keyword = words.word()) read(keyword, words);
    }

    void read(std::string_view keyword, WordReader& words) {
        const auto scaled = [&words] { return static_cast<float>(words.number() * WaveFrontObj::kScale); };
        if (keyword == "f") {
            readFace(words);
        } else if (keyword == "v") {
            // Braces evaluate from left to right, so x, y and z are taken in the order of the
            // file. As arguments of a function call they could be read in another order.
            positions.push_back({scaled(), scaled(), scaled()});
        } else if (keyword == "vn") {
            normals.push_back({words.number(), words.number(), words.number()});
        } else if (keyword == "vt") {
            // Turns v over: 0.25 in the file becomes 0.75.
            texCoords.push_back({words.number(), 1 - words.number()});
        } else if (keyword == "usemtl") {
            // A material named a second time opens a second group; LoadMeshFromOBJ brings the two
            // together again.
            groups.push_back({words.word()});
        } else if (keyword == "mtllib") {
            library = words.word();
        }
    }

    /// A face that does not parse consumes nothing, so that a short one cannot swallow the next keyword.
    void readFace(WordReader& words) {
        // The copy of the reader serves as a bookmark, and `words` moves on only once three
        // corners have parsed. Words left behind come back to `read` as unknown keywords and are
        // skipped there.
        WordReader ahead = words;
        const std::array face{parseCorner(ahead.word()), parseCorner(ahead.word()), parseCorner(ahead.word())};
        if (groups.empty() || !face[0] || !face[1] || !face[2]) return;
        words = ahead;
        for (const auto& corner : face) groups.back().corners.push_back(*corner);
    }

    bool isInRange(const Corner& corner) const {
        // vertexAt subtracts 1 without a check of its own, so this has to hold first. With 8
        // positions the numbers 1 to 8 pass, while 0 and 9 do not.
        return corner.position >= 1 && corner.position <= positions.size() && corner.normal >= 1 &&
               corner.normal <= normals.size() && corner.texCoord <= texCoords.size();
    }

    PrimitiveVertex vertexAt(const Corner& corner) const {
        const auto [x, y, z] = positions[corner.position - 1];
        const auto [nx, ny, nz] = normals[corner.normal - 1];
        const auto [u, v] = corner.texCoord > 0 ? texCoords[corner.texCoord - 1] : std::array<float, 2>{};
        return {{x, y, z}, {nx, ny, nz}, {u, v}};
    }

    /// Adds the group's faces, less those that name a vertex which the file lacks.
    void appendFaces(const Group& group, std::vector<PrimitiveVertex>& vertices) const {
        // The step of 3 relies on readFace adding three corners or none; any other count would
        // carry the iterator past the end.
        for (auto face = group.corners.begin(); face != group.corners.end(); face += 3) {
            if (!isInRange(face[0]) || !isInRange(face[1]) || !isInRange(face[2])) continue;
            vertices.insert(vertices.end(), {vertexAt(face[0]), vertexAt(face[1]), vertexAt(face[2])});
        }
    }

    std::string library;
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<float, 2>> texCoords;
    std::vector<Group> groups;
};

std::unique_ptr<Primitive> makePrimitive(std::span<const PrimitiveVertex> vertices, const std::string& file) {
    if (vertices.empty()) return nullptr;
    // 3 * 21845 = 65535 vertices, so the highest index is 65534 and fits in 16 bits. Cutting at a
    // multiple of three keeps the last triangle whole.
    if (vertices.size() > 3 * WaveFrontObj::kMostFaces) {
        logWarning("%s has more than %d faces of one material", file, WaveFrontObj::kMostFaces);
        vertices = vertices.first(3 * WaveFrontObj::kMostFaces);
    }
    std::vector<uint16_t> indices(vertices.size());
    // Corners are not merged, so each has its own vertex and the indices just count 0, 1, 2 and so
    // on.
    std::iota(indices.begin(), indices.end(), uint16_t{0});
    return std::make_unique<Primitive>(vertices, indices);
}

}  // namespace

bool WaveFrontObj::LoadMeshFromOBJ(const std::string& file) {
    // Cleared before reading, so a failed load does not leave the former model behind.
    primitives_.clear();
    library_ = nullptr;
    const std::optional<std::string> text = readCachedTextAsset(file);
    if (!text) {
        logMissing("mesh", file);
        return false;
    }

    const ObjFile content(*text);
    if (!OVFileUtils::isContainedPath(content.library)) {
        logWarning("%s names no usable material library: \"%s\"", file, content.library);
        return true;
    }
    library_ = GraphicManager::GetInstance()->CreateWaveFrontObjMaterial(content.library);

    // There is a list for each record, even one that no face uses, because a skipped entry would
    // shift the later primitives to the wrong textures.
    std::vector<std::vector<PrimitiveVertex>> byMaterial(library_->records().size());
    for (const Group& group : content.groups) {
        const int material = library_->indexOf(group.material);
        // Faces whose material the library lacks are dropped.
        if (material >= 0) content.appendFaces(group, byMaterial[material]);
    }
    for (const auto& vertices : byMaterial) primitives_.push_back(makePrimitive(vertices, file));
    return true;
}

void WaveFrontObj::Draw(ShaderProgram& program, BlendFunc blend) const {
    for (size_t material = 0; material < primitives_.size(); ++material) {
        if (!primitives_[material]) continue;
        const auto& textures = library_->records()[material].textures;
        for (Texture* texture : textures) {
            if (texture) texture->setWrap(TextureWrap::Repeat);
        }
        primitives_[material]->draw1({program, blend, {textures[0], textures[1]}});
    }
}

void WaveFrontObj::SetMaterial(WaveFrontObjMaterial* library) {
    // The faces stay sorted by the former library's order, so the new one has to list its
    // materials in the same order; only their number is compared.
    if (library && library->records().size() == GetMaterialCount()) library_ = library;
}

void WaveFrontObj::SetInterceptTexture(int unit, Texture* texture) {
    if (!library_) return;
    // `at` throws std::out_of_range for a unit other than 0 or 1.
    for (WaveFrontObjMaterial::Record& record : library_->records()) record.textures.at(unit) = texture;
}
