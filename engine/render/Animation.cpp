/*
 * Keeps clips under unique names and plays one at a time through the playback object held in each
 * state. Play picks the state, Update advances it every frame, and reaching the end or calling
 * Stop rewinds it and clears m_Playing, which alone decides whether anything is playing.
 */
#include "engine/render/Animation.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {

void Animation::AddClip(AnimationClip* clip, std::string name) {
    // Replacing a clip keeps the state object, its place in the list and its speed, so pointers
    // from GetState stay valid.
    if (AnimationState* existing = GetState(name)) {
        if (m_Playing == existing) m_Playing = nullptr;
        existing->clip = clip;
        existing->playback.Reset();
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(name);
    state->clip = clip;
    m_States.push_back(std::move(state));
}

bool Animation::Play() {
    return !m_States.empty() && Play(m_States.front()->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state || !state->clip) {
        Debug::LogWarning("Animation.Play: the animation state could not be played", this);
        return false;
    }
    // Only sets the start position; the first pose and events come with the next Update.
    state->playback.Start(state->clip.Get(), 0.0f);
    m_Playing = state;
    return true;
}

void Animation::Stop() {
    if (m_Playing) m_Playing->playback.Reset();
    m_Playing = nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (const auto& state : m_States)
        if (state->name == name) return state.get();
    return nullptr;
}

void Animation::OnEnable() {
    if (m_PlayAutomatically && !m_Playing) Play();
}

void Animation::Update() {
    if (!m_Playing) return;
    AnimationState* state = m_Playing;
    Ref<Animation> self(this);
    const bool ended = state->playback.Advance(Time::deltaTime() * state->speed, *gameObject());
    // Event handlers run inside Advance and may destroy this component or start another clip, so
    // both are checked before the finished state is rewound.
    if (ended && self && m_Playing == state) {
        state->playback.Reset();
        m_Playing = nullptr;
    }
}

}  // namespace engine
