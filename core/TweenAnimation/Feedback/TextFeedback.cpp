/*
 * Fades a label or pops its characters in by rewriting the vertices of its mesh. For a pop-in,
 * Execute first calls Prepare to measure the laid-out quads, then Play draws value 0 and returns a
 * tween that calls Draw on each update. Draw asks ScaleAt for each character's size and stores the
 * corners through WriteQuad. The measurements are taken only in Prepare, so changed text needs
 * another Execute.
 */
#include "core/TweenAnimation/Feedback/TextFeedback.h"

#include <cmath>

#include "engine/tween/UiTweens.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace core {

using engine::Tween;
using engine::Vector3;

namespace {
constexpr char32_t kSpace = 32;
// A centre closer than this to the focal point has no usable direction, and dividing by the
// distance could blow up.
constexpr float kMinFocalDistance = 0.00001f;
}  // namespace

Tween TextFeedback::TextFadeFeedback::Execute(float timeScale) {
    return TweenFade(target.Get(), alpha, duration * timeScale).SetEase(ease);
}

bool TextFeedback::CharacterPopFeedback::Prepare(bool skipSpaces) {
    mesh = target.Get();
    if (!mesh) return false;
    // The counts and vertices read below must describe the current text, so the layout is brought
    // up to date first.
    mesh->ForceMeshUpdate();
    const engine::TextInfo& info = mesh->textInfo();
    lenght = info.characterCount;
    vertices = info.meshInfo.vertices;
    characterInfo.assign(info.characterInfo.begin(), info.characterInfo.begin() + lenght);
    const auto n = static_cast<size_t>(lenght);
    center.assign(n, Vector3());
    sizeX.assign(n, 0.0f);
    sizeY.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        if (skipSpaces && characterInfo[i].character == kSpace) continue;
        const int vi = characterInfo[i].vertexIndex;
        // All four corners must exist: with 8 vertices, index 4 passes and index 5 is skipped,
        // leaving that character with zero size and centre.
        if (vi < 0 || static_cast<size_t>(vi) + 3 >= vertices.size()) continue;
        const auto first = static_cast<size_t>(vi);
        // Corner 0 is bottom-left, 1 top-left and 3 bottom-right, so these differences are width
        // and height, halved for offsets from the centre.
        sizeX[i] = (vertices[first + 3].x - vertices[first].x) / 2.0f;
        sizeY[i] = (vertices[first + 1].y - vertices[first].y) / 2.0f;
        center[i] = vertices[first] + Vector3(sizeX[i], sizeY[i], 0.0f);
    }
    return true;
}

// Starts are staggered by index: with 10 characters, delayScale 1 and durationScale 0.5, character
// 5 has delay 0.5 and is halfway at v = 0.75. The last one has delay 0.9, so endValue must reach
// 1.4 for it to finish.
float TextFeedback::CharacterPopFeedback::ScaleAt(int i, float v) const {
    const float delay = static_cast<float>(i) / static_cast<float>(lenght) * delayScale;
    // A zero durationScale would divide by zero, so the character then switches to full progress
    // at its delay.
    const float progress = durationScale > 0.0f ? engine::Mathf::Clamp01((v - delay) / durationScale)
                                                : (v >= delay ? 1.0f : 0.0f);
    return easeScale.Evaluate(progress);
}

void TextFeedback::CharacterPopFeedback::WriteQuad(std::vector<Vector3>& meshVertices, int i,
                                                   const Vector3 (&corners)[4]) const {
    // Checked against the mesh being written, whose size may differ from the one measured.
    const int vi = characterInfo[static_cast<size_t>(i)].vertexIndex;
    if (vi < 0 || static_cast<size_t>(vi) + 3 >= meshVertices.size()) return;
    for (size_t k = 0; k < 4; ++k) meshVertices[static_cast<size_t>(vi) + k] = corners[k];
}

Tween TextFeedback::CharacterPopFeedback::Play(float timeScale) {
    // Drawn before the tween's first update so that the fully laid-out text is not left showing.
    Draw(0.0f);
    if (engine::RectTransform* rect = mesh->rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    return engine::Tweens::Float(0.0f, endValue, duration * timeScale, [this](float v) { Draw(v); })
        .SetEase(ease)
        .SetTarget(mesh);
}

Tween TextFeedback::CharacterScaleFeedback::Execute(float timeScale) {
    if (!Prepare(true)) return {};
    const auto n = static_cast<size_t>(lenght);
    directionUp.assign(n, Vector3());
    // With the focal point straight below, the direction is (0, -1), and these turns make it (-1,
    // 0), (1, 0) and (0, 1).
    Left = engine::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    Right = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    Up = engine::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    if (n >= 1) {
        const float x0 = center[0].x - sizeX[0];
        const float x1 = center[n - 1].x + sizeX[n - 1];
        const float width = x1 - x0;
        const float mid = (x0 + x1) / 2.0f;
        const float base = (center[0].y + center[n - 1].y) / 2.0f;
        const Vector3 focal(mid, angle, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            // A label without width lays its characters flat instead of dividing by zero.
            const float arc = width > 0.0f ? std::sin(engine::Mathf::PI * (center[i].x - x0) / width) : 0.0f;
            // The arc is 0 at the label's outer edges and 1 in the middle: a centre a quarter of
            // the way along gets sin(45 degrees), about 0.71 of the amplitude.
            center[i].y = base + amplitude * arc;
            const Vector3 towards = focal - center[i];
            const float distance = towards.magnitude();
            directionUp[i] = distance > kMinFocalDistance ? towards / distance : Vector3();
        }
    }
    return Play(timeScale);
}

void TextFeedback::CharacterScaleFeedback::Draw(float v) {
    if (!mesh) return;
    std::vector<Vector3>& meshVertices = mesh->mutableTextInfo().meshInfo.vertices;
    for (int i = 0; i < lenght; ++i) {
        const auto k = static_cast<size_t>(i);
        // Prepare(true) left spaces unmeasured, so their quads are not touched.
        if (characterInfo[k].character == kSpace) continue;
        const float s = ScaleAt(i, v);
        const Vector3 d = directionUp[k];
        const Vector3 l = Left * d;
        const Vector3 r = Right * d;
        const Vector3 u = Up * d;
        const float w = s * sizeX[k];
        const float h = s * sizeY[k];
        const Vector3 c = center[k];
        WriteQuad(meshVertices, i,
                  {c + l * w + d * h, c + l * w + u * h, c + r * w + u * h, c + r * w + d * h});
    }
    mesh->UpdateVertexData();
}

Tween TextFeedback::CharacterScaleStraightFeedback::Execute(float timeScale) {
    if (!Prepare(false)) return {};
    return Play(timeScale);
}

void TextFeedback::CharacterScaleStraightFeedback::Draw(float v) {
    if (!mesh) return;
    std::vector<Vector3>& meshVertices = mesh->mutableTextInfo().meshInfo.vertices;
    for (int i = 0; i < lenght; ++i) {
        const auto k = static_cast<size_t>(i);
        const float s = ScaleAt(i, v);
        // Offsets shrink with the scale, so at scale 0 all four corners meet at the centre and
        // nothing is visible.
        const float w = s * sizeX[k];
        const float h = s * sizeY[k];
        const Vector3 c = center[k];
        WriteQuad(meshVertices, i,
                  {c + Vector3(-w, -h, 0.0f), c + Vector3(-w, h, 0.0f), c + Vector3(w, h, 0.0f),
                   c + Vector3(w, -h, 0.0f)});
    }
    mesh->UpdateVertexData();
}

}  // namespace core
