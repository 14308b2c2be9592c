/*
 * Evaluates a gradient whose colour and alpha keys are two independent tracks. The setters pass
 * each list through SortKeys before storing it, and Sample depends on that order for its searches.
 * Evaluate samples both tracks at the same time and mode, then joins the results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <typename Key>
void SortKeys(std::vector<Key>& keys) {
    // NaN times must go first: clamping leaves them NaN, and they would break the ordering that
    // the sort needs.
    std::erase_if(keys, [](const Key& k) { return std::isnan(k.time); });
    for (Key& k : keys) k.time = Mathf::Clamp01(k.time);
    // Stable, so keys that share a time keep the caller's order, which makes a hard step possible.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Value of sorted keys at time; read(key) gives a key's value, mix(a, b, t) blends two values.
template <typename Key, typename Read, typename Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Read read, Mix mix) {
    // With keys at 0.25 and 1, time 0.25 reads the first key and 0.3 the second. Past the last
    // key, the last one holds.
    if (mode == GradientMode::Fixed) {
        const auto at =
            std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
        return read(at != keys.end() ? *at : keys.back());
    }
    // Keys must not be empty here. The negated tests also send a NaN time to the first key, and
    // leave only times strictly between the end keys.
    if (!(time > keys.front().time)) return read(keys.front());
    if (!(time < keys.back().time)) return read(keys.back());
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The next key is strictly later and the previous one is not, so the divisor is above zero.
    // Keys at 0.2 and 0.6 read at 0.3 give a weight of 0.25.
    const Key& previous = *(next - 1);
    return mix(read(previous), read(*next), (time - previous.time) / (next->time - previous.time));
}

}  // namespace

Gradient::Gradient()
    : m_ColorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, m_AlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    SortKeys(keys);
    m_ColorKeys = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    SortKeys(keys);
    m_AlphaKeys = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Color::white();
    if (!m_ColorKeys.empty()) {
        rgb = Sample(
            m_ColorKeys, time, m_Mode, [](const GradientColorKey& k) { return k.color; },
            [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    float alpha = 1.0f;
    if (!m_AlphaKeys.empty()) {
        alpha = Sample(
            m_AlphaKeys, time, m_Mode, [](const GradientAlphaKey& k) { return k.alpha; },
            [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    }
    // The colour keys' own alpha is dropped here.
    return rgb.WithAlpha(alpha);
}

}  // namespace engine
