/*
 * Gives actions that take no time a run that performs them at its first update, whatever the
 * progress, and ignores later ones.
 */
#include "engine/actions/Action.h"

namespace engine {
namespace {

class InstantRun final : public ActionRun {
public:
    InstantRun(const InstantAction& action, Node& node) : action_(action), node_(node) {}

    void update(float) override {
        // The flag is set first, so an update from within `perform` does nothing.
        if (!std::exchange(done_, true)) action_.perform(node_);
    }

private:
    const InstantAction& action_;
    Node& node_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<ActionRun> InstantAction::start(Node& node) const {
    return std::make_unique<InstantRun>(*this, node);
}

}  // namespace engine
