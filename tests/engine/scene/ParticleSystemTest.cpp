/*
 * Writes effect files into the fake assets, adds systems made from them to the scene and lets time
 * run. Each system removes itself when it is over, so an empty scene is the sign that all have
 * ended.
 */
#include "engine/scene/ParticleSystem.h"

#include <gmock/gmock.h>

#include "engine/storage/PropertyList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Particles : public support::EngineTest {
protected:
    ParticleSystem& show(const std::string& file) {
        ParticleSystem& system = scene.add(ParticleSystem::create(file));
        system.setRemovesItself(true);
        return system;
    }
};

TEST_F(Particles, AnEffectEmitsUpToItsLimitAndLeavesWhenTheLastParticleHasDied) {
    host.assets.write(
        "a",
        writePropertyList({{"maxParticles", 12}, {"duration", 1}, {"rate", 10}, {"burst", 5}, {"life", 2}}));
    ParticleSystem& system = show("a");
    wait(0.55f);
    // The burst of 5 and 0.55 s at 10 a second, which gives 5 whole particles.
    EXPECT_EQ(system.particleCount(), 10);
    wait(1);
    // By now 15 would have been emitted, but the limit is 12, and none is 2 s old yet.
    EXPECT_EQ(system.particleCount(), 12);
    // Emission ends after 1 s at the latest, so the last particle is dead by 3 s; this reaches
    // 3.05.
    wait(1.5f);
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(Particles, MissingForeignAndAbsurdFilesAreHarmless) {
    host.assets.write("foreign", "<html>");
    host.assets.write("absurd", writePropertyList({{"maxParticles", 1e30},
                                                   {"duration", 0.1},
                                                   {"rate", "inf"},
                                                   {"life", Value::List{-1, 0.2}},
                                                   {"drag", "nan"}}));
    for (const char* file : {"missing", "missing", "foreign", "absurd"}) show(file);
    // Even the absurd effect has to be over by then: 0.1 s of emission and at most 0.2 s of life.
    wait(0.5f);
    EXPECT_TRUE(scene.children().empty());
    EXPECT_THAT(host.missing, ::testing::ElementsAre("missing"));
}

}  // namespace
}  // namespace engine
