#pragma once

#include "core/AudioSystem/SoundEmitterFactorySO.h"
#include "core/Pools/ComponentPoolSO.h"

namespace core {

// The pool of the audio service's emitters.
class SoundEmitterPoolSO : public ComponentPoolSO<SoundEmitter> {
public:
    IFactory<SoundEmitter*>* Factory() const override { return m_Factory; }
    // Keeps the factory only when it is a sound-emitter factory, else none.
    void SetFactory(IFactory<SoundEmitter*>* factory) override {
        m_Factory = dynamic_cast<SoundEmitterFactorySO*>(factory);
    }
    // None (with an error) while no factory is set.
    SoundEmitter* Create() override;

private:
    SoundEmitterFactorySO* m_Factory = nullptr;  // makes new emitters
};

}  // namespace core
