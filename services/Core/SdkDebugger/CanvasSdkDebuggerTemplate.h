#pragma once

#include "engine/core/Prefab.h"

namespace Morvik {

// The SDK's own look of the debug canvas: a full-screen overlay with a close button, the self-checks in
// the left column and the category panels in the right one.
class CanvasSdkDebuggerTemplate {
public:
    static engine::Prefab Canvas();
    static engine::Prefab ValidatorRow();
    static engine::Prefab CategoryPanel();
    static engine::Prefab FieldRow();
    static engine::Prefab ActionButton();

    // Puts the canvas template into the resources under "CanvasSdkDebugger".
    static void RegisterResource();
};

}  // namespace Morvik
