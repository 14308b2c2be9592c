/*
 * Writes engine-wide timing settings, so the last call made decides the physics step for the whole
 * game.
 */
#include "state/Loading/QualityManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

namespace state {

void QualityManager::Initialization() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // At 45 frames per second this 0.2 s step gives one physics step in about nine frames.
    engine::Time::SetFixedDeltaTime(kIdleFixedStep);
}

void QualityManager::NormalSpeed() {
    engine::Time::SetFixedDeltaTime(kRaceFixedStep);
}

void QualityManager::LowSpeed() {
    engine::Time::SetFixedDeltaTime(kIdleFixedStep);
}

}  // namespace state
