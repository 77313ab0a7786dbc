/*
 * Switches the ground between a still snapshot and live 3D drawing, as BattleGroundManager's
 * CheckUpdate directs. While it is false the 2D layer keeps a snapshot as its child, and while it
 * is true the 3D layer calls Draw3D.
 */
#include "game/battle/grounds/BackGroundLayers.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/grounds/BattleGroundManager.h"

using namespace engine;

bool BackGround2DLayer::init() {
    scheduleUpdate();
    return true;
}

bool BackGround2DLayer::CheckVisible() const {
    return !BattleGroundManager::GetInstance()->CheckUpdate();
}

void BackGround2DLayer::update(float) {
    if (!snapshot) return;
    if (CheckVisible()) {
        if (battle().isPortrait()) {
            PortraitLayout();
        } else {
            LandScapeLayout();
        }
    } else {
        removeChild(std::exchange(snapshot, nullptr));
    }
}

void BackGround2DLayer::visit(Renderer& renderer) {
    Layer::visit(renderer);
    // Taken after the children are drawn, since the live ground still shows in this frame.
    if (CheckVisible() && !snapshot) {
        snapshot = add(BattleGroundManager::GetInstance()->GetGroundRenderTexture(), winCenter());
    }
}

void BackGround2DLayer::PortraitLayout() {
    if (snapshot) snapshot->setPosition(winCenter());
}

bool BackGround3DLayer::CheckVisible() const {
    return BattleGroundManager::GetInstance()->CheckUpdate();
}

void BackGround3DLayer::draw(Renderer&) {
    // Acts on the answer from the previous draw and then asks again, so the live ground is still
    // drawn in the frame that takes the snapshot.
    if (drawThisFrame) battle().Draw3D();
    drawThisFrame = CheckVisible();
}
