/*
 * Converts math values to and from JSON number arrays. Each Read fills a local buffer through
 * Floats and assigns its target only on success; quaternions keep the order x, y, z, w in both
 * directions.
 */
#include "race/Track/TrackJson.h"

namespace race {
namespace {

using platform::Json;
using platform::JsonText;

bool Floats(const Json& value, float* out, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    // Checks every element before copying, so a bad one leaves the buffer untouched.
    for (const Json& number : value)
        if (!number.is_number()) return false;
    for (size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
    return true;
}

}  // namespace

Json TrackJson::Write(engine::Vector3 v) {
    return Json::array({JsonText::Float(v.x), JsonText::Float(v.y), JsonText::Float(v.z)});
}

Json TrackJson::Write(engine::Quaternion q) {
    return Json::array(
        {JsonText::Float(q.x), JsonText::Float(q.y), JsonText::Float(q.z), JsonText::Float(q.w)});
}

bool TrackJson::Read(const Json& value, engine::Vector2& v) {
    float f[2];
    if (!Floats(value, f, 2)) return false;
    v = {f[0], f[1]};
    return true;
}

bool TrackJson::Read(const Json& value, engine::Vector3& v) {
    float f[3];
    if (!Floats(value, f, 3)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

bool TrackJson::Read(const Json& value, engine::Quaternion& q) {
    float f[4];
    if (!Floats(value, f, 4)) return false;
    q = {f[0], f[1], f[2], f[3]};
    return true;
}

bool TrackJson::Read(const Json& value, engine::Color& c) {
    float f[4] = {0, 0, 0, 1};
    // With four numbers the first attempt fails without writing; with three the alpha stays at its
    // preset 1.
    if (!Floats(value, f, 3) && !Floats(value, f, 4)) return false;
    c = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace race
