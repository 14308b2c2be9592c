/*
 * Runs one clip state per layer, with states and parameters addressed by a hash of their name.
 * AddState fills the layers, OnEnable or Play enters a state, and Update advances each layer's
 * playback and raises OnStateEnded when a clip finishes. Parameters sit in a separate map that
 * playback never consults.
 */
#include "engine/render/Animator.h"

#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // Eight shift steps per byte value, lowest bit first; the whole table is computed at
        // compile time.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) crc = kCrcTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    // The unsigned result is reinterpreted as signed, so ids can be negative: "123456789" gives
    // 0xCBF43926, which becomes -873187034.
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

int32_t Animator::IndexOf(const Layer& layer, int32_t hash) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].hash == hash) return static_cast<int32_t>(i);
    return -1;
}

bool Animator::AddState(std::string name, AnimationClip* clip, int32_t layer, float speed) {
    if (layer < 0 || layer > 31) return false;
    // Adding to layer 3 first also creates layers 0 to 2; they stay empty and Update skips them.
    if (static_cast<size_t>(layer) >= m_Layers.size()) m_Layers.resize(static_cast<size_t>(layer) + 1);
    Layer& target = m_Layers[static_cast<size_t>(layer)];
    const int32_t hash = StringToHash(name);
    // Comparison is by hash, so a different name with the same hash is refused as well.
    if (IndexOf(target, hash) >= 0) return false;
    target.states.push_back({std::move(name), hash, clip, speed});
    return true;
}

bool Animator::HasState(int32_t layer, int32_t stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return IndexOf(m_Layers[static_cast<size_t>(layer)], stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int32_t layer, float normalizedTime) {
    for (int32_t i = 0; i < layerCount(); ++i) {
        // Any negative layer searches all of them in order, and only the first layer holding the
        // state is changed.
        if (layer >= 0 && i != layer) continue;
        Layer& candidate = m_Layers[static_cast<size_t>(i)];
        const int32_t index = IndexOf(candidate, stateHash);
        if (index < 0) continue;
        Enter(candidate, index, normalizedTime);
        return;
    }
    Debug::LogWarning("Animator.Play: the state could not be found", this);
}

void Animator::Enter(Layer& layer, int32_t stateIndex, float normalizedTime) {
    const State& state = layer.states[static_cast<size_t>(stateIndex)];
    // The state becomes current even without a clip; its playback then never advances or raises
    // OnStateEnded.
    layer.current = stateIndex;
    const AnimationClip* clip = state.clip.Get();
    const float length = clip ? clip->length() : 0.0f;
    // Converts passes to seconds: 0.5 on a 2 second clip starts at 1. Negative results are raised
    // to 0 by Start.
    layer.playback.Start(state.clip.Get(), (std::isfinite(normalizedTime) ? normalizedTime : 0.0f) * length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    AnimatorStateInfo info;
    // A bad layer, or one that has entered no state yet, returns the default info.
    if (layer < 0 || layer >= layerCount()) return info;
    const Layer& current = m_Layers[static_cast<size_t>(layer)];
    if (current.current < 0) return info;
    const State& state = current.states[static_cast<size_t>(current.current)];
    const AnimationClip* clip = state.clip.Get();
    info.shortNameHash = state.hash;
    info.normalizedTime = current.playback.normalizedTime();
    info.length = clip ? clip->length() : 0.0f;
    // The state's own speed, without the animator-wide multiplier.
    info.speed = state.speed;
    info.loop = clip && clip->isLooping();
    return info;
}

bool Animator::GetBool(int32_t id) const {
    auto it = m_Parameters.find(id);
    if (it == m_Parameters.end()) return false;
    if (const auto* b = std::get_if<bool>(&it->second)) return *b;
    // Reading does not consume a trigger; it stays set until ResetTrigger.
    if (const auto* t = std::get_if<Trigger>(&it->second)) return t->set;
    return false;
}

float Animator::GetFloat(int32_t id) const {
    auto it = m_Parameters.find(id);
    // Kinds are not converted: a parameter stored as an integer reads as 0 here.
    const auto* f = it == m_Parameters.end() ? nullptr : std::get_if<float>(&it->second);
    return f ? *f : 0.0f;
}

int32_t Animator::GetInteger(int32_t id) const {
    auto it = m_Parameters.find(id);
    const auto* i = it == m_Parameters.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return i ? *i : 0;
}

void Animator::OnEnable() {
    for (Layer& layer : m_Layers)
        if (layer.current < 0 && !layer.states.empty()) Enter(layer, 0, 0.0f);
}

void Animator::Update() {
    const float delta =
        (m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) *
        m_Speed;
    Ref<Animator> self(this);
    for (size_t i = 0; self && i < m_Layers.size(); ++i) {
        Layer& layer = m_Layers[i];
        if (layer.current < 0) continue;
        const State& state = layer.states[static_cast<size_t>(layer.current)];
        // Copied because a handler may add states or destroy the animator, leaving layer and state
        // dangling; after Advance only the name and index are used.
        const std::string name = state.name;
        // The multipliers stack: a 0.02 second frame at animator speed 2 and state speed 0.5
        // advances 0.02. A negative product rewinds without events.
        const bool ended = layer.playback.Advance(delta * state.speed, *gameObject());
        if (ended && self) OnStateEnded.Raise(name, static_cast<int32_t>(i));
    }
}

}  // namespace engine
