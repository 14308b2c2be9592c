#pragma once

namespace engine {

// How an immediate-mode control is drawn; 0 leaves a measure to the backend.
struct GUIStyle {
    int fontSize = 0;          // pixels
    float fixedWidth = 0.0f;   // pixels
    float fixedHeight = 0.0f;  // pixels
};

// The styles immediate-mode controls start from.
struct GUISkin {
    GUIStyle textField;
    GUIStyle button;
};

}  // namespace engine
