#pragma once

#include <optional>

#include "game/collection/records/SwordModel.h"
#include "game/ui/screens/CCAndroidLayer.h"

class SelectToggle;
class TransferDataModel;

/// One row of the sword list: the sword's tile, name, level and two largest bonuses, whether a party carries it, and
/// a switch that locks it through the server. A tap opens the sword's detail over the list.
class SwordCellLayer : public CCAndroidLayer {
public:
    static constexpr engine::Size kSize{600, 150};
    /// The detail that a row opens, as a child of the list.
    static constexpr int kDetailTag = 12000;
    static constexpr int kDetailZ = 10000;

    static SwordCellLayer* create(SwordModel* sword) { return engine::make<SwordCellLayer>(sword); }
    using CCAndroidLayer::init;
    virtual bool init(SwordModel* sword);

    /// Touches count only inside this rectangle, in world coordinates, and the row is drawn only where it meets it.
    void setTouchHitRect(engine::Rect rect) { hitRect = rect; }
    SwordModel* getSword() const { return sword; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    virtual void setStatesIcon();
    virtual void setToggleButton();
    virtual void onFavorite(engine::Node* sender);
    virtual void sendFavorite();
    virtual void recvFavorite(int code, TransferDataModel* reply);
    /// Whether the point lies in the hit rectangle and on the node.
    virtual bool HitCheckLayer(const engine::Node* node, engine::Point point) const;
    /// Whether a touch that ended there is a tap on the row.
    bool isTap(const engine::Touch& touch) const;
    /// Lets go of a pressed row.
    void release();

    engine::Ref<SwordModel> sword;
    engine::Node* frame = nullptr;
    engine::Menu* lockMenu = nullptr;
    SelectToggle* lockSwitch = nullptr;
    bool isPressed = false;
    std::optional<engine::Rect> hitRect;
};
