#pragma once

#include "game/script/assets/SPTransformer.h"
#include "game/script/elements/SPElement.h"

namespace SPlayer {

/// The scenery: two pictures, so that one can be loaded unseen and faded in over the other.
class SPBackground : public SPElement {
public:
    static SPBackground* create() { return engine::make<SPBackground>(); }

    engine::Dictionary state() const override;
    void restore(const engine::Dictionary& state) override;
    void receiveAction(const std::string& type, const engine::Value& value) override;
    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

    // These take items, and complete the step.
    void setBG1(const std::string& path) { load(first_, path); }
    void setBG2(const std::string& path) { load(second_, path); }
    void setBG1Key(const std::string& key) { loadAsset(first_, key); }
    void setBG2Key(const std::string& key) { loadAsset(second_, key); }

    void setTransformer1(SPTransformer* transformer) { first_.transformer = transformer; }
    void setTransformer2(SPTransformer* transformer) { second_.transformer = transformer; }
    void updateBG1() { refresh(first_); }
    void updateBG2() { refresh(second_); }

private:
    struct Slot {
        /// Its entries in the saved state.
        const char* pathKey;
        const char* transformerKey;
        engine::Sprite* sprite = nullptr;
        std::string path = {};
        engine::Ref<SPTransformer> transformer = {};
    };

    void load(Slot& slot, const std::string& path);
    void loadAsset(Slot& slot, const std::string& key);
    void refresh(const Slot& slot);

    Slot first_{"bg1_path", "bg1_trans"};
    Slot second_{"bg2_path", "bg2_trans"};
};

}  // namespace SPlayer
