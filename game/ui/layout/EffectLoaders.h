#pragma once

#include "game/ui/effects/CCAddSprite.h"
#include "game/ui/effects/CCParticleSystemQuadForCCB.h"

using CCAddSpriteLoader = engine::LoaderOf<CCAddSprite>;

/// Makes `CCParticleSystemQuadForCCB`s from the particle file that their "path" property names.
struct CCParticleSystemQuadForCCBLoader {
    static engine::NodeLoader* loader() {
        return engine::LoaderOf<CCParticleSystemQuadForCCB>::loader()->withText("path",
                                                                                &CCParticleSystemQuadForCCB::loadFile);
    }
};
