/*
 * Simulates particles and draws each as one quad. Simulate ages and moves the living, removes the
 * expired, then adds bursts and rate emission through EmitOne, so a newborn first moves in the
 * next step. Play resets the clock, the emission remainder and the burst index together, as
 * Simulate needs them to agree. Bursts must be sorted by time, since the index walks forward
 * through them.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/time/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void ParticleSystem::Awake() {
    // Seeded once; Play does not reseed, so a second Play continues the random sequence.
    random_.seed(randomSeed);
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play() {
    emitting_ = true;
    time_ = 0.0f;
    emissionDebt_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

float ParticleSystem::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    const float turn = Random01() * 2.0f * Mathf::PI;
    // The square root spreads births evenly over the disc: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area.
    const float reach = std::sqrt(Random01());
    // Across the base of the cone, and out at the same fraction of its angle.
    const Vector3 across{std::cos(turn) * reach, 0.0f, std::sin(turn) * reach};
    // With a cone angle of 25 degrees, a reach of 0.5 tilts the particle by 12.5.
    const float tilt = coneAngle * Mathf::Deg2Rad * reach;
    // Dividing by reach leaves a unit direction. The floor avoids 0/0 at the centre, where the
    // tilt is 0 and the particle goes straight up.
    const Vector3 localDirection{across.x / std::max(reach, 1e-6f) * std::sin(tilt), std::cos(tilt),
                                 across.z / std::max(reach, 1e-6f) * std::sin(tilt)};
    const Transform& transform = GetTransform();
    Particle particle;
    particle.position = transform.TransformPoint(across * coneRadius);
    particle.velocity = transform.TransformDirection(localDirection) * startSpeed;
    particle.lifetime = startLifetime;
    particle.size = startSize;
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity changes before position, so the move uses the speed at the end of the step.
        particle.velocity.y -= gravityModifier * kGravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) {
        return;
    }
    const float from = time_;
    time_ += seconds;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time < time_; ++nextBurst_) {
        if (bursts[nextBurst_].time >= from) {
            Emit(bursts[nextBurst_].count);
        }
    }
    // Without looping, only the part of the step inside the duration counts: for a duration of 5,
    // a step from 4.9 to 5.2 emits for 0.1 seconds.
    const float emittingFor = loop ? seconds : std::max(0.0f, std::min(time_, duration) - from);
    emissionDebt_ += rateOverTime * emittingFor;
    // The fraction is carried over: at rate 10, a step of 0.25 seconds owes 2.5, so 2 are born now
    // and the next such step emits 3.
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (time_ >= duration) {
        if (loop) {
            time_ -= duration;
            nextBurst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::BuildMesh(WorldMesh& mesh) const {
    mesh.texture = sprite ? sprite->Texture() : nullptr;
    const Rect uv = sprite ? sprite->UvRect() : Rect(0, 0, 1, 1);
    for (const Particle& particle : particles_) {
        Color color = startColor;
        if (alphaOverLifetime.Length() > 0) {
            color.a *= alphaOverLifetime.Evaluate(particle.age / particle.lifetime);
        }
        const Color32 packed = color;
        const float half = particle.size * 0.5f;
        // Indices start at the mesh's present vertex count. In a mesh that began empty, the third
        // particle has first = 8 and triangles 8, 9, 10 and 10, 11, 8.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vector3& at = particle.position;
        mesh.vertices.push_back({{at.x - half, at.y - half, at.z}, {uv.XMin(), uv.YMin()}, packed});
        mesh.vertices.push_back({{at.x - half, at.y + half, at.z}, {uv.XMin(), uv.YMax()}, packed});
        mesh.vertices.push_back({{at.x + half, at.y + half, at.z}, {uv.XMax(), uv.YMax()}, packed});
        mesh.vertices.push_back({{at.x + half, at.y - half, at.z}, {uv.XMax(), uv.YMin()}, packed});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
}

}  // namespace engine
