/*
 * Replays scripted input by queueing each event as a function with the frame it is due. The public
 * calls, including the compound ones such as Tap and Drag, all end in Add, which keeps the queue
 * sorted. Poll then applies the due steps to the frame's state.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void ScriptedInputSource::Add(int64_t frame, std::function<void(InputState&)> apply) {
    // upper_bound places a step after those of the same frame: adding 5 to 3, 5, 8 gives 3, 5, 5,
    // 8 with the new one second of the fives. The search starts at m_Next, so a step for a past
    // frame still lands among the waiting ones and runs at the next poll.
    auto at = std::upper_bound(m_Steps.begin() + static_cast<std::ptrdiff_t>(m_Next), m_Steps.end(), frame,
                               [](int64_t f, const Step& s) { return f < s.frame; });
    m_Steps.insert(at, Step{frame, std::move(apply)});
}

void ScriptedInputSource::Press(int64_t frame, Vector2 position, int32_t pointerId) {
    Add(frame, [=](InputState& s) { s.PointerDown(pointerId, position); });
}

void ScriptedInputSource::Move(int64_t frame, Vector2 position, int32_t pointerId) {
    Add(frame, [=](InputState& s) { s.PointerMove(pointerId, position); });
}

void ScriptedInputSource::Release(int64_t frame, Vector2 position, int32_t pointerId) {
    Add(frame, [=](InputState& s) { s.PointerUp(pointerId, position); });
}

void ScriptedInputSource::Tap(int64_t frame, Vector2 position, int32_t pointerId) {
    Press(frame, position, pointerId);
    Release(frame + 1, position, pointerId);
}

void ScriptedInputSource::Drag(int64_t frame, Vector2 from, Vector2 to, int steps, int32_t pointerId) {
    // Keeps the division below from being by zero; a drag of 0 steps becomes one move.
    steps = std::max(steps, 1);
    Press(frame, from, pointerId);
    // With frame 10, 4 steps and x from 0 to 100, the press is on 10 and the moves on 11 to 14 at
    // 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i)
        Move(frame + i, Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)),
             pointerId);
    // Shares its frame with the last move and is added after it, so it is applied after it.
    Release(frame + steps, to, pointerId);
}

void ScriptedInputSource::KeyDown(int64_t frame, KeyCode key) {
    Add(frame, [=](InputState& s) { s.KeyDown(key); });
}

void ScriptedInputSource::KeyUp(int64_t frame, KeyCode key) {
    Add(frame, [=](InputState& s) { s.KeyUp(key); });
}

void ScriptedInputSource::KeyPress(int64_t frame, KeyCode key) {
    KeyDown(frame, key);
    KeyUp(frame + 1, key);
}

void ScriptedInputSource::Type(int64_t frame, std::string text) {
    Add(frame, [text = std::move(text)](InputState& s) { s.AddText(text); });
}

void ScriptedInputSource::Scroll(int64_t frame, Vector2 delta) {
    Add(frame, [=](InputState& s) { s.AddScroll(delta); });
}

void ScriptedInputSource::Poll(InputState& state) {
    // Steps due before now run as well, so frames that passed without a poll are caught up in one
    // go.
    const int64_t now = Time::frameCount();
    while (m_Next < m_Steps.size() && m_Steps[m_Next].frame <= now) m_Steps[m_Next++].apply(state);
    // Once every step has run they are dropped, so a script fed frame by frame keeps its storage.
    if (m_Next == m_Steps.size()) {
        m_Steps.clear();
        m_Next = 0;
    }
}

}  // namespace engine
