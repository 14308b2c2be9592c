#pragma once

#include "core/AudioSystem/SoundEmitter.h"
#include "core/Pools/Pool.h"
#include "engine/core/Prefab.h"

namespace core {

// Makes sound emitters from their object template.
class SoundEmitterFactorySO : public FactorySO<SoundEmitter*> {
public:
    // A new emitter; none (with an error) when the template carries no emitter.
    SoundEmitter* Create() override;

    engine::Prefab m_SoundEmitterPrefab;  // template with an audio source and a sound emitter
};

}  // namespace core
