/*
 * Keeps one shared texture per full path and answers asynchronous requests in order.
 * `addImageAsync` finds or creates the texture at once, starts its decoding and queues an answer;
 * `answerLater` books a single look at the queue with the scheduler, and `answer` books the next
 * one while requests remain. Free functions find a picture beside its owner and gather the
 * textures of a node tree.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Format.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

void collectTextures(Node& node, RefVector<Texture>& textures) {
    Texture* texture = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) texture = sprite->getTexture();
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) texture = particles->getTexture();
    if (texture && std::ranges::find(textures, texture, &Ref<Texture>::get) == textures.end())
        textures.push_back(texture);
    for (const Ref<Node>& child : node.getChildren()) collectTextures(*child, textures);
}

}  // namespace

// Never destroyed, so no texture is released by it while the program's statics are being torn
// down.
TextureCache& textureCache() {
    static auto& cache = *new TextureCache;
    return cache;
}

std::string pictureBeside(const std::string& ownerFile, const std::string& picture) {
    const std::string ownerPath = fileUtils().fullPath(ownerFile);
    // "data/ui/menu.plist" with "menu.png" gives "data/ui/menu.png". Without a slash, `npos + 1`
    // wraps to 0 and the folder is empty.
    const std::string beside = ownerPath.substr(0, ownerPath.rfind('/') + 1) + picture;
    return fileUtils().exists(beside) ? beside : fileUtils().fullPath(picture);
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string path = fileUtils().fullPath(file);
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;
    Texture* texture = Texture::create(path);
    // Failures are not stored, so the next request tries the file again.
    if (texture) textures_.emplace(path, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, Callback<void(Texture*)> done) {
    // Where nothing is drawn, the pixels would only take memory.
    const Ref<Texture> texture = addImage(file);
    if (texture && Renderer::shared().hasDrawn()) texture->prefetch();
    // A null texture is queued as well, to keep its place in the order. The reference keeps a
    // texture alive even if it leaves the cache before its answer.
    answers_.push_back({texture, done.retained()});
    answerLater();
}

void TextureCache::answerLater() {
    if (std::exchange(answering_, true)) return;
    scheduler().handOff([this] {
        // Cleared before answering, so that `answer` and the callbacks in it can book the next
        // look.
        answering_ = false;
        answer();
    });
}

void TextureCache::answer() {
    // An answer may ask for another picture, whose answer comes in a later frame.
    for (size_t due = answers_.size(); due > 0 && !(answers_.front().texture && answers_.front().texture->isLoading());
         --due) {
        // Taken out of the queue before the call, because the callback may add to it.
        Answer next = std::move(answers_.front());
        answers_.pop_front();
        next.done(next.texture);
    }
    if (!answers_.empty()) answerLater();
}

Texture* TextureCache::textureForKey(const std::string& file) const {
    const auto found = textures_.find(fileUtils().fullPath(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) {
    textures_.erase(fileUtils().fullPath(file));
}

void TextureCache::removeUnusedTextures() {
    // The one reference is the cache's own; a texture waiting in `answers_` has a second and
    // stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

RefVector<Texture> texturesOf(Node& tree) {
    RefVector<Texture> textures;
    collectTextures(tree, textures);
    return textures;
}

std::string TextureCache::describe() const {
    double bytes = 0;
    for (const auto& [path, texture] : textures_) {
        // Counts a texture whether or not GL has it: 512 by 512 at 4 bytes a pixel is 1.0 MB.
        bytes += texture->getContentSize().width * texture->getContentSize().height * sizeof(Color4);
    }
    return format("%d textures, %.1f MB", textures_.size(), bytes / (1024 * 1024));
}

}  // namespace engine
