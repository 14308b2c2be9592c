#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"

namespace race {

// The flame particle a nitro burn plays, cycling inside a window of its timeline while the burn lasts and
// playing its tail out when the burn ends.
class NitroFlame {
public:
    // Plays the particle (with its children) looping inside window (x start, y end, seconds).
    void Play(engine::ParticleSystem* particle, engine::Vector2 window);
    // Past the window's end the particle goes back to its start and plays on.
    void Loop();
    // Looping off; the particle plays on from the window's end.
    void PlayOut();
    // Looping off; the particle stops and its object is deactivated.
    void Stop();
    // No particle for the current burn.
    void Forget() { m_CurrentParticleSystem = nullptr; }

    engine::ParticleSystem* CurrentParticleSystem() const { return m_CurrentParticleSystem.Get(); }
    bool IsLoop() const { return m_IsLoop; }
    engine::Vector2 LoopValue() const { return m_LoopValue; }

private:
    engine::Ref<engine::ParticleSystem> m_CurrentParticleSystem;  // the flame last started
    engine::Vector2 m_LoopValue;                                  // its window
    bool m_IsLoop = false;                                        // it cycles in the window
};

}  // namespace race
