#pragma once

#include <vector>
#include "core/Motion/Attach/BaseAttachAnimation.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace core {

// Which frame time drives an attach motion.
enum class UpdateMode { Scaled = 0, Unscaled = 1 };

// Flies members from the motion's own position to a target along a chain of cubic Bezier curves, on a
// per-frame progress. The path's frame (origin, direction, perpendicular) is fixed at Play.
class BaseAttachMotion : public engine::Component {
public:
    void OnEnable() override;
    // Stops the flight and resets the progress.
    void OnDisable() override;

    // Starts (or restarts) the flight from where the motion and the target are now.
    void Play();
    // Stops where the members are; no event.
    void Stop();
    // Ends the flight: raises OnCompleted, then hides the motion's object when so set (there is no
    // editor preview in this program, so every run hides it).
    void Completed();

    float progress() const { return m_Progress; }
    bool isPlaying() const { return m_IsPlaying; }

    engine::Ref<engine::Transform> target;  // where the flight ends
    // Control points, 3k + 1 of them: (a, b) is origin + a * perpendicular + b * direction.
    std::vector<engine::Vector2> road;
    UpdateMode m_UpdateMode = UpdateMode::Scaled;      // frame time that drives the progress
    bool m_PlayOnEnable = false;                       // Play whenever enabled
    bool m_DisableOnCompleted = false;                 // hide the own object when the flight completes
    float m_Duration = 0.0f;                           // seconds for progress 0 to 1
    engine::Ref<BaseAttachPosition> attachPosition;    // the position source
    engine::Ref<BaseAttachAnimation> attachAnimation;  // optional per-member animation
    engine::AnimationCurve m_MovingEase{
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};  // progress to path
    engine::Event<> OnStart;                                    // raised by Play
    engine::Event<> OnCompleted;                                // raised when the flight completes

protected:
    virtual void OnPlay() = 0;
    // Adds this frame's share of the flight to the progress.
    void Advance();
    // World position of member index at path parameter t (before the moving ease).
    engine::Vector3 PositionAt(int index, float t) const;

    float m_Progress = 0.0f;          // current progress
    bool m_IsPlaying = false;         // the flight is running
    engine::Vector3 m_Origin;         // own world position at Play
    engine::Vector3 m_Direction;      // target minus origin at Play
    engine::Vector3 m_Perpendicular;  // direction turned a quarter to the left
    int m_RoadLength = 0;             // points of road at Play
};

}  // namespace core
