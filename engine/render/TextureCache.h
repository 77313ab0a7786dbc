#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

/// One texture for each picture file, known by the full path that the search paths give it. Rendering thread only.
class TextureCache {
public:
    /// Null, and reported, for a missing or broken file.
    Texture* addImage(const std::string& file);
    /// Decodes on a loading thread. `done` gets the texture, or null, in a later frame, once its pixels are there;
    /// answers come in the order of the requests, and their targets are kept alive until then.
    void addImageAsync(const std::string& file, Callback<void(Texture*)> done);
    /// Null unless the file is in the cache.
    Texture* textureForKey(const std::string& file) const;

    /// Whoever holds the texture keeps it; the next request reads the file again.
    void removeTextureForKey(const std::string& file);
    /// Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures() { textures_.clear(); }

    /// How many textures there are and what they take when all are drawn, for the log.
    std::string describe() const;

private:
    struct Answer {
        Ref<Texture> texture;
        Callback<void(Texture*)> done;
    };

    /// Gives the answers whose pictures are there, in order, and looks again in the next frame for the others.
    void answer();
    void answerLater();

    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::deque<Answer> answers_;
    bool answering_ = false;
};

TextureCache& textureCache();

/// The full path of a picture that a sheet, font or particle file names: beside it, else along the search paths.
std::string pictureBeside(const std::string& ownerFile, const std::string& picture);

/// The textures that a tree of nodes draws with, those of its sprites and particle systems, each once.
RefVector<Texture> texturesOf(Node& tree);

}  // namespace engine
