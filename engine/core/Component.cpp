/*
 * Passes a component's requests on to its object or to the engine, which keeps the routines and
 * decides when lifecycle hooks run.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return m_GameObject ? m_GameObject->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // May run Awake, OnEnable or OnDisable before returning, so callers must expect hook code to
    // run here.
    Engine::Sync(this);
}

bool Component::isActiveAndEnabled() const { return m_Live; }

const std::string& Component::tag() const {
    // Static, so the returned reference stays valid for a component that has no object.
    static const std::string untagged = "Untagged";
    return m_GameObject ? m_GameObject->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return this->tag() == tag; }

Coroutine Component::StartCoroutine(Routine routine) { return Engine::StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(Coroutine coroutine) { Engine::StopRoutine(this, coroutine); }
void Component::StopAllCoroutines() { Engine::StopRoutinesOf(this); }

}  // namespace engine
