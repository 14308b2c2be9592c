#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"

namespace race {

// An image that hands itself to its listeners once: when created, or earlier through PreAwake.
class AwakeImage : public engine::Image {
public:
    // Raises onAwake now; the raise at creation is then skipped.
    void PreAwake();
    void Awake() override;

    engine::Event<engine::Image*> onAwake;

private:
    bool m_IsPreAwake = false;
};

}  // namespace race
