/*
 * Simulates particles on the CPU. Update and Simulate both advance the system through Step, which
 * ages the live particles and then, while the cycle emits, hands the number due to Spawn; Spawn
 * asks ShapeStart where each one begins. Play and Stop can reach the systems on child objects too,
 * while Pause, Clear, Emit and Simulate act on this one alone. The play state and the emitting
 * flag are separate, so a stopped system still ages the particles it has left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kSimulateStep = 1.0f / 64.0f;  // step length of Simulate (exact in binary)
// Bounds the loop in Simulate to 3600 * 64 = 230400 steps.
constexpr float kMaxSimulate = 3600.0f;        // longest Simulate span, seconds

// Runs action on every particle system of the objects below parent, depth first; allocates nothing.
template <class A>
void ForEachSystemBelow(const Transform& parent, const A& action) {
    for (Transform* child : parent.children()) {
        child->gameObject()->AnyComponent([&action](Component& component) {
            if (auto* system = dynamic_cast<ParticleSystem*>(&component)) action(*system);
            return false;
        });
        ForEachSystemBelow(*child, action);
    }
}
}  // namespace

template <class A>
void ParticleSystem::ForSelfAndChildren(bool withChildren, const A& action) {
    action(*this);
    if (withChildren) ForEachSystemBelow(*transform(), action);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps the cycle time, the start delay already served and the fractional particle
    // owed.
    if (m_State == State::Paused) {
        m_State = State::Playing;
        return;
    }
    // Calling Play on a running system must not rewind its cycle.
    if (m_State == State::Playing) return;
    m_State = State::Playing;
    m_Emitting = true;
    m_Time = 0.0f;
    m_Elapsed = 0.0f;
    m_EmitCarry = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    m_State = State::Stopped;
    m_Emitting = false;
    m_Time = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
    // A stopped system whose particles are still living out can be paused too, which freezes them
    // in place.
    if (m_State == State::Playing || !m_Particles.empty()) m_State = State::Paused;
}

void ParticleSystem::Clear() {
    m_Particles.clear();
}

void ParticleSystem::Emit(int32_t count) {
    Spawn(count);
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        Clear();
        m_State = State::Stopped;
    }
    // Without restart, a stopped system begins a new cycle, while a paused or playing one
    // continues from where it is.
    if (m_State == State::Stopped) {
        PlaySelf();
    } else {
        m_State = State::Playing;
    }
    // An infinite or NaN t counts as 0: no step runs, but the system still ends up paused.
    float left = std::isfinite(t) ? std::clamp(t, 0.0f, kMaxSimulate) : 0.0f;
    while (left > 0.0f) {
        const float step = std::min(left, kSimulateStep);
        Step(step);
        left -= step;
    }
    m_State = State::Paused;
}

void ParticleSystem::OnEnable() {
    // A system paused before it was disabled stays paused when enabled again.
    if (m_Main.playOnAwake && m_State == State::Stopped) PlaySelf();
}

void ParticleSystem::Update() {
    // Only a pause holds time still; a stopped system goes on to Step so that leftover and
    // Emit-made particles can die.
    if (m_State == State::Paused) return;
    const float delta = (m_Main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
                        std::max(m_Main.simulationSpeed, 0.0f);
    if (delta > 0.0f) Step(delta);
}

void ParticleSystem::Step(float delta) {
    // Ageing comes before emission, so particles born in this step keep their full lifetime, and
    // the dead ones make room for them under maxParticles.
    for (Particle& p : m_Particles) {
        p.remainingLifetime -= delta;
        p.position += p.velocity * delta;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (m_State != State::Playing || !m_Emitting) return;
    m_Elapsed += delta;
    float emitting = delta;
    if (m_Elapsed < m_Main.startDelay) return;
    // Only the part of the step after the delay emits: with a delay of 1, a step of 0.3 that
    // brings the elapsed time to 1.2 emits for 0.2 seconds.
    emitting = std::min(emitting, m_Elapsed - m_Main.startDelay);
    // The lower bound keeps the fmod below from dividing by zero.
    const float duration = std::max(m_Main.duration, 0.05f);
    const bool cycleEnds = !m_Main.loop && m_Time + emitting >= duration;
    // The last step of a single cycle is cut at its end: at 4.9 of 5 seconds, a step of 0.3 emits
    // for 0.1.
    if (cycleEnds) emitting = std::max(duration - m_Time, 0.0f);
    m_Time = cycleEnds ? duration : m_Time + emitting;
    if (m_Emission.enabled && m_Emission.rateOverTime > 0.0f) {
        // The fraction carries over, so low rates still emit at short steps: at 10 per second,
        // steps of 0.04 add 0.4 each, and the third reaches 1.2, which spawns one and keeps 0.2.
        m_EmitCarry += emitting * m_Emission.rateOverTime;
        const float whole = std::floor(m_EmitCarry);
        m_EmitCarry -= whole;
        // Capping before the cast keeps a huge rate from overflowing int32_t.
        Spawn(static_cast<int32_t>(std::min(whole, static_cast<float>(m_Main.maxParticles))));
    }
    if (cycleEnds) {
        m_State = State::Stopped;
        m_Emitting = false;
    } else if (m_Time >= duration) {
        // The overshoot is kept, so 5.1 in a cycle of 5 goes on at 0.1.
        m_Time = std::fmod(m_Time, duration);
    }
}

void ParticleSystem::Spawn(int32_t count) {
    // Room is never negative, even if maxParticles was lowered below the live count; clamp needs
    // its upper bound to be at least 0.
    const int32_t room = std::max(m_Main.maxParticles - particleCount(), 0);
    count = std::clamp(count, 0, room);
    // Room for the most there can be, taken once at the first emission, so a running system never grows.
    if (count > 0 && m_Particles.capacity() == 0) m_Particles.reserve(static_cast<size_t>(m_Main.maxParticles));
    for (int32_t i = 0; i < count; ++i) {
        Particle p;
        Vector3 direction;
        ShapeStart(p.position, direction);
        p.velocity = direction * m_Main.startSpeed;
        p.startLifetime = p.remainingLifetime = m_Main.startLifetime;
        p.size = m_Main.startSize3D ? std::max(m_Main.startSizeX, m_Main.startSizeY) : m_Main.startSize;
        p.color = m_Main.startColor;
        m_Particles.push_back(p);
    }
}

void ParticleSystem::ShapeStart(Vector3& position, Vector3& direction) {
    const Transform& t = *transform();
    if (!m_Shape.enabled) {
        // A little spread around the forward direction.
        position = t.position();
        // The offset is at most a quarter of the forward vector's length, which tilts it by no
        // more than about 14.5 degrees.
        direction = (t.forward() + m_Random.insideUnitSphere() * 0.25f).normalized();
        return;
    }
    // In the emitter's space the cone opens along +z from a disc in x/y; a point at fraction f of the
    // radius leaves at fraction f of the half-angle, so the cone's rays meet behind the disc.
    const Vector2 disc = m_Random.insideUnitCircle();
    const float spread = std::tan(std::clamp(m_Shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    const Vector3 localDirection = Vector3{disc.x * spread, disc.y * spread, 1.0f}.normalized();
    const float radius = std::max(m_Shape.radius, 0.0f);
    Vector3 localPosition{disc.x * radius, disc.y * radius, 0.0f};
    if (m_Shape.shapeType == ParticleSystemShapeType::ConeVolume) {
        const float along = m_Random.value() * std::max(m_Shape.length, 0.0f);
        // Dividing by z makes the depth along the axis equal to along: at 25 degrees an edge ray
        // has z of about 0.906, so a depth of 2 needs about 2.21 units along the ray.
        localPosition += localDirection * (along / localDirection.z);
    }
    position = t.TransformPoint(localPosition);
    direction = t.TransformDirection(localDirection);
}

}  // namespace engine
