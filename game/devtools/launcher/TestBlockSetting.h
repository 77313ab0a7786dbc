#pragma once

/// The block settings of the test-battle launcher, kept for the process. Of these only `patternB` concerns the battle,
/// which keeps its start arrow hidden in either case; the rest are switches that nothing reads.
struct TestBlockSetting {
    static constexpr int kFirstKind = 1;
    static constexpr int kLastKind = 6;

    static TestBlockSetting& GetInstance() {
        static TestBlockSetting instance;
        return instance;
    }

    /// Only blocks of `kind` are shot.
    bool kindRestricted = false;
    bool allDirections = false;
    /// 1 to 6.
    int kind = kFirstKind;
    int reserved = 0;
    /// The block-select control B rather than A.
    bool patternB = false;
};
