#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class Sprite;

// Particles in the world: each is born at the emitter (inside its cone's base), flies off along the cone
// at the start speed, falls by the gravity modifier times 9.81 units per second squared, and lives its
// lifetime, its alpha following `AlphaOverLifetime` (over 0..1 of its life) when one is set. Particles
// come from the rate over time while the system emits and from bursts at their times; a system that
// does not loop stops emitting after its duration. It plays while it emits or any particle lives.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // The cone the particles leave along (the object's up axis): its half angle in degrees and the radius
    // of its base.
    float coneAngle = 25.0f;
    float coneRadius = 1.0f;
    AnimationCurve alphaOverLifetime;
    std::shared_ptr<Sprite> sprite;  // none draws plain squares
    std::uint32_t randomSeed = 0;

    void Play();
    // Stops emitting; the living particles live on.
    void Stop();
    void Clear();
    void Emit(int count);
    [[nodiscard]] bool IsPlaying() const noexcept { return emitting_ || !particles_.empty(); }
    [[nodiscard]] bool IsEmitting() const noexcept { return emitting_; }
    [[nodiscard]] int ParticleCount() const noexcept { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const noexcept { return particles_; }
    // Advances the system by `seconds` (Update does it with the frame's scaled time).
    void Simulate(float seconds);

    void BuildMesh(WorldMesh& mesh) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] float Random01();
    void EmitOne();

    std::vector<Particle> particles_;
    std::mt19937 random_;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    std::size_t nextBurst_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
