/*
 * Turns SDL events into queued Pending records and replays them, in arrival order, into InputState
 * when the frame polls. Handle updates the held-key and held-pointer lists as it queues, so they
 * run ahead of InputState until Poll; ReleaseAll uses them to queue the missing releases. Poll
 * also tells the steering about left-button and key changes, and the steering's offset is added to
 * mouse moves and releases. SetGeometry must be given the current sizes before Handle, because
 * positions are converted on arrival.
 */
#include "engine/desktop/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Maps an SDL key to a KeyCode, or to None when there is no match. The three ranges rely on
// KeyCode numbering its letters, digits and function keys in SDL's order: SDLK_c becomes
// KeyCode::A + 2.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        // The Android back button acts as Escape.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKQUOTE: return KeyCode::Backquote;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        default: return KeyCode::None;
    }
}

// Returns 0 for other buttons, which Handle then drops. Zero can serve as the marker because
// MouseOffset takes mouse ids to be negative, and ids from 0 up belong to fingers.
int32_t MouseId(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return kMouseLeft;
        case SDL_BUTTON_RIGHT: return kMouseRight;
        case SDL_BUTTON_MIDDLE: return kMouseMiddle;
        default: return 0;
    }
}
}  // namespace

// Sizes are kept at 1 or more, because FromWindow divides by the window size.
void SdlInputSource::SetGeometry(Vector2Int windowPoints, Vector2Int pixels) {
    m_WindowPoints = {std::max(windowPoints.x, 1), std::max(windowPoints.y, 1)};
    m_Pixels = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
}

Vector2 SdlInputSource::FromWindow(float x, float y) const {
    // In an 800 x 600 window with 1600 x 1200 pixels, (200, 150) normalises to (0.25, 0.25) and
    // lands on pixel (400, 900).
    return FromNormalised(x / static_cast<float>(m_WindowPoints.x), y / static_cast<float>(m_WindowPoints.y));
}

Vector2 SdlInputSource::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(m_Pixels.x), (1.0f - y) * static_cast<float>(m_Pixels.y)};
}

// Gives a new finger the lowest id not in use, so with 0 and 2 held the next one gets 1. A finger
// already known keeps its id.
int32_t SdlInputSource::FingerDown(int64_t sdlFinger) {
    if (auto it = m_Fingers.find(sdlFinger); it != m_Fingers.end()) return it->second;
    int32_t id = 0;
    auto used = [this](int32_t candidate) {
        return std::any_of(m_Fingers.begin(), m_Fingers.end(), [&](const auto& e) { return e.second == candidate; });
    };
    while (used(id)) ++id;
    m_Fingers[sdlFinger] = id;
    return id;
}

int32_t SdlInputSource::FingerOf(int64_t sdlFinger) const {
    auto it = m_Fingers.find(sdlFinger);
    return it == m_Fingers.end() ? -1 : it->second;
}

