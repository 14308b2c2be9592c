/*
 * Each Process call first sends key events to the selected object, then turns every active pointer
 * into UI events. A pointer has one lasting PointerEventData, which carries its hover chain,
 * press, drag and click count from frame to frame. Within a frame the order is raycast, exit and
 * enter, press, drag, release, scroll, and later steps rely on what earlier ones stored. Handlers
 * run in the middle of this and may change the selection or destroy objects, so objects are held
 * by Ref and the selection is read again between key events.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
constexpr float kDoubleClickTime = 0.3f;

// Touches fall through to Left, so handlers that accept only the left button also respond to
// fingers.
InputButton ButtonOf(int32_t pointerId) {
    if (pointerId == kMouseRight) return InputButton::Right;
    if (pointerId == kMouseMiddle) return InputButton::Middle;
    return InputButton::Left;
}

// Finds the nearest ancestor the two share, counting the objects themselves. Null means nothing is
// shared, and the hover walks then run up to the top of the hierarchy.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = a->transform(); x; x = x->parent())
        for (Transform* y = b->transform(); y; y = y->parent())
            if (x == y) return x->gameObject();
    return nullptr;
}
}  // namespace

// Creates the data on first use and keeps it until the module is disabled, since hover and
// double-click detection need the previous frames.
PointerEventData& StandaloneInputModule::Data(int32_t pointerId) {
    auto& slot = m_Pointers[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
        slot->button = ButtonOf(pointerId);
    }
    return *slot;
}

const PointerEventData* StandaloneInputModule::GetPointerData(int32_t pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it == m_Pointers.end() ? nullptr : it->second.get();
}

void StandaloneInputModule::OnDisable() {
    // Hovered objects get their exit before the data goes; otherwise they would stay highlighted.
    for (auto& [id, data] : m_Pointers) HandlePointerExitAndEnter(*data, nullptr);
    m_Pointers.clear();
}

void StandaloneInputModule::Process(EventSystem& eventSystem) {
    ProcessKeys(eventSystem);
    Input::state().ActivePointers(m_PointerStates);
    for (const PointerState& pointer : m_PointerStates) {
        // A handler of the previous pointer may have disabled the module, so this is checked
        // before each one.
        if (!isActiveAndEnabled()) return;
        ProcessPointer(eventSystem, pointer);
    }
}

void StandaloneInputModule::ProcessKeys(EventSystem& eventSystem) {
    GameObject* selected = eventSystem.currentSelectedGameObject();
    if (!selected) return;
    BaseEventData data;
    data.eventSystem = &eventSystem;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // The update handler may have moved or cleared the selection, so it is read again. Marking the
    // event used there suppresses both submit and cancel.
    selected = eventSystem.currentSelectedGameObject();
    if (!selected || data.used) return;
    if (Input::GetKeyDown(m_SubmitKey) ||
        (m_SubmitKey == KeyCode::Return && Input::GetKeyDown(KeyCode::KeypadEnter)))
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    // Submitting can change the selection too, so cancel goes to whatever is selected now.
    selected = eventSystem.currentSelectedGameObject();
    if (selected && Input::GetKeyDown(m_CancelKey))
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
}

void StandaloneInputModule::ProcessPointer(EventSystem& eventSystem, const PointerState& pointer) {
    const bool isTouch = pointer.id >= 0;
    // Right and middle buttons only press; hovering follows the left button.
    const bool hovers = isTouch || pointer.id == kMouseLeft;
    PointerEventData& data = Data(pointer.id);
    data.eventSystem = &eventSystem;
    data.used = false;
    data.position = pointer.position;
    data.delta = pointer.delta;
    // Only the left mouse pointer carries the wheel, so one turn is not delivered again for the
    // other buttons.
    data.scrollDelta = hovers && !isTouch ? Input::mouseScrollDelta() : Vector2::zero();
    EventSystem::RaycastAll(pointer.position, m_Hits);
    data.pointerCurrentRaycast = m_Hits.empty() ? RaycastResult{} : m_Hits.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    // A touch that is neither held nor newly pressed enters nothing, as a finger has no hover
    // without contact.
    if (hovers && (!isTouch || pointer.held || pointer.pressed)) HandlePointerExitAndEnter(data, current);
    if (pointer.pressed) ProcessPress(eventSystem, data);
    // ProcessPress zeroes the delta, so a drag cannot begin in the frame of the press.
    ProcessDrag(eventSystem, data);
    if (pointer.released) ProcessRelease(data, isTouch);
    if (data.scrollDelta.sqrMagnitude() > 0.0f)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current,
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
}

void StandaloneInputModule::ProcessPress(EventSystem& eventSystem, PointerEventData& data) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than the selection clears it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != eventSystem.currentSelectedGameObject())
        eventSystem.SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler, the click handler is remembered as pressed, so that the release can
    // still match it and click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    const float now = Time::unscaledTime();
    // Time is measured from the previous press on the same object: presses at 1.0, 1.2 and 1.4
    // seconds count 1, 2, 3, while one at 1.8 starts again at 1. Unscaled time keeps this
    // independent of the game's time scale.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    // The drag target is fixed at the press, so the drag stays with it when the pointer leaves. It
    // is then told at once, which lets it switch off the threshold set above.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void StandaloneInputModule::ProcessRelease(PointerEventData& data, bool isTouch) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // A click needs the click handler under the release point to be the pressed object. Otherwise
    // a running drag is dropped on what lies there.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The drag ends after the drop, so drop handlers still see the drag target and the dragging
    // flag.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger hovers over nothing, so its whole chain is exited.
    if (isTouch) HandlePointerExitAndEnter(data, nullptr);
}

void StandaloneInputModule::ProcessDrag(EventSystem& eventSystem, PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || data.delta.sqrMagnitude() <= 0.0f) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(eventSystem.pixelDragThreshold());
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold &&
            (data.position - data.pressPosition).sqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // Once a drag runs, the press no longer clicks.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        // Reached when the drag belongs to another object than the press, such as a button inside
        // a draggable list: the button is released early and loses its click. An object that
        // handles both keeps its press.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // A destroyed entered object also reads as null. Its surviving ancestors then get their exit
    // here, and the new chain is entered from scratch below.
    if (!newEnter || !data.pointerEnter) {
        // A copy is walked, so changes to the list during the exit handlers cannot disturb the
        // loop.
        const auto hovered = data.hovered;
        for (const Ref<GameObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        // Exits climb from the old object and stop below the shared ancestor. Moving from child B
        // to child C of panel A exits B and enters C, and A hears nothing.
        for (Transform* t = old->transform(); t && t->gameObject() != root; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            // Dead references are dropped along with the exited object.
            std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
        GameObject* go = t->gameObject();
        data.hovered.emplace_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    }
}

}  // namespace engine
