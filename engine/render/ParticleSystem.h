#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Renderer.h"

namespace jorvel {

// Particles simulated on the CPU with the scaled frame time and drawn as soft camera-facing
// discs, blended as the material says (Additive adds light, anything else blends by alpha).
class ParticleSystem final : public Renderer {
    JORVEL_COMPONENT(ParticleSystem)

    enum class Shape { Cone, Sphere, Box };
    enum class SimulationSpace { Local, World };

    struct Burst {
        // Seconds into each cycle of the duration.
        float time = 0.0f;
        int count = 10;
        void Visit(FieldVisitor& visitor);
    };

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
    };

    // Length of one emission cycle in seconds.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    // Times the world's gravity (9.81 downwards).
    float gravityModifier = 0.0f;
    // Each particle starts with a colour drawn between these two.
    Color startColor = Color::white();
    Color startColor2 = Color::white();
    // Multiplies the colour over each particle's life.
    Gradient colorOverLifetime;
    int maxParticles = 1000;
    // Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // Cone: from a disc of shapeRadius in the local XY plane, spreading up to shapeAngle degrees
    // from local forward. Sphere: from inside shapeRadius, outwards. Box: from inside
    // shapeBoxSize, along local forward.
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 1.0f;
    Vector3 shapeBoxSize = Vector3::one();
    SimulationSpace simulationSpace = SimulationSpace::World;

    // Starts (or restarts the cycle of) emission.
    void Play();
    // Stops emitting; living particles play out.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits at once, whether playing or not.
    void Emit(int count);
    // Emitting, or non-looping and still showing particles of its cycle.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the simulation; the frame update calls it with the scaled frame time.
    void Simulate(float deltaTime);

    void Draw(RenderFrameBuilder& builder) override;
    void Visit(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitDue(float from, float to);
    Particle NewParticle();

    std::vector<Particle> particles_;
    RandomGenerator random_;
    float time_ = 0.0f;
    float pendingEmission_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace jorvel
