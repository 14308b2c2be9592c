#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"

namespace engine {

class BaseInputModule;

// Routes pointer and key input to UI objects: every frame its input module raycasts the pointers
// through the enabled canvases and sends handler events; it keeps the selected object.
class EventSystem : public Component {
public:
    // The first enabled event system, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_Selected.Get(); }
    // Deselects the old object and selects the new one (null clears the selection).
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return m_AlreadySelecting; }
    // Pixels a pointer must move before a drag begins.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels; }

    // Graphics under the screen point, topmost first: higher canvas sorting order first, then later in
    // drawing order (later siblings on top).
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
    // Whether the pointer (a mouse button id or a finger id) is over a raycast target of a canvas now.
    bool IsPointerOverGameObject(int32_t pointerId = kMouseLeft) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<GameObject> m_Selected;       // the selected object
    bool m_AlreadySelecting = false;  // inside SetSelectedGameObject
    int m_DragThreshold = 10;         // pixels
};

}  // namespace engine
