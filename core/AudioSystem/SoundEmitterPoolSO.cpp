/*
 * Checks for a factory before the base pool's creation step, so a pool without one yields null.
 */
#include "core/AudioSystem/SoundEmitterPoolSO.h"

namespace core {

SoundEmitter* SoundEmitterPoolSO::Create() {
    if (!m_Factory) {
        engine::Debug::LogError("The sound emitter pool has no factory", this);
        return nullptr;
    }
    return ComponentPoolSO<SoundEmitter>::Create();
}

}  // namespace core
