#include <gtest/gtest.h>

#include "game/devtools/battle/GroundSettings.h"
#include "game/devtools/database/LocalDatabase.h"
#include "game/devtools/sound/BgmPlayer.h"

TEST(ParticleLimitSteps, GoToNoLimitBelowZeroAndStartAtZeroAbove) {
    struct Case {
        int value, tag, step, expected;
    } const cases[] = {
        {5, -1, 10, -1}, {-1, 1, 10, 10},   {-1, 1, 1, 1},       {-1, -1, 10, -1}, {0, -1, 1, -1},
        {1, -1, 1, 0},   {10, 1, 100, 110}, {200, -1, 100, 100}, {-1, -1, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestParticleControlScene::stepLimit(c.value, c.tag, c.step), c.expected)
            << c.value << " stepped by " << c.tag * c.step;
    }
}

TEST(SoundCodes, ChooseTheSoundAndItsKind) {
    struct Case {
        int code;
        const char* path;
        bool isEffect;
    } const cases[] = {
        {100, "sounds/Main1", false},
        {142, "sounds/Main1", false},
        {202, "sounds/Battle2-2", false},
        {205, "sounds/caf/BattleTrad2-2", false},
        {399, "sounds/ReverseByMonsterSE", true},
        {407, "sounds/ChainSE09", true},
        {705, "sounds/EDGE_SE05", true},
        {719, "sounds/EDGE_JINGLE03", true},
        {206, "", false},
        {800, "", false},
    };
    for (const Case& c : cases) {
        const BgmPlayer::Sound sound = BgmPlayer::getBgm(c.code);
        EXPECT_EQ(sound.path, c.path) << c.code;
        if (!sound.path.empty()) EXPECT_EQ(sound.isEffect, c.isEffect) << c.code;
    }
}

TEST(TableNames, AreQuotedAsIdentifiers) {
    EXPECT_EQ(LocalDatabase::quoted("mst_grimoires"), "\"mst_grimoires\"");
    EXPECT_EQ(LocalDatabase::quoted("a\"; DROP TABLE mst_version; --"), "\"a\"\"; DROP TABLE mst_version; --\"");
    EXPECT_EQ(LocalDatabase::quoted(""), "\"\"");
}
