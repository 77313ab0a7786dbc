#pragma once

#include "game/battle/grounds/BattleGroundBase.h"

/// The ground from before the areas: one model, "bg.obj", repeated down the road in the element's materials.
class BattleGround : public BattleGroundBase {
public:
    explicit BattleGround(int fieldId);

    void Update() override;
    void Draw() override;

protected:
    std::vector<ObjInfo> getObjInfos() const override;
    BattleGroundConfig loadConfigData() const override { return {}; }
    bool CheckAlpha(const std::string&) const override { return false; }
    float getNearPlane() const override { return 10; }

private:
    int materialNumber_;
};
