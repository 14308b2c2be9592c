#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace race {

// A trigger that raises its event on every entry of anything, or on the first only.
class TriggerEventObject : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    bool m_IsOnce = false;    // fires on the first entry only
    engine::Event<> m_Event;  // what it sets off
    bool m_PlayOne = false;   // it has fired
};

}  // namespace race
