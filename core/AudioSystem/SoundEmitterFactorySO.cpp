/*
 * Copies the prefab and hands out the emitter found on the copy; an unset prefab and one without
 * the component end in the same error and a null result.
 */
#include "core/AudioSystem/SoundEmitterFactorySO.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace core {

SoundEmitter* SoundEmitterFactorySO::Create() {
    engine::GameObject* instance = m_SoundEmitterPrefab ? engine::Instantiate(m_SoundEmitterPrefab) : nullptr;
    SoundEmitter* emitter = instance ? instance->GetComponent<SoundEmitter>() : nullptr;
    if (emitter) return emitter;
    engine::Debug::LogError("The sound emitter template has no SoundEmitter", this);
    // Without this, a failed call would leave its useless copy behind.
    if (instance) engine::Object::Destroy(instance);
    return nullptr;
}

}  // namespace core
