/*
 * Moves, ages and emits particles held in a vector, and writes them as billboards into a stream of
 * the frame builder. Update feeds the frame time to Simulate, which moves the living particles,
 * drops the expired ones and only then emits, so a new particle first moves in the following step.
 * Emission by rate and by burst both end in Emit, where maxParticles is enforced. Play and
 * Simulate share the cycle clock time_ and the fraction of a particle still owed in
 * pendingEmission_.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ParticleSystem)

namespace {

constexpr float gravity = -9.81f;

}  // namespace

void ParticleSystem::Burst::Visit(FieldVisitor& visitor) {
    visitor.Field("time", time);
    visitor.Field("count", count);
}

void ParticleSystem::Awake() {
    // Drawn from the engine's stream, so a run with the same seed sees the same particles.
    random_.Seed(static_cast<std::uint32_t>(Random::Range(0, 0x7fffffff)));
    // Play may emit bursts straight away, so the generator has to be seeded before it.
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // A system that is already emitting keeps its place in the cycle.
    if (!emitting_) {
        time_ = 0.0f;
        pendingEmission_ = 0.0f;
        // EmitDue leaves out its lower bound, so -1 lets a burst at time 0 fire here; the first
        // step then starts from 0 and does not fire it again.
        EmitDue(-1.0f, 0.0f);
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) particles_.push_back(NewParticle());
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    for (Particle& particle : particles_) {
        particle.age += deltaTime;
        particle.velocity.y += gravity * gravityModifier * deltaTime;
        particle.position += particle.velocity * deltaTime;
    }
    // Survivors are younger than their lifetime, so Draw hands the gradient a value below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float from = time_;
        time_ += deltaTime;
        pendingEmission_ += rateOverTime * deltaTime;
        // The tolerance keeps sums like ten steps of 0.1 from coming out one particle short.
        int due = static_cast<int>(pendingEmission_ + 1e-4f);
        // The fraction carries over: at 10 per second and steps of 0.016 s each step adds 0.16,
        // the seventh reaches 1.12, emits one particle and keeps 0.12.
        pendingEmission_ -= static_cast<float>(due);
        Emit(due);
        // Bursts of every cycle passed in this step, the last one possibly cut short.
        while (time_ >= duration && duration > 0.0f) {
            // With a duration of 5, a step of 0.2 from 4.9 first covers the bursts after 4.9 up to
            // 5, then wraps time_ to 0.1 and covers the new cycle up to there.
            EmitDue(from, duration);
            if (!looping) {
                emitting_ = false;
                time_ = duration;
                break;
            }
            time_ -= duration;
            // Below zero, so that bursts at time 0 of the new cycle are due again.
            from = -1.0f;
        }
        if (emitting_) EmitDue(from, time_);
    }
    // A finished cycle still counts as playing until its last particle has died.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitDue(float from, float to) {
    // The interval is open at the start and closed at the end, so a burst on the border of two
    // steps fires in the first one only.
    for (const Burst& burst : bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

// Picks position and direction in local space from the shape, and converts both at the end if the
// particles live in world space.
ParticleSystem::Particle ParticleSystem::NewParticle() {
    Vector3 position, direction;
    switch (shape) {
        case Shape::Cone: {
            Vector2 disc = random_.insideUnitCircle();
            position = Vector3(disc.x, disc.y, 0.0f) * shapeRadius;
            // Particles from the rim lean out by the full angle, those from the centre not at all.
            Vector2 lean = shapeRadius > 0.0f ? disc : random_.insideUnitCircle();
            // The tangent grows without bound towards 90 degrees, hence the limit of 89. At 45
            // degrees the spread is 1, so a rim point at (1, 0) heads along (1, 0, 1).
            float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            direction = Vector3(lean.x * spread, lean.y * spread, 1.0f).normalized();
            break;
        }
        case Shape::Sphere: {
            position = random_.insideUnitSphere() * shapeRadius;
            direction = position.normalized();
            // With a shapeRadius of 0 the position is the centre and gives no outward direction.
            if (direction == Vector3::zero()) direction = random_.onUnitSphere();
            break;
        }
        case Shape::Box:
            // Subtracting 0.5 centres the box: a side of 2 reaches from -1 to 1.
            position = Vector3::Scale(Vector3(random_.value() - 0.5f, random_.value() - 0.5f, random_.value() - 0.5f),
                                      shapeBoxSize);
            direction = Vector3::forward();
            break;
    }
    Vector3 velocity = direction * startSpeed;
    // World particles leave the transform behind at birth; local ones follow it, because Draw
    // converts their positions every time.
    if (simulationSpace == SimulationSpace::World) {
        position = transform().TransformPoint(position);
        velocity = transform().TransformDirection(velocity);
    }
    Color color = Color::LerpUnclamped(startColor, startColor2, random_.value());
    // The minimum lifetime keeps Draw from dividing by zero.
    return {position, velocity, color, startSize, 0.0f, std::max(startLifetime, 1e-4f)};
}

void ParticleSystem::Draw(RenderFrameBuilder& builder) {
    if (particles_.empty()) return;
    const Material& material = drawnMaterial();
    RenderFrame::Blend blend = RenderFrameBuilder::BlendOf(material);
    if (blend == RenderFrame::Blend::Opaque) blend = RenderFrame::Blend::Alpha;
    Color tint = material.color(), emission = material.drawnEmission();
    // Emission brightens the colour without making the particle less see-through.
    emission.a = 0.0f;
    auto& stream = builder.StreamFor(RenderFrame::StreamStyle::SoftDisc, blend);
    bool local = simulationSpace == SimulationSpace::Local;
    for (const Particle& particle : particles_) {
        Vector3 position = local ? transform().TransformPoint(particle.position) : particle.position;
        Color color = particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime) * tint + emission;
        builder.AddBillboard(stream, position, particle.size * 0.5f, color);
    }
}

void ParticleSystem::Visit(FieldVisitor& visitor) {
    Renderer::Visit(visitor);
    visitor.Field("duration", duration);
    visitor.Field("looping", looping);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("startLifetime", startLifetime);
    visitor.Field("startSpeed", startSpeed);
    visitor.Field("startSize", startSize);
    visitor.Field("gravityModifier", gravityModifier);
    visitor.Field("startColor", startColor);
    visitor.Field("startColor2", startColor2);
    visitor.Field("colorOverLifetime", colorOverLifetime);
    visitor.Field("maxParticles", maxParticles);
    visitor.Field("rateOverTime", rateOverTime);
    visitor.Field("bursts", bursts);
    visitor.Field("shape", shape);
    visitor.Field("shapeAngle", shapeAngle);
    visitor.Field("shapeRadius", shapeRadius);
    visitor.Field("shapeBoxSize", shapeBoxSize);
    visitor.Field("simulationSpace", simulationSpace);
}

}  // namespace jorvel
