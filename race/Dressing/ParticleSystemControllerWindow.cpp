/*
 * Switches a referenced object on or off; both calls do nothing while the reference yields no
 * object.
 */
#include "race/Dressing/ParticleSystemControllerWindow.h"

namespace race {

void ParticleSystemControllerWindow::ActiveParticle() {
    if (engine::GameObject* shown = particle.Get()) shown->SetActive(true);
}

void ParticleSystemControllerWindow::DeActiveParticle() {
    if (engine::GameObject* shown = particle.Get()) shown->SetActive(false);
}

}  // namespace race
