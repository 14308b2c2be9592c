#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/RewardAnimation/RewardLocation.h"
#include "core/Seams/ItemType.h"
#include "core/Seams/UiUpdateKey.h"
#include "core/TweenAnimation/TweenAnimation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace core {

class ItemManagerSO;
class RewardItemAnimationChannel;

// A reward that pops up as an icon with its amount, waits, then flies to the counter of its kind. Pooled by
// RewardItemAnimationChannel; busy from Appear until its disappear tween ends.
class RewardItemAnimation : public TweenAnimation {
public:
    enum class TypeAnimation { Appear = 0, Disappear = 1 };

    // A request, filled by the caller.
    struct Data {
        struct AppearData {
            ItemType itemType = ItemType::Cash;             // what is shown; Cash selects the cash kind
            int32_t amount = 0;                             // the amount shown
            engine::Ref<engine::Transform> startTransform;  // where the item pops up
            engine::Ref<engine::Transform> endTransform;    // where it settles
            engine::Ref<engine::Transform> parent;          // the animation is moved under it
            std::function<void()> onCompleted;              // when the appear tween ends
            float delay = 0.0f;                             // before the appear tween, seconds
            float delayEnd = 0.0f;                          // pause after it (normal kind), seconds
            bool disappearOnCompleted = false;              // disappear at once after appearing
            bool ignoreMoveStart = false;                   // appear in place at endTransform
        };
        struct DisappearData {
            engine::Ref<engine::Transform> endTransform;  // none: a RewardLocation is looked up
            std::vector<UiUpdateKey> uiUpdateKey;         // counter updates; empty entries are skipped
            std::function<void()> onCompleted;            // at the very end
        };
        AppearData appearData;
        DisappearData disappearData;
    };

    // Builds the tween of the current phase.
    engine::Tween Execute() override;
    virtual void Appear(const Data& data);
    // Seconds from Appear until the item has appeared.
    virtual float GetDurationAppear();
    virtual engine::Tween ExecuteAppear();
    // Seconds the last disappear lasts.
    virtual float GetDurationDisappear();
    // checkLocation: look the counter of the item's kind up when the request names no end.
    virtual engine::Tween ExecuteDisappear(bool checkLocation, RewardLocation* location);

    // Ends the idle bob and flies to the location (ignoreCheckLocation) or to the counter of the kind.
    void Disappear(bool ignoreCheckLocation, RewardLocation* location);
    // After delay seconds of scaled time the item bobs up 15 units and back, endlessly.
    void Idle(float delay);
    RewardLocation* GetLocation() const;
    Data& GetData() { return m_Data; }
    bool IsPlay() const { return m_IsPlay; }
    void Initialization(RewardItemAnimationChannel* channel);

    ItemManagerSO* m_ItemManager = nullptr;                          // icon lookup
    engine::Ref<engine::Image> m_IconGraphic;                        // item icon
    engine::Ref<engine::Text> m_Amount;                              // amount text
    engine::Ref<engine::Transform> m_ItemTransform;                  // the moving part
    engine::AnimationCurve m_StartMoveEase = Linear();               // appear move
    engine::AnimationCurve m_StartScaleEase = Linear();              // appear scale
    engine::AnimationCurve m_StartScaleEaseIgnore = Linear();        // appear scale without the move
    float m_StartDuration = 0.5f;                                    // appear, seconds
    engine::AnimationCurve m_EndMoveEase = Linear();                 // disappear move
    engine::AnimationCurve m_EndScaleEase = Linear();                // disappear scale
    engine::AnimationCurve m_EndScaleEaseNoLocalization = Linear();  // disappear scale without a target
    float m_EndDuration = 0.5f;                                      // disappear, seconds

protected:
    static engine::AnimationCurve Linear() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }
    void Awake() override;
    void OnDestroy() override;

    // Takes the request, moves under its parent and stretches over it.
    void BeginAppear(const Data& data);
    // Plays the appear tween after the request's delay, then its completion.
    void PlayAppear();
    // The item scales up from 0 while moving from the start to the end (or only scales at the end).
    void InsertAppearMotion(engine::Sequence& sequence);
    // The counter the item flies to: the request's end, else the given or looked-up location, whose arrival
    // step is then appended to the request's completion. None: shrink in place.
    engine::Transform* ResolveTarget(bool checkLocation, RewardLocation* location);
    // Every set update key, last to first.
    void InvokeUpdateKeys(const UiUpdateArgument& argument) const;
    engine::Tween ShrinkInPlace() const;

    TypeAnimation m_CurrentType = TypeAnimation::Appear;  // which tween Execute builds
    Data m_Data;                                          // current request
    engine::Ref<RewardItemAnimationChannel> m_Channel;    // owning channel
    bool m_IsPlay = false;                                // busy
    int32_t m_InstanceID = 0;                             // tween id of the idle bob
};

}  // namespace core
