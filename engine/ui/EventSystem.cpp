/*
 * Keeps the list of enabled event systems, of which only the front one acts in Update, and finds
 * the graphics under a screen point. Update first brings canvases, layouts and meshes up to date,
 * then hands control to the first active input module on its object. RaycastAll gathers hits in
 * registry order and then ranks them by sorting order and drawing order. Each system holds its own
 * selection, and a change to it sends deselect before select.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <functional>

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
#include "engine/ui/GraphicRegistry.h"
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

int DepthOf(const Transform* t) {
    int depth = 0;
    for (; t->parent(); t = t->parent()) ++depth;
    return depth;
}

int SiblingIndex(const Transform* t) {
    const std::vector<Transform*>& siblings = t->parent()->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin());
}

// Whether a walk of one tree, parents before children and children in order, meets a before b.
bool VisitedBefore(const Transform* a, const Transform* b) {
    if (a == b) return false;
    const int depthA = DepthOf(a);
    const int depthB = DepthOf(b);
    // Lifts the deeper of the two to the other's level. If a is at depth 1 and b is its child at
    // depth 2, b climbs onto a, and 1 < 2 puts the parent first.
    for (int d = depthA; d > depthB; --d) a = a->parent();
    for (int d = depthB; d > depthA; --d) b = b->parent();
    if (a == b) return depthA < depthB;  // one holds the other
    // Both climb together until their parents match, so the siblings compared are the branches
    // where the two paths part.
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    // Nodes of separate trees end here with null parents; comparing the root addresses still gives
    // std::sort a consistent order.
    return a->parent() ? SiblingIndex(a) < SiblingIndex(b) : std::less<const Transform*>()(a, b);
}

int RootIndex(const Canvas* root) {
    const std::vector<Canvas*>& canvases = Canvas::activeCanvases();
    return static_cast<int>(std::find(canvases.begin(), canvases.end(), root) - canvases.begin());
}

// Drawing order: root canvases in the order they were enabled, each tree parents first.
bool DrawnBefore(const RaycastResult& a, const RaycastResult& b) {
    const Canvas* rootA = a.graphic->canvasPlacement().root;
    const Canvas* rootB = b.graphic->canvasPlacement().root;
    if (rootA != rootB) return RootIndex(rootA) < RootIndex(rootB);
    return VisitedBefore(a.graphic->transform(), b.graphic->transform());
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
    // A handler that tries to change the selection from within OnDeselect or OnSelect is refused,
    // so the two events of one change stay together.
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
    // The old object hears OnDeselect while it is still the current selection; the new one hears
    // OnSelect when it already is.
    m_Selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_AlreadySelecting = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    const std::vector<Canvas*>& canvases = Canvas::activeCanvases();
    for (Graphic* g : GraphicRegistry::graphics()) {
        if (!g->raycastTarget()) continue;
        const Graphic::CanvasPlacement& placement = g->canvasPlacement();
        Canvas* root = placement.root;
        // Besides dropping graphics without an active root, this ensures that RootIndex finds the
        // root of every hit during the sort.
        if (!root || std::find(canvases.begin(), canvases.end(), root) == canvases.end()) continue;
        Camera* camera = root->eventCamera();
        if (root->renderMode() == RenderMode::WorldSpace && !camera) continue;
        RectTransform* rt = g->rectTransform();
        // The rect test comes first, so that Raycast's walk up the parents runs only for graphics
        // under the point.
        if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, camera) ||
            !g->Raycast(screenPoint, camera))
            continue;
        // Only the first graphic of an object draws (and is hit).
        GameObject* go = g->gameObject();
        if (go->GetComponent<Graphic>() != g) continue;
        RaycastResult hit;
        hit.gameObject = go;
        hit.graphic = g;
        hit.sortingOrder = placement.sorting->sortingOrder();
        hit.screenPosition = screenPoint;
        results.push_back(hit);
    }
    if (results.empty()) return;
    std::sort(results.begin(), results.end(), DrawnBefore);
    // Depth counts from 1 at the bottom and must be set before the second sort, which uses it to
    // break ties. Hits drawn as A, B, C get 1, 2, 3; with sorting orders 0, 5, 0 the final order
    // is B, C, A.
    for (size_t i = 0; i < results.size(); ++i) results[i].depth = static_cast<int>(i) + 1;
    std::sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    const InputState& state = Input::state();
    Vector2 position = state.mousePosition();
    // Ids below zero share the mouse position; the others must match a current touch, or the
    // pointer is over nothing.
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
    // Modules raycast against rects and canvas scales, so these must be current before one runs.
    CanvasUpdateRegistry::PerformUpdate();
    // The modules' list keeps its room from frame to frame; a nested update makes its own.
    static std::vector<BaseInputModule*> spare;
    std::vector<BaseInputModule*> modules = std::move(spare);
    gameObject()->GetComponents(modules);
    for (BaseInputModule* module : modules)
        if (module->isActiveAndEnabled()) {
            module->Process(*this);
            // Only one module runs per update; later ones are not asked even if this one found
            // nothing to do.
            break;
        }
    spare = std::move(modules);
}

}  // namespace engine
