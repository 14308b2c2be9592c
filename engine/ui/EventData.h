#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class EventSystem;
class GameObject;
class Graphic;

// A graphic under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the hit object
    Graphic* graphic = nullptr;  // the hit graphic
    int sortingOrder = 0;        // of its canvas
    int depth = 0;               // drawing order; higher is on top
    Vector2 screenPosition;      // where the pointer was
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// Data of a non-pointer event (select, submit, cancel).
struct BaseEventData {
    EventSystem* eventSystem = nullptr;  // the sender
    bool used = false;                   // a handler consumed the event
    void Use() { used = true; }
};

enum class InputButton { Left, Right, Middle };

// A pointer's state as handlers see it. A touch counts as the left button.
struct PointerEventData : BaseEventData {
    int32_t pointerId = kMouseLeft;  // mouse button or finger id
    Vector2 position;                // pixels
    Vector2 delta;                   // movement this frame
    Vector2 pressPosition;           // where the press began
    Vector2 scrollDelta;             // wheel movement this frame
    InputButton button = InputButton::Left;
    int clickCount = 0;                        // presses in quick succession on the same object
    float clickTime = 0.0f;                    // unscaled time of the last press
    bool eligibleForClick = false;             // a release now would click
    bool dragging = false;                     // a drag has begun
    bool useDragThreshold = true;              // drags begin only past the threshold
    Ref<GameObject> pointerEnter;              // the object the pointer is over
    Ref<GameObject> pointerPress;              // the object that took the press
    Ref<GameObject> rawPointerPress;           // the object under the press, handler or not
    Ref<GameObject> lastPress;                 // the object of the previous press
    Ref<GameObject> pointerDrag;               // the object receiving drag events
    RaycastResult pointerCurrentRaycast;       // the hit under the pointer now
    RaycastResult pointerPressRaycast;         // the hit when the press began
    std::vector<Ref<GameObject>> hovered;      // objects that got enter and no exit yet
    const Camera* enterEventCamera = nullptr;  // camera of the hit canvas; null for overlay
};

}  // namespace engine
