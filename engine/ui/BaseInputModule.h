#pragma once

#include "engine/core/Component.h"

namespace engine {

class EventSystem;

// Turns device input into UI events; the event system on the same object runs it every frame.
class BaseInputModule : public Component {
public:
    virtual void Process(EventSystem& eventSystem) = 0;
};

}  // namespace engine
