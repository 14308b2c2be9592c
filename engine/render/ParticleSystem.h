#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// Where the shape module starts particles: the base disc of a cone, or anywhere inside the cone up to its
// length.
enum class ParticleSystemShapeType { Cone = 4, ConeVolume = 7 };

// Emits particles along the object's forward; each lives its start lifetime and then dies.
// Simulation runs on scaled time (unscaled on request) times the simulation speed, in Update.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;              // seconds of one emission cycle
        bool loop = true;                   // cycles repeat
        float startDelay = 0.0f;            // seconds before emission begins
        float startLifetime = 5.0f;         // seconds a particle lives
        float startSpeed = 5.0f;            // units per second along the emit direction
        float startSize = 1.0f;             // particle size
        bool startSize3D = false;           // sizes per axis below instead of startSize
        float startSizeX = 1.0f;            // per-axis sizes; drawn square at the larger of x and y
        float startSizeY = 1.0f;
        float startSizeZ = 1.0f;
        Color startColor = Color::white();  // particle colour at birth
        bool playOnAwake = true;            // play when enabled
        float simulationSpeed = 1.0f;       // time multiplier
        bool useUnscaledTime = false;       // ignore the time scale
        int32_t maxParticles = 1000;        // live particles at most
    };
    struct EmissionModule {
        bool enabled = true;         // emits over time
        float rateOverTime = 10.0f;  // particles per second
    };
    // With the module off, particles start at the object's position with a little spread about forward.
    struct ShapeModule {
        bool enabled = false;                                       // the shape is used
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;  // cone base or volume
        float angle = 25.0f;                                        // cone half-angle, degrees
        float radius = 1.0f;                                        // base disc radius
        float length = 5.0f;                                        // cone length along forward (ConeVolume)
    };
    struct Particle {
        Vector3 position;                // world position
        Vector3 velocity;                // units per second
        float remainingLifetime = 0.0f;  // seconds left
        float startLifetime = 0.0f;      // seconds it had at birth
        float size = 1.0f;               // size
        Color color;                     // colour
    };

    MainModule& main() { return m_Main; }
    const MainModule& main() const { return m_Main; }
    EmissionModule& emission() { return m_Emission; }
    const EmissionModule& emission() const { return m_Emission; }
    ShapeModule& shape() { return m_Shape; }
    const ShapeModule& shape() const { return m_Shape; }

    // Starts (or resumes after a pause) emitting from the start of a cycle; with children, every particle
    // system on the objects below this one too.
    void Play(bool withChildren = true);
    // Stops emitting; with StopEmittingAndClear the live particles go too, else they live out. With
    // children, every particle system on the objects below this one too.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Stop(ParticleSystemStopBehavior behavior) { Stop(true, behavior); }
    // Freezes emission and particles.
    void Pause();
    // Removes every live particle.
    void Clear();
    // Emits count particles at once, whether playing or not.
    void Emit(int32_t count);
    // Runs the system for t seconds at once and leaves it paused; restart first clears and rewinds.
    void Simulate(float t, bool restart = true);

    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    // Not playing and no particle alive.
    bool isStopped() const { return m_State == State::Stopped && m_Particles.empty(); }
    bool isEmitting() const { return m_State == State::Playing && m_Emitting; }
    int32_t particleCount() const { return static_cast<int32_t>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Seconds into the current cycle.
    float time() const { return m_Time; }
    void SetRandomSeed(int32_t seed) { m_Random.InitState(seed); }

    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    // Runs action on this system, and with children on every system below its object.
    template <class A>
    void ForSelfAndChildren(bool withChildren, const A& action);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Step(float delta);
    void Spawn(int32_t count);
    // A birth position and direction in world space from the shape module.
    void ShapeStart(Vector3& position, Vector3& direction);

    MainModule m_Main;                  // main settings
    EmissionModule m_Emission;          // emission settings
    ShapeModule m_Shape;                // emission shape
    std::vector<Particle> m_Particles;  // live particles
    State m_State = State::Stopped;     // play state
    bool m_Emitting = false;            // the current cycle still emits
    float m_Time = 0.0f;                // seconds into the cycle
    float m_Elapsed = 0.0f;             // seconds since Play (for the start delay)
    float m_EmitCarry = 0.0f;           // fractional particles owed
    RandomGenerator m_Random{0};        // per-particle variation
};

}  // namespace engine
