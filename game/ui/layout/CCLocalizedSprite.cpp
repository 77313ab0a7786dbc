/*
 * Loads a sprite's texture from the language's version of its "path" property; if that fails, the
 * sprite keeps the texture it had.
 */
#include "game/ui/layout/CCLocalizedSprite.h"

#include "game/ui/text/LocalizedString.h"

using namespace engine;

void CCLocalizedSprite::SetTexPath(const std::string& path) {
    if (Texture* texture = textureCache().addImage(LocalizedString::getLocaleImagePath(path))) setTexture(texture);
}

NodeLoader* CCLocalizedSpriteLoader::loader() {
    return LoaderOf<CCLocalizedSprite>::loader()->withText("path", &CCLocalizedSprite::SetTexPath);
}
