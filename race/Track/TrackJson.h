#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "platform/json/JsonText.h"

namespace race {

// Math values in level files: arrays of numbers, floats in their shortest text.
class TrackJson {
public:
    static platform::Json Write(engine::Vector3 v);
    static platform::Json Write(engine::Quaternion q);
    // False, with the target unchanged, unless the value is an array of the right count of numbers
    // (a colour takes three or four).
    static bool Read(const platform::Json& value, engine::Vector2& v);
    static bool Read(const platform::Json& value, engine::Vector3& v);
    static bool Read(const platform::Json& value, engine::Quaternion& q);
    static bool Read(const platform::Json& value, engine::Color& c);
};

}  // namespace race
