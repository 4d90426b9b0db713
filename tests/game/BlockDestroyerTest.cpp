/*
 * Checks how a block destroyer hides and restores a block, both quietly and with effects.
 * Destroyable wires a destroyer to one model, a collider and two particle systems, starts the
 * level and sets the idle effect playing; the tests then call Destroy and Restore directly and
 * advance level time to look at the animation midway and at its end. No player or move is
 * involved.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/game/TestLevel.h"

namespace jorvel::test {
namespace {

// A destroyer on a plain block, with a model, an idle effect and a hide-done effect.
struct Destroyable {
    // The destroyer's references are filled in before level.Begin(), so it starts with its
    // complete setup.
    Destroyable() {
        GameObject& modelObject = GameObject::Create("Model");
        modelObject.transform().SetParent(&block.transform(), false);
        model = &modelObject;
        destroyer._models.emplace_back(modelObject);
        destroyer._modelsToAnimate.emplace_back(modelObject);
        destroyer._boxCollider = block.GetComponent<BoxCollider>();
        idle = &Particles("Idle");
        done = &Particles("HideDone");
        destroyer._particlesToStop.emplace_back(*idle);
        destroyer._hideAnimationDoneParticle = done;
        level.Begin();
        // Particles turns playOnAwake off, so the idle effect has to be started by hand. The
        // hide-done effect stays silent until the destroyer plays it.
        idle->Play();
        level.Advance(1.0);
    }
    ParticleSystem& Particles(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetParent(&block.transform(), false);
        auto& particles = object.AddComponent<ParticleSystem>();
        particles.playOnAwake = false;
        return particles;
    }
    float ModelScale() const { return model->transform().localScale().x; }

    // The level must be declared first: members are initialised in declaration order, and the
    // block and then the destroyer are built from it.
    TestLevel level;
    BlockBase& block = level.AddBlock({0, 0, 0});
    BlockDestroyer& destroyer = block.gameObject().AddComponent<BlockDestroyer>();
    GameObject* model = nullptr;
    ParticleSystem* idle = nullptr;
    ParticleSystem* done = nullptr;
};

TEST(BlockDestroyer, QuietDestroyHidesWithoutEffectsAndRestoreBringsTheIdleEffectBack) {
    Destroyable d;
    d.destroyer.Destroy(Vector3::right(), true);
    EXPECT_TRUE(d.destroyer.IsDestroyed());
    EXPECT_FALSE(d.block.GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(d.model->activeSelf());
    EXPECT_TRUE(d.idle->isPlaying());
    EXPECT_EQ(d.level.LogCount("Playing destroy sound"), 0);
    // A quiet destroy leaves the idle effect running, so it is stopped here by hand. Otherwise the
    // last check would pass even if Restore never played it.
    d.idle->Stop();
    d.destroyer.Restore();
    EXPECT_TRUE(d.block.GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(d.model->activeSelf());
    EXPECT_TRUE(d.idle->isPlaying());
}

TEST(BlockDestroyer, LoudDestroyStopsTheIdleEffectAndTheHideDoneEffectFollowsOnlyACompletedHide) {
    Destroyable d;
    d.destroyer.Destroy(Vector3::right(), false);
    EXPECT_FALSE(d.idle->isPlaying());
    // At 0.3 the hide is still under way, and the restore cuts it short. That is the case in which
    // the hide-done effect must not appear.
    d.level.Advance(0.3);
    EXPECT_TRUE(d.destroyer.IsAnimating());
    d.destroyer.Restore();
    d.level.Step();
    EXPECT_NEAR(d.ModelScale(), 0.0f, 0.05f) << "the show animation starts over at the restore";
    d.level.Advance(0.6);
    EXPECT_FALSE(d.done->isPlaying());
    EXPECT_FALSE(d.destroyer.IsAnimating());
    EXPECT_FLOAT_EQ(d.ModelScale(), 1.0f);

    // The same destroy again, this time left to run out, so 0.6 is enough for the effect to start
    // and the animation to end.
    d.destroyer.Destroy(Vector3::right(), false);
    d.level.Advance(0.6);
    EXPECT_TRUE(d.done->isPlaying());
    EXPECT_FALSE(d.destroyer.IsAnimating());
}

TEST(BlockDestroyer, AMissingColliderIsReported) {
    TestLevel level;
    GameObject& object = GameObject::Create("Loose");
    // The object has an audio source but no box collider, so the collider is what gets reported,
    // once, with the object's name at the end.
    object.AddComponent<AudioSource>();
    object.AddComponent<BlockDestroyer>();
    level.Begin();
    EXPECT_EQ(level.LogCount("A block destroyer is required to have a box collider!: Loose"), 1);
}

}  // namespace
}  // namespace jorvel::test
