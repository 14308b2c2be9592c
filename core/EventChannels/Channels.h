/*
 * Gives each value type its own named channel class. Raising, listing the listeners and logging a
 * failed one all come from ValueEventChannelSO, so a new channel needs only a line here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/EventChannels/EventChannelSO.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
// A declaration is enough, because the channel passes only a pointer.
class GameObject;
}

namespace core {

// The concrete channels; each only fixes the value type.
class BoolEventChannelSO : public ValueEventChannelSO<bool> {};
class ByteEventChannelSO : public ValueEventChannelSO<uint8_t> {};
// Carries one UTF-16 unit, so a character outside the basic plane does not fit in one event.
class CharEventChannelSO : public ValueEventChannelSO<char16_t> {};
class ShortEventChannelSO : public ValueEventChannelSO<int16_t> {};
class IntegerEventChannelSO : public ValueEventChannelSO<int32_t> {};
class LongEventChannelSO : public ValueEventChannelSO<int64_t> {};
class FloatEventChannelSO : public ValueEventChannelSO<float> {};
class DoubleEventChannelSO : public ValueEventChannelSO<double> {};
// Strings are not trivially copyable, so listeners get a const reference and should copy the text
// if they need it after the raise.
class StringEventChannelSO : public ValueEventChannelSO<std::string> {};
class ObjectEventChannelSO : public ValueEventChannelSO<engine::Object*> {};
class SceneObjectEventChannelSO : public ValueEventChannelSO<engine::GameObject*> {};
class QuaternionEventChannelSO : public ValueEventChannelSO<engine::Quaternion> {};
class Vector2EventChannelSO : public ValueEventChannelSO<engine::Vector2> {};
class Vector3EventChannelSO : public ValueEventChannelSO<engine::Vector3> {};

}  // namespace core
