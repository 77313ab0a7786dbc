/*
 * Loads particle systems from property lists written by the tests and checks how many particles
 * live, where they are drawn and how the shared particle manager limits them. load() lays a test's
 * keys over a small default file, writes it and puts the system on the stage. step() advances by
 * thirtieths of a second, so counts follow from the frame number.
 */
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

class Particles : public DrawingTest {
protected:
    // The system files lie in the same folder and name the picture without it.
    Particles() { addPicture("effects/dot.png", Image(4, 4, color::White)); }
    // The manager is shared by the whole process, so its limits and systems must not reach the
    // next test.
    ~Particles() override { CCParticleManager::GetInstance()->Clear(); }

    ParticleSystem* load(const Dictionary& keys, Point position = {}) {
        // Without an emission rate a system emits maxParticles in one life, here 30 a second or
        // one a frame.
        Dictionary file{{"texture", "dot.png"}, {"maxParticles", 30}, {"life", 1}};
        for (const auto& [key, value] : keys) file.set(key, value);
        addFile("effects/system.plist", toPropertyList(file));
        return stage->add(ParticleSystem::create("effects/system.plist"), position);
    }
};

TEST_F(Particles, EmitForTheirDurationThenDieOutAndMayStartAgain) {
    const Ref<ParticleSystem> system = load({{"duration", 0.5}});
    // Ten frames make 10 particles. Emission stops at 0.5 s with 15, and none of them has yet
    // lived its full second.
    step(10);
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    step(10);
    EXPECT_FALSE(system->isActive());
    EXPECT_NEAR(system->getParticleCount(), 15, 1);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    system->setAutoRemoveOnFinish(true);
    // The last particle is born at about 0.5 s and dies at about 1.5 s, which is frame 45: the
    // system is still there at 40 and gone at 50.
    step(40);
    EXPECT_EQ(system->getParent(), stage);
    step(10);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(Particles, FlyAndChangeAsTheFileSays) {
    load({{"maxParticles", 1},
          {"emissionRate", 100},
          {"angle", 90},
          {"speed", 100},
          {"x", 30},
          {"startSize", 0},
          {"endSize", 40},
          {"startColor", Array{1, 0, 0, 1}},
          {"endColor", Array{0, 0, 1, 1}}},
         {70, 50});
    // About half the particle's life. It starts at x = 70 + 30 and has risen some 50 from y = 50,
    // so it is near (100, 100), about 20 wide and halfway from red to blue. (108, 108) is inside
    // it, (112, 100) outside.
    step(16);
    render();
    EXPECT_THAT(pixel(108, 108), LooksLike(Color3(128, 0, 128)));
    EXPECT_EQ(pixel(112, 100), color::Black);
}

TEST_F(Particles, StayBehindUnlessAttached) {
    for (const bool attached : {false, true}) {
        ParticleSystem* system = load({{"attached", attached}}, {50, 50});
        step(3);
        system->setPosition(150, 50);
        render();
        EXPECT_EQ(pixel(50, 50) == color::Black, attached);
        EXPECT_NE(pixel(150, 50) == color::Black, attached);
        system->removeFromParent();
    }
}

TEST_F(Particles, LeaveTheGamesRandomNumbersAlone) {
    srand48(7);
    const long expected = lrand48();
    // Seeding again restarts the sequence, so any number the particles drew from it would show as
    // a different result.
    srand48(7);
    stage->addChild(ParticleSystem::createSun());
    step(5);
    EXPECT_EQ(lrand48(), expected);
}

TEST_F(Particles, AnUnusableFileAnswersNull) {
    addFile("empty.plist", toPropertyList(Dictionary{}));
    EXPECT_EQ(ParticleSystem::create("empty.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
    EXPECT_EQ(load({{"texture", "missing.png"}}), nullptr);
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(Particles, TheBudgetLimitsTheManagedSystemsAndGivesBack) {
    CCParticleManager* budget = CCParticleManager::GetInstance();
    // Created before managing starts, so no limit below touches it.
    ParticleSystem* earlier = load({{"maxParticles", 500}});
    budget->StartManageParticle();
    budget->systemLimit = 200;
    // A managed system that is gone by the time the limits are applied.
    load({})->removeFromParent();
    ParticleSystem* large = load({{"maxParticles", 500}});
    ParticleSystem* small = load({{"maxParticles", 100}});
    const auto totals = [&] {
        budget->SetLimitParticles();
        return std::vector{earlier->getTotalParticles(), large->getTotalParticles(), small->getTotalParticles()};
    };
    step(20);
    // At 500 a second, twenty frames would have made about 333 particles.
    EXPECT_EQ(large->getParticleCount(), 200);
    EXPECT_EQ(totals(), (std::vector{500, 200, 100}));
    budget->rate = 0.25f;
    // A quarter of 500 is 125 and of 100 is 25, both below the limit for one system.
    EXPECT_EQ(totals(), (std::vector{500, 125, 25}));
    budget->totalLimit = 100;
    // 125 does not fit into the total of 100, so the large system gets nothing rather than a part,
    // and the small one still fits.
    EXPECT_EQ(totals(), (std::vector{500, 0, 25}));
    EXPECT_EQ(large->getParticleCount(), 0);
    budget->ResetLimit();
    EXPECT_EQ(totals(), (std::vector{500, 500, 100}));

    budget->systemLimit = 200;
    budget->EndManegeParticle();
    EXPECT_EQ(load({{"maxParticles", 500}})->getTotalParticles(), 500);
}

}  // namespace
}  // namespace engine
