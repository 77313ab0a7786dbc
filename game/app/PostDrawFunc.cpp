/*
 * Draws two pictures over the strips that the design area leaves free. The pillars hang under a
 * node of their own, are laid out in whole-frame points at construction and again on each
 * orientation notice, and are visited by `draw` under a temporarily widened design size.
 */
#include "game/app/PostDrawFunc.h"

#include "engine/Engine.h"
#include "game/app/Notifications.h"

using namespace engine;

namespace {

/// The whole frame, border included, in points.
Size frameInPoints() {
    const View& view = View::shared();
    return view.getFrameSize() / view.getScale();
}

}  // namespace

PostDrawFunc* PostDrawFunc::create() {
    // Never released: its textures must not be destroyed after the GL context.
    static auto* const instance = new PostDrawFunc;
    return instance;
}

PostDrawFunc::PostDrawFunc()
    : holder_(Node::create()),
      left_(Sprite::create("stateless/Base/PillarLeftForIPad.jpg")),
      right_(Sprite::create("stateless/Base/PillarRightForIPad.jpg")) {
    holder_->addChild(left_);
    holder_->addChild(right_);
    SetPosition();
    notifications().addObserver(notice::kOrientationChanged, bind(this, &PostDrawFunc::onOrientationChanged));
}

void PostDrawFunc::onOrientationChanged() {
    SetPosition();
}

void PostDrawFunc::SetPosition() {
    if (!left_ || !right_) return;
    const Size window = winSize();
    const Size frame = frameInPoints();
    const bool portrait = window.width < window.height;

    // A pillar runs along the whole frame and stands across from the other, each touching the design area.
    const float along = portrait ? frame.height : frame.width;
    const float across = portrait ? frame.width : frame.height;
    const float designAcross = portrait ? window.width : window.height;
    const float thickness = left_->getContentSize().width * along / left_->getContentSize().height;
    // Half the free space less half the thickness, which puts the pillar's inner edge on the
    // design area. With across 720, design 640 and thickness 80 the inset is 0: the left pillar,
    // placed by its centre, spans -40 to 40, and the design area starts at 40.
    const float inset = (across - designAcross - thickness) / 2;

    for (const auto& [pillar, offset] : {std::pair(left_, inset), std::pair(right_, across - inset)}) {
        pillar->setRotation(portrait ? 0 : -90);
        pillar->setScale(along / pillar->getContentSize().height);
        pillar->setPosition(portrait ? Point(offset, along / 2) : Point(along / 2, offset));
    }
}

void PostDrawFunc::draw(Renderer& renderer) {
    if (isSplash_) return;
    View& view = View::shared();
    const Size design = view.getDesignResolutionSize();
    // Only in points of the whole frame can the border be reached. The saved size goes back
    // afterwards, since everything else is laid out in it.
    view.setDesignResolutionSize(frameInPoints());
    holder_->visit(renderer);
    view.setDesignResolutionSize(design);
}
