/*
 * Drives a particle system in a headless engine and checks how many particles live, where they
 * start, how they move and how they are drawn. A helper builds a system with known settings, then
 * a test steps fixed 20 ms frames or calls Emit and Simulate directly. Expected counts follow from
 * frame count, rate and lifetime, so changing the frame length or the helper's settings shifts
 * them.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTest.h"

namespace jorvel {
namespace {

constexpr double Frame = 0.02;

class ParticleSystemTest : public test::RenderTest {
protected:
    // The seed is fixed at 7, and the replay test must build its second engine with the same
    // number.
    ParticleSystemTest() : RenderTest(7) {}

    ParticleSystem& AddSystem(bool playOnAwake = true) {
        GameObject& object = GameObject::Create("Particles");
        // While the object is inactive the fields can be filled in first; activating it afterwards
        // lets playOnAwake act on finished settings.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = playOnAwake;
        system.rateOverTime = 10.0f;
        system.startLifetime = 2.0f;
        system.duration = 5.0f;
        object.SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = AddSystem();
    EXPECT_TRUE(system.isPlaying());
    Frames(50, Frame);  // 1 s
    EXPECT_EQ(system.particleCount(), 10);
    Frames(50, Frame);  // 2 s: the first second's particles are close to their end
    EXPECT_EQ(system.particleCount(), 20);
    Frames(50, Frame);  // 3 s: only the last two seconds' remain
    EXPECT_NEAR(system.particleCount(), 20, 1);
    for (const ParticleSystem::Particle& particle : system.particles()) EXPECT_LT(particle.age, particle.lifetime);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndAgainWhenLooping) {
    ParticleSystem& system = AddSystem(false);
    system.rateOverTime = 0.0f;
    system.duration = 1.0f;
    system.startLifetime = 10.0f;
    system.bursts = {{0.0f, 5}, {0.5f, 3}};
    system.Play();
    EXPECT_EQ(system.particleCount(), 5);
    // The particles live 10 s, so until the final wait the count only grows: 5 at once, then 5 + 3
    // = 8 after 0.52 s, then 8 + 5 = 13 after 51 frames, or 1.02 s.
    Frames(26, Frame);  // 0.52 s
    EXPECT_EQ(system.particleCount(), 8);
    Frames(25, Frame);  // past 1 s: the next cycle's first burst
    EXPECT_EQ(system.particleCount(), 13);

    system.looping = false;
    // The running cycle still finishes: its 0.5 s burst brings 13 + 3 = 16, and at 2.02 s no third
    // cycle has started.
    Frames(50, Frame);
    EXPECT_EQ(system.particleCount(), 16);
    EXPECT_FALSE(system.isEmitting());
    // Still playing while the last cycle's particles live.
    EXPECT_TRUE(system.isPlaying());
    Frames(500, Frame);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionWhileLivingParticlesPlayOut) {
    ParticleSystem& system = AddSystem();
    Frames(50, Frame);
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.isEmitting());
    int remaining = system.particleCount();
    // Half a second on, the oldest particles are about 1.5 s old, short of their 2 s; the next 100
    // frames outlast even the youngest.
    Frames(25, Frame);
    EXPECT_LE(system.particleCount(), remaining);
    EXPECT_GT(system.particleCount(), 0);
    Frames(100, Frame);
    EXPECT_EQ(system.particleCount(), 0);

    system.Emit(4);
    EXPECT_EQ(system.particleCount(), 4);
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEveryWayOfEmitting) {
    ParticleSystem& system = AddSystem(false);
    system.maxParticles = 6;
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 6);
    system.bursts = {{0.0f, 10}};
    system.Play();
    // One second is shorter than the 2 s lifetime, so the six hand-emitted particles still fill
    // the cap when the burst of 10 and the rate ask for more.
    Frames(50, Frame);
    EXPECT_EQ(system.particleCount(), 6);
}

TEST_F(ParticleSystemTest, ParticlesStartFromTheShapeAndFallWithGravity) {
    ParticleSystem& system = AddSystem(false);
    system.transform().SetPosition({10, 0, 0});
    system.shape = ParticleSystem::Shape::Sphere;
    system.shapeRadius = 0.5f;
    system.startSpeed = 2.0f;
    system.Emit(50);
    for (const ParticleSystem::Particle& particle : system.particles()) {
        EXPECT_LE(Vector3::Distance(particle.position, {10, 0, 0}), 0.5f + 1e-5f);
        EXPECT_NEAR(particle.velocity.magnitude(), 2.0f, 1e-4f);
    }

    system.Clear();
    system.shape = ParticleSystem::Shape::Cone;
    // Zero angle and zero radius leave a single start point and direction, which makes the result
    // exact enough to predict.
    system.shapeAngle = 0.0f;
    system.shapeRadius = 0.0f;
    system.gravityModifier = 1.0f;
    system.Emit(1);
    system.Simulate(0.5f);
    const ParticleSystem::Particle& particle = system.particles().front();
    // Straight along +Z at 2 units per second, pulled down by gravity.
    EXPECT_NEAR(particle.position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(particle.velocity.y, -9.81f * 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto positions = [](ParticleSystem& system) {
        std::vector<Vector3> out;
        for (const auto& particle : system.particles()) out.push_back(particle.position);
        return out;
    };
    ParticleSystem& system = AddSystem();
    Frames(60, Frame);
    // Positions are copied out because resetting the engine ends the life of the system they came
    // from.
    std::vector<Vector3> first = positions(system);

    engine.reset();
    EngineOptions options;
    options.seed = 7;
    engine.emplace(std::move(options));
    ParticleSystem& again = AddSystem();
    Frames(60, Frame);
    ASSERT_EQ(positions(again).size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(positions(again)[i].ExactlyEquals(first[i]));
}

TEST_F(ParticleSystemTest, LivingParticlesAreDrawnAsSoftDiscs) {
    AddCamera({0, 0, -10});
    ParticleSystem& system = AddSystem(false);
    system.Emit(3);
    const RenderFrame& frame = render().BuildFrame();
    ASSERT_EQ(frame.streams.size(), 1u);
    EXPECT_EQ(frame.streams[0].style, RenderFrame::StreamStyle::SoftDisc);
    EXPECT_EQ(frame.streams[0].blend, RenderFrame::Blend::Alpha);
    // Two triangles, six vertices, per particle: 3 * 6 = 18.
    EXPECT_EQ(frame.streams[0].vertices.size(), 3u * 6u);
}

}  // namespace
}  // namespace jorvel
