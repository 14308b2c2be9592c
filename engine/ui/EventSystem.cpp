#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
struct EventSystems {
    std::vector<EventSystem*> systems;  // enabled event systems
};

std::vector<EventSystem*>& Systems() {
    return ResettableState<EventSystems>().systems;
}

// Walks a canvas tree in drawing order, collecting graphics under the point.
void CollectHits(Transform* t, int sortingOrder, const Camera* camera, Vector2 point, int& depth,
                 std::vector<RaycastResult>& results) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (const Canvas* c = go->GetComponent<Canvas>()) {
        if (!c->enabled()) return;  // a disabled canvas draws nothing below it
        if (c->overrideSorting()) sortingOrder = c->sortingOrder();
    }
    // One graphic per object draws (and is hit).
    if (Graphic* g = go->GetComponent<Graphic>()) {
        ++depth;
        RectTransform* rt = g->rectTransform();
        if (g->raycastTarget() && g->isActiveAndEnabled() && rt &&
            RectTransformUtility::RectangleContainsScreenPoint(*rt, point, camera) &&
            g->Raycast(point, camera)) {
            RaycastResult hit;
            hit.gameObject = go;
            hit.graphic = g;
            hit.sortingOrder = sortingOrder;
            hit.depth = depth;
            hit.screenPosition = point;
            results.push_back(hit);
        }
    }
    for (Transform* child : t->children()) CollectHits(child, sortingOrder, camera, point, depth, results);
}
}  // namespace

EventSystem* EventSystem::current() {
    const auto& systems = Systems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Systems(), this);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (m_AlreadySelecting) {
        Debug::LogError("Attempting to select while already selecting an object.", this);
        return;
    }
    if (selected == m_Selected.Get()) return;
    m_AlreadySelecting = true;
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<IDeselectHandler>(m_Selected.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    m_Selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_AlreadySelecting = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    int depth = 0;
    for (Canvas* canvas : Canvas::activeCanvases()) {
        if (!canvas->isRootCanvas() || !canvas->gameObject()->activeInHierarchy()) continue;
        Camera* camera = canvas->eventCamera();
        if (canvas->renderMode() == RenderMode::WorldSpace && !camera) continue;
        CollectHits(canvas->transform(), canvas->sortingOrder(), camera, screenPoint, depth, results);
    }
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    const InputState& state = Input::state();
    Vector2 position = state.mousePosition();
    if (pointerId >= 0) {
        const auto& touches = state.touches();
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const PointerState& t) { return t.id == pointerId; });
        if (it == touches.end()) return false;
        position = it->position;
    }
    std::vector<RaycastResult> results;
    RaycastAll(position, results);
    return !results.empty();
}

void EventSystem::Update() {
    if (current() != this) return;
    CanvasUpdateRegistry::PerformUpdate();
    // The modules' list keeps its room from frame to frame; a nested update makes its own.
    static std::vector<BaseInputModule*> spare;
    std::vector<BaseInputModule*> modules = std::move(spare);
    gameObject()->GetComponents(modules);
    for (BaseInputModule* module : modules)
        if (module->isActiveAndEnabled()) {
            module->Process(*this);
            break;
        }
    spare = std::move(modules);
}

}  // namespace engine
