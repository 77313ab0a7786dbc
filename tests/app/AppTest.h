#pragma once

#include <gmock/gmock.h>

#include "tests/app/Recorder.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The game on an empty scene, with a recorder. Every test also checks that no Java reference is left behind.
class AppTest : public support::StageTest {
protected:
    explicit AppTest(support::Launch options = {}) : StageTest(std::move(options)) { game.settle(); }
    ~AppTest() override { EXPECT_EQ(host::JavaVm::liveReferences(), 0); }

    /// The arguments of the latest call of a Java method.
    std::vector<host::JavaValue> argumentsOf(const std::string& method) {
        const std::vector<host::JavaCall> calls = game.javaCalls(method);
        if (calls.empty()) game.fail(method + " was never called");
        return calls.back().arguments;
    }

    template <class... Values>
    static std::vector<host::JavaValue> values(Values... each) {
        return {host::JavaValue(each)...};
    }

    engine::Ref<Recorder> recorder = engine::make<Recorder>();
};
