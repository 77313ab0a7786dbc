#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

/// Opens the monster detail popup on every grimoire of the master data, to browse them all by eye.
class MonsterDetailCheck : public CCAndroidLayer {
public:
    static constexpr int kLastGrimoireId = 360;
    static constexpr int kDetailTag = 9999;

    static engine::Scene* scene();
    static MonsterDetailCheck* create() { return engine::make<MonsterDetailCheck>(); }
    bool init() override;

    void backToTitle();

private:
    void dhisplayDetail();
};
