/*
 * Plays out what happens when something runs into a corruption block, and how undo reverses it.
 * The fixed block is swallowed by a player but only recoils from a pushed block, while the loose
 * one is knocked away as a rigid body. Each level test places its objects, calls Begin, makes a
 * move, lets it settle and then checks the state before and after Undo. The last test covers the
 * sound of the glitch effect on its own.
 */
#include <gtest/gtest.h>

#include "game/blocks/CorruptionBlockData.h"
#include "game/core/PlayerEvent.h"
#include "game/levels/PuzzleState.h"
#include "tests/game/glitch/GlitchLevel.h"

namespace jorvel::test {
namespace {

Vector3 PositionOf(const Component& c) { return c.transform().position(); }

TEST(CorruptionBlock, ThePlayerSwallowsItAndUndoBringsItBack) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    CorruptionBlock& corruption = level.AddCorruption({3, 0, 0});
    level.Begin();

    level.Move(*p.movement, Vector3::right());
    level.Settle();
    EXPECT_TRUE(corruption.IsConsumed());
    EXPECT_EQ(level.LogCount("Consumed: Corruption"), 1);
    // A quarter second is well inside the glitch, so the model is still visible and jittering
    // close to the player; the tolerance of 0.35 allows for that jitter.
    level.Advance(0.25);
    EXPECT_LE(Vector3::Distance(corruption.ActiveModel()->transform().position(), p.position()), 0.35f)
        << "drawn into the player";
    level.Advance(GlitchLevel::kGlitchSeconds);
    EXPECT_TRUE(GlitchLevel::Hidden(corruption));
    EXPECT_FALSE(corruption._decorationObjects[0]->activeSelf());

    level.Undo();
    level.Settle();
    EXPECT_FALSE(corruption.IsConsumed());
    EXPECT_EQ(level.LogCount("Unconsumed: Corruption"), 1);
    EXPECT_EQ(p.position(), Vector3(0, 0, 0));
    EXPECT_TRUE(corruption.ActiveModel()->activeSelf());
    EXPECT_TRUE(corruption._decorationObjects[0]->activeSelf());
    EXPECT_TRUE(corruption.BoxCollider()->enabled());
    // The model was moved to the player while it was being swallowed, so undo has to reset its
    // local offset as well as show it again.
    EXPECT_EQ(corruption.ActiveModel()->transform().localPosition(), Vector3::zero());
}

TEST(CorruptionBlock, APushedBlockOnlyBouncesOffIt) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    level.AddSwallowable<MoveableBlock>({2, 0, 0}, "Pushed");
    CorruptionBlock& corruption = level.AddCorruption({5, 0, 0});
    level.Begin();

    level.Move(*p.movement, Vector3::right());
    bool bounced = false;
    // The recoil is brief and may be over by the last frame, so every one of the 120 frames is
    // sampled and a single hit is enough.
    for (int frame = 0; frame < 120; ++frame) {
        level.Step();
        bounced = bounced || corruption.IsPlayingRecoilAnimation();
    }
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(corruption.IsConsumed());
    EXPECT_TRUE(corruption.BoxCollider()->enabled());
    // The push itself is recorded as a turn, but that turn must hold no corruption entry;
    // otherwise undo would try to restore a block that was never consumed.
    for (const ActionEvent& entry : ActionManager::PlayerEvents.back()->ActionEvents)
        EXPECT_EQ(dynamic_cast<CorruptionBlockData*>(entry.Data.get()), nullptr);
}

TEST(CorruptionBlockMoveable, KnockedAwayByTheHitAndPutBackAtRestByUndo) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    CorruptionBlockMoveable& loose = level.AddLooseCorruption({3, 0, 0});
    // A rotation other than the default shows that undo restores the orientation too, and not just
    // the position.
    loose.transform().SetRotation(Quaternion::Euler(0, 30, 0));
    level.Begin();

    level.Move(*p.movement, Vector3::right());
    level.Settle();
    level.Advance(0.5);
    EXPECT_GT(PositionOf(loose).x, 6.0f) << "flies off along the hit";
    // The velocity still equals the full impulse after half a second, since the body has no
    // gravity and nothing slows it down.
    EXPECT_EQ(loose._rigidbody->velocity(), Vector3(CorruptionBlockMoveable::ImpulseStrength, 0, 0));

    level.Undo();
    EXPECT_EQ(PositionOf(loose), Vector3(3, 0, 0));
    EXPECT_TRUE(loose.transform().rotation().eulerAngles() == Quaternion::Euler(0, 30, 0).eulerAngles());
    EXPECT_EQ(loose._rigidbody->velocity(), Vector3::zero());
    // The body has to stay dynamic after undo. Together with the zero velocity, the further second
    // of frames proves that it rests by itself and is not merely frozen.
    EXPECT_FALSE(loose._rigidbody->isKinematic());
    level.Advance(1.0);
    EXPECT_EQ(PositionOf(loose), Vector3(3, 0, 0)) << "at rest, not carried off by the old knock";
}

// The hint looks the level up by its key whenever the player asks, however long after the knock.
TEST(CorruptionBlockMoveable, KeepsOneKeyInFlightAndUndoGivesTheRestingKeyBack) {
    GlitchLevel level;
    PlayerParts p = level.AddGlitchPlayer({0, 0, 0});
    level.AddLooseCorruption({3, 0, 0});
    level.Begin();
    const std::string atRest = PuzzleState::Key();

    level.Move(*p.movement, Vector3::right());
    level.Settle();
    const std::string knocked = PuzzleState::Key();
    EXPECT_NE(knocked, atRest);
    // The waits add up to 0.5, 3.5 and 33.5 seconds. The block is somewhere else each time, so the
    // key cannot depend on where it is in flight.
    for (double seconds : {0.5, 3.0, 30.0}) {
        level.Advance(seconds);
        EXPECT_EQ(PuzzleState::Key(), knocked) << "after another " << seconds << " s of flight";
    }

    level.Undo();
    level.Settle();
    EXPECT_EQ(PuzzleState::Key(), atRest);
}

TEST(GlitchEffectPlayer, OnlyTheLastMomentOfAClipIsHeardAndAShortClipPlaysFromItsStart) {
    // The last 0.4 seconds are heard: 2.0 - 0.4 = 1.6. For the 0.25 second clip the same sum would
    // be negative, so the start is held at 0.
    const struct {
        float clipSeconds;
        float expectedStart;
    } cases[] = {{2.0f, 1.6f}, {0.25f, 0.0f}};
    for (const auto& c : cases) {
        GlitchLevel level;
        GameObject& object = GameObject::Create("Effect");
        GlitchEffectPlayer& effect = object.AddComponent<GlitchEffectPlayer>();
        effect._glitchAudioSource = &object.AddComponent<AudioSource>();
        // One channel at 8000 samples per second, so 2.0 seconds need 16000 samples and 0.25
        // seconds need 2000.
        const int frames = static_cast<int>(8000 * c.clipSeconds);
        effect._glitchAudioClips = {std::make_shared<AudioClip>("clip", 8000, 1, std::vector<std::int16_t>(frames, 100))};
        level.Begin();

        effect.Play();
        EXPECT_NEAR(effect._glitchAudioSource->time(), c.expectedStart, 0.01f) << c.clipSeconds;
        EXPECT_TRUE(effect._glitchAudioSource->isPlaying()) << c.clipSeconds;
        // The pitch varies between plays, so only its range can be checked.
        EXPECT_GE(effect._glitchAudioSource->pitch, 0.9f);
        EXPECT_LE(effect._glitchAudioSource->pitch, 1.1f);
    }
}

}  // namespace
}  // namespace jorvel::test
