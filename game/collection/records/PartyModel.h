#pragma once

#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/SwordModel.h"

/// Up to five owned grimoires and a sword.
class PartyModel : public engine::Object {
public:
    static constexpr int kMaxMembers = 5;

    static PartyModel* create() { return engine::make<PartyModel>(); }

    /// The party's number, from 1.
    int getSeq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }
    /// The leader first, without gaps.
    const engine::RefVector<GrimoireModel>& getGrimoires() const { return grimoires_; }
    void setGrimoires(engine::RefVector<GrimoireModel> grimoires) { grimoires_ = std::move(grimoires); }
    /// Null for a party without a sword.
    SwordModel* getArms() const { return arms_; }
    void setArms(SwordModel* sword) { arms_ = sword; }

private:
    int seq_ = 0;
    engine::RefVector<GrimoireModel> grimoires_;
    engine::Ref<SwordModel> arms_;
};
