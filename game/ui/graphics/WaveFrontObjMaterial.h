#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The materials of one MTL file. Every mesh that names the file shares them.
class WaveFrontObjMaterial {
public:
    /// Names are cut to this many bytes.
    static constexpr size_t kLongestName = 99;

    struct Record {
        std::string name;
        // The colours are kept but not drawn with: the drawable's own colour applies.
        std::array<float, 3> ambient{};
        std::array<float, 3> diffuse{};
        std::array<float, 3> specular{};
        std::string textureName;
        std::array<engine::Ref<engine::Texture>, 2> textures;  ///< by texture unit
    };

    /// Reads "newmtl", "Ka", "Kd", "Ks" and "map_Kd". False when the file cannot be read; that, and a file without
    /// materials, is reported to the server.
    bool LoadMaterialFromFile(const std::string& file);

    /// In the order of the file.
    std::vector<Record>& records() { return records_; }
    /// -1 for an unknown name.
    int indexOf(std::string_view name) const;

private:
    std::vector<Record> records_;
};
