#pragma once

#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace core {

// What happens to a member of an attach motion along its flight, on the raw progress t.
class BaseAttachAnimation : public engine::DataAsset {
public:
    virtual void ProgressUpdate(engine::Transform& member, float t) = 0;
};

// Scales the member uniformly by the curve.
class ScaleAttachAnimation : public BaseAttachAnimation {
public:
    void ProgressUpdate(engine::Transform& member, float t) override;

    engine::AnimationCurve m_ScaleEase;  // member scale over the flight
};

// Scales the member by one curve and its first child (the effect) by another.
class ScaleAttachWithEffectAnimation : public BaseAttachAnimation {
public:
    void ProgressUpdate(engine::Transform& member, float t) override;

    engine::AnimationCurve m_ScaleEase;   // member scale over the flight
    engine::AnimationCurve m_EffectEase;  // effect scale over the flight
};

}  // namespace core
