/*
 * Converts colours between float channels, bytes, and hue, saturation and value, and prints them.
 * Float to byte goes through ToByte, which saturates, so values above 1 are lost on the way to
 * Color32. The two HSV functions cut the hue circle into the same six sectors and so undo each
 * other, apart from alpha and rounding.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    // Rounds instead of truncating: 0.5 gives 127.5 and so 128.
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = std::min(rgb.r, std::min(rgb.g, rgb.b));
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue, and going on would divide by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == rgb.r) {
        // Negative when blue exceeds green: (1, 0, 0.5) gives -0.5, which Repeat below turns into
        // hue 0.917.
        sixths = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    // Repeat can return its upper bound when a tiny negative hue rounds up, and that is red again.
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (!std::isfinite(h)) h = 0.0f;
    const float sixths = (h - std::floor(h)) * 6.0f;
    // The modulo catches a fraction that rounded up to a full turn: sixths of 6 becomes sector 0.
    const int sector = static_cast<int>(std::floor(sixths)) % 6;
    const float f = sixths - std::floor(sixths);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (sector) {
        case 0:
            c = {v, t, p};
            break;
        case 1:
            c = {q, v, p};
            break;
        case 2:
            c = {p, v, t};
            break;
        case 3:
            c = {p, q, v};
            break;
        case 4:
            c = {t, p, v};
            break;
        default:
            c = {v, p, q};
            break;
    }
    if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b)};
    return c;
}

bool Color::operator==(Color o) const {
    // Compares the squared distance over all four channels, so colours less than about 0.00001
    // apart are equal. This isn't transitive.
    const Color d = *this - o;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

std::ostream& operator<<(std::ostream& os, Color32 c) {
    return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

}  // namespace engine
