#pragma once

#include <string>

#include "engine/Engine.h"

/// One line of a harvest, such as "Iron Sand +2". It slides in from the right, climbs a line at a time to make room for
/// the next, and fades. The village queues these lines through the three notifications.
class TakeMaterialInfoLabel : public engine::Node {
public:
    /// The first and the last carry the label.
    static constexpr char kAdded[] = "AddMaterialLabel";
    static constexpr char kMadeRoom[] = "AddMaterialLabelSpace";
    static constexpr char kFinished[] = "DeleteMaterialLabel";

    static constexpr engine::Size kSize{250, 35};

    static TakeMaterialInfoLabel* create(const std::string& name, int count) {
        return engine::make<TakeMaterialInfoLabel>(name, count);
    }
    TakeMaterialInfoLabel(const std::string& name, int count);

    void postInstanceToManager();
    void startAction();
    /// Whether it has begun to climb, so that the next may come in.
    bool isInterceptAction() const { return climbs_ > 0; }
    bool isFinish() const { return finished_; }

private:
    /// The next step, at the end of each move.
    void refleshAction();
    void runMove(engine::Point offset, engine::Action* afterwards);

    engine::Node* inner_;
    engine::Node* background_;
    engine::Node* text_;
    int climbs_ = 0;
    bool finished_ = false;
};
