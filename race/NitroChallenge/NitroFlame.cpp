/*
 * Cycles a flame particle by moving its time: Play starts it and stores the window, repeated calls
 * of Loop rewind it, and PlayOut or Stop ends the cycling.
 */
#include "race/NitroChallenge/NitroFlame.h"

#include "engine/core/GameObject.h"

namespace race {

void NitroFlame::Play(engine::ParticleSystem* particle, engine::Vector2 window) {
    m_CurrentParticleSystem = particle;
    m_LoopValue = window;
    m_IsLoop = true;
    if (particle) particle->Play(true);
}

void NitroFlame::Loop() {
    engine::ParticleSystem* particle = m_CurrentParticleSystem.Get();
    // With a window of (0.5, 1.5), a time of 1.6 rewinds to 0.5; up to 1.5 the particle is left
    // alone.
    if (!m_IsLoop || !particle || particle->time() <= m_LoopValue.y) return;
    particle->Simulate(m_LoopValue.x);
    particle->Play(true);
}

void NitroFlame::PlayOut() {
    m_IsLoop = false;
    engine::ParticleSystem* particle = m_CurrentParticleSystem.Get();
    if (!particle) return;
    particle->Simulate(m_LoopValue.y);
    particle->Play(true);
}

void NitroFlame::Stop() {
    m_IsLoop = false;
    engine::ParticleSystem* particle = m_CurrentParticleSystem.Get();
    if (!particle) return;
    particle->Stop(true);
    particle->gameObject()->SetActive(false);
}

}  // namespace race
