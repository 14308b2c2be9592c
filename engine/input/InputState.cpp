/*
 * Turns pointer, key and text events into per-frame state. Events set held flags that last until
 * the matching release, and one-frame flags and movements that BeginFrame wipes. The mouse is
 * three fixed slots sharing one position, while touches live in a list from press until the frame
 * after release. BeginFrame therefore has to run before a frame's events are written.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

namespace {
// Maps -1, -2, -3 to slots 0, 1, 2.
int MouseIndex(int32_t id) {
    return -id - 1;
}
bool IsMouse(int32_t id) {
    // Ids count downwards, so the left button is the upper bound and the middle one the lower.
    return id <= kMouseLeft && id >= kMouseMiddle;
}
}  // namespace

void InputState::BeginFrame() {
    for (auto& [key, flags] : m_Keys) flags.down = flags.up = false;
    for (PointerState& p : m_Mouse) {
        p.pressed = p.released = false;
        p.delta = Vector2::zero();
    }
    // A touch released last frame goes only now, so its release could be read for a whole frame.
    // The touches left have no released flag to clear.
    std::erase_if(m_Touches, [](const PointerState& t) { return t.released; });
    for (PointerState& t : m_Touches) {
        t.pressed = false;
        t.delta = Vector2::zero();
    }
    m_Text.clear();
    m_Scroll = Vector2::zero();
}

void InputState::Clear() {
    *this = InputState();
}

PointerState* InputState::Find(int32_t id) {
    if (IsMouse(id)) return &m_Mouse[MouseIndex(id)];
    auto it =
        std::find_if(m_Touches.begin(), m_Touches.end(), [id](const PointerState& t) { return t.id == id; });
    return it == m_Touches.end() ? nullptr : &*it;
}

PointerState& InputState::FindOrAdd(int32_t id) {
    if (PointerState* p = Find(id)) return *p;
    // Growing the list can move its elements, so pointers to touches obtained earlier must not be
    // used after this.
    PointerState& t = m_Touches.emplace_back();
    t.id = id;
    return t;
}

void InputState::PointerMove(int32_t id, Vector2 position) {
    if (id < 0) {
        if (!IsMouse(id)) return;
        // Any mouse movement marks the left button as used, so the mouse counts as an active
        // pointer before its first click.
        m_MouseUsed[0] = true;
        const Vector2 delta = position - m_MousePosition;
        m_MousePosition = position;
        for (PointerState& p : m_Mouse) {
            p.delta += delta;
            p.position = position;
        }
        return;
    }
    // A finger that is not down has no entry, so its movement is dropped; only PointerDown adds
    // touches.
    if (PointerState* t = Find(id)) {
        t->delta += position - t->position;
        t->position = position;
    }
}

void InputState::PointerDown(int32_t id, Vector2 position) {
    if (id < 0 && !IsMouse(id)) return;
    if (IsMouse(id)) {
        // Moving first puts the jump to the press position into this frame's movement for all
        // three buttons.
        PointerMove(id, position);
        m_MouseUsed[MouseIndex(id)] = true;
    }
    PointerState& p = FindOrAdd(id);
    // A repeated press keeps the original press position and does not raise pressed again.
    if (p.held) return;
    p.position = position;
    p.pressPosition = position;
    p.held = true;
    p.pressed = true;
    // A finger lifted and put down again within one frame reuses its entry; left set, this flag
    // would make the next BeginFrame drop a touch that is held.
    p.released = false;
}

void InputState::PointerUp(int32_t id, Vector2 position) {
    PointerState* p = Find(id);
    if (!p || !p->held) return;
    // The move only edits entries in place, so p stays valid after it.
    PointerMove(id, position);
    p->held = false;
    p->released = true;
}

void InputState::KeyDown(KeyCode key) {
    KeyFlags& f = m_Keys[static_cast<int32_t>(key)];
    // Key repeats while held end here, so down is set for the first frame only.
    if (f.held) return;
    f.held = true;
    f.down = true;
}

void InputState::KeyUp(KeyCode key) {
    auto it = m_Keys.find(static_cast<int32_t>(key));
    if (it == m_Keys.end() || !it->second.held) return;
    it->second.held = false;
    it->second.up = true;
}

InputState::KeyFlags InputState::Flags(KeyCode key) const {
    auto it = m_Keys.find(static_cast<int32_t>(key));
    return it == m_Keys.end() ? KeyFlags{} : it->second;
}

bool InputState::anyKey() const {
    return std::any_of(m_Keys.begin(), m_Keys.end(), [](const auto& e) { return e.second.held; });
}

bool InputState::anyKeyDown() const {
    return std::any_of(m_Keys.begin(), m_Keys.end(), [](const auto& e) { return e.second.down; });
}

const PointerState* InputState::mouseButton(int button) const {
    if (button < 0 || button > 2 || !m_MouseUsed[button]) return nullptr;
    return &m_Mouse[button];
}

PointerState InputState::primary() const {
    if (!m_Touches.empty()) return m_Touches.front();
    PointerState mouse = m_Mouse[0];
    mouse.position = m_MousePosition;
    return mouse;
}

void InputState::ActivePointers(std::vector<PointerState>& out) const {
    out.clear();
    for (int i = 0; i < 3; ++i)
        if (m_MouseUsed[i]) out.push_back(m_Mouse[i]);
    out.insert(out.end(), m_Touches.begin(), m_Touches.end());
}

}  // namespace engine