bool SdlInputSource::Handle(const SDL_Event& e) {
    Pending p;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;  // fingers arrive as touches
            p.kind = Kind::Move;
            p.position = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            m_LastMouse = p.position;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            p.pointer = MouseId(e.button.button);
            // Unmapped buttons count as handled but queue nothing.
            if (p.pointer == 0) return true;
            p.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up;
            p.position = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            m_LastMouse = p.position;
            break;
        case SDL_MOUSEWHEEL:
            p.kind = Kind::Scroll;
            p.position = {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
            break;
        case SDL_FINGERDOWN:
            p.kind = Kind::Down;
            p.pointer = FingerDown(static_cast<int64_t>(e.tfinger.fingerId));
            p.position = FromNormalised(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            p.pointer = FingerOf(static_cast<int64_t>(e.tfinger.fingerId));
            // A finger without a known press, for example one forgotten by ReleaseAll, is ignored
            // until it goes down again.
            if (p.pointer < 0) return true;
            p.kind = e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
            p.position = FromNormalised(e.tfinger.x, e.tfinger.y);
            // Frees the id for the next finger; p.pointer already holds it for this release.
            if (e.type == SDL_FINGERUP) m_Fingers.erase(static_cast<int64_t>(e.tfinger.fingerId));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            p.key = KeyFromSdl(e.key.keysym.sym);
            if (e.type == SDL_KEYDOWN && (p.key == KeyCode::Backspace || p.key == KeyCode::Return ||
                                          p.key == KeyCode::KeypadEnter)) {
                // Editing keys reach input fields through the typed text, repeats included.
                m_Queue.push_back({Kind::Text, kMouseLeft, {}, KeyCode::None, p.key == KeyCode::Backspace ? "\b" : "\n"});
            }
            // Repeats stop here, so a held key queues one KeyDown, while any editing text above
            // has already been queued.
            if (p.key == KeyCode::None || e.key.repeat) return true;
            p.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            break;
        case SDL_TEXTINPUT:
            p.kind = Kind::Text;
            p.text = e.text.text;
            break;
        default:
            return false;
    }
    // The held lists are updated together with the queue. A branch above that returns early skips
    // this, so it must not queue a press or release itself.
    if (p.kind == Kind::Down) m_HeldPointers.push_back(p.pointer);
    if (p.kind == Kind::Up) std::erase(m_HeldPointers, p.pointer);
    if (p.kind == Kind::KeyDown) m_HeldKeys.push_back(p.key);
    if (p.kind == Kind::KeyUp) std::erase(m_HeldKeys, p.key);
    m_Queue.push_back(std::move(p));
    return true;
}

// Queues the releases behind the events already waiting instead of applying them, so a press still
// reaches InputState before its release. Clearing m_Fingers means that later motion and lift
// events of those fingers have no effect.
void SdlInputSource::ReleaseAll() {
    for (KeyCode key : m_HeldKeys) m_Queue.push_back({Kind::KeyUp, kMouseLeft, {}, key, {}});
    for (int32_t pointer : m_HeldPointers) m_Queue.push_back({Kind::Up, pointer, m_LastMouse, KeyCode::None, {}});
    m_HeldKeys.clear();
    m_HeldPointers.clear();
    m_Fingers.clear();
}

void SdlInputSource::Poll(InputState& state) {
    for (const Pending& p : m_Queue) {
        switch (p.kind) {
            case Kind::Down:
                // A press goes in at its true position; the steering offset is added to moves and
                // releases only.
                state.PointerDown(p.pointer, p.position);
                if (p.pointer == kMouseLeft) m_Steering.MousePressed(p.position);
                break;
            case Kind::Move: state.PointerMove(p.pointer, p.position + MouseOffset(p.pointer)); break;
            case Kind::Up:
                // The offset is read before MouseReleased is called, so the release cannot be
                // affected by what the steering does on hearing of it.
                state.PointerUp(p.pointer, p.position + MouseOffset(p.pointer));
                if (p.pointer == kMouseLeft) m_Steering.MouseReleased();
                break;
            case Kind::KeyDown:
                state.KeyDown(p.key);
                m_Steering.KeyChanged(p.key, true);
                break;
            case Kind::KeyUp:
                state.KeyUp(p.key);
                m_Steering.KeyChanged(p.key, false);
                break;
            case Kind::Text: state.AddText(p.text); break;
            case Kind::Scroll: state.AddScroll(p.position); break;
        }
    }
    m_Queue.clear();
    // Runs on every poll, even without events, so steering can go on while a key is merely held.
    // It comes after the queue so that it works from this frame's input.
    m_Steering.Advance(state, Time::unscaledDeltaTime(), m_LastMouse, m_Pixels);
}

// Mouse ids are negative and finger ids start at 0, so fingers are never offset.
Vector2 SdlInputSource::MouseOffset(int32_t pointer) const {
    return pointer < 0 ? m_Steering.mouseOffset() : Vector2::zero();
}

}  // namespace engine
