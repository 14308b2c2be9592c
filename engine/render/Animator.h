#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationPlayback.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

// What a layer plays now.
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;    // hash of the state name
    float normalizedTime = 0.0f;  // passes of the clip so far (the integer part counts loops)
    float length = 0.0f;          // clip seconds
    float speed = 1.0f;           // state speed
    bool loop = false;            // the clip loops
    bool IsName(std::string_view name) const;
};

// Named states on layers, each playing one clip; clip events go to the object's receivers and a
// non-looping state raises OnStateEnded once when it reaches its end. Parameters are stored for
// code to read; states change only through Play (no transition graph).
class Animator : public Component {
public:
    // CRC-32 of the name, the id Play and parameters accept.
    static int32_t StringToHash(std::string_view name);

    // Adds a state to a layer (layers are created as needed); the first state of a layer is its
    // default, entered when the animator is enabled. False when the layer has the name already.
    bool AddState(std::string name, AnimationClip* clip, int32_t layer = 0, float speed = 1.0f);
    int32_t layerCount() const { return static_cast<int32_t>(m_Layers.size()); }
    bool HasState(int32_t layer, int32_t stateHash) const;

    // Plays a state from a normalised time; layer -1 finds the first layer holding the state.
    // An unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0.0f);
    void Play(int32_t stateHash, int32_t layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;

    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    AnimatorUpdateMode updateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_UpdateMode = mode; }

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int32_t id) { m_Parameters[id] = Trigger{true}; }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t id) { m_Parameters[id] = Trigger{false}; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int32_t id, bool value) { m_Parameters[id] = value; }
    // A trigger reads as whether it is set; false when unset or of another kind.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int32_t id, float value) { m_Parameters[id] = value; }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int32_t id, int32_t value) { m_Parameters[id] = value; }
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int32_t GetInteger(int32_t id) const;

    // A state that does not loop reached its end: (state name, layer).
    Event<const std::string&, int32_t> OnStateEnded;

    void OnEnable() override;
    void Update() override;

private:
    struct Trigger {
        bool set;  // raised and not yet reset
    };
    struct State {
        std::string name;         // state name
        int32_t hash;             // StringToHash(name)
        Ref<AnimationClip> clip;  // what it plays
        float speed;              // state speed
    };
    struct Layer {
        std::vector<State> states;   // the first is the default
        int32_t current = -1;        // index into states, -1 before any
        AnimationPlayback playback;  // the current state's clip
    };
    void Enter(Layer& layer, int32_t stateIndex, float normalizedTime);
    static int32_t IndexOf(const Layer& layer, int32_t hash);

    std::vector<Layer> m_Layers;                                   // layers by index
    float m_Speed = 1.0f;                                          // playback multiplier
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;  // time source
    std::unordered_map<int32_t, std::variant<bool, float, int32_t, Trigger>> m_Parameters;  // by id
};

}  // namespace engine
