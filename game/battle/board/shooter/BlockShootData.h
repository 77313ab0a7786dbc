#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

/// The whole of a file along the search paths. One that cannot be read is logged as missing.
std::optional<std::string> ReadFileData(const std::string& name);

/// A shoot file: where the blocks of one shot start, and how they fly.
class BlockShootData {
public:
    /// Motion is as the file gives it, before the shooter's launch factors.
    struct Block {
        /// Points from the window's centre.
        float x = 0, y = 0;
        /// Degrees anticlockwise.
        float rotation = 0;
        /// Metres and radians a second.
        float velocityX = 0, velocityY = 0, spin = 0;
        /// Seconds before it starts.
        float sleep = 0;
        int ability = 0;
        int shapeId = 0;
        int colorId = 0;
    };

    /// Appends the file's blocks. False, changing nothing, when it cannot be read or is not XML.
    bool LoadFromFile(const std::string& name);
    /// A value that is missing or empty reads as 0.
    static Block getBlockData(const tinyxml2::XMLElement& element);

    const std::vector<Block>& getBlocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};
