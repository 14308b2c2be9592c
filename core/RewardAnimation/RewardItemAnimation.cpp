/*
 * Runs one reward from request to arrival. Appear stores the request and PlayAppear starts the
 * tween that Execute picks by m_CurrentType; its completion calls the caller back and may go
 * straight on to Disappear. Disappear switches the phase, builds the second tween through
 * ResolveTarget, and on completion frees the instance and reports the end. Derived kinds replace
 * the Execute steps and keep this frame, so both phases share m_Data, which must stay the same
 * request until the end.
 */
#include "core/RewardAnimation/RewardItemAnimation.h"

#include <string>

#include "core/GameUtilities/ComponentUtilities.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/RewardAnimation/RewardItemAnimationChannel.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace core {

namespace {

// Kinds without a case of their own fly to the cash location.
RewardLocation::LocationType LocationOf(ItemType type) {
    switch (type) {
        case ItemType::Nitro:
            return RewardLocation::LocationType::Nitro;
        case ItemType::Shield:
            return RewardLocation::LocationType::Shield;
        default:
            return RewardLocation::LocationType::Cash;
    }
}

}  // namespace

void RewardItemAnimation::Awake() {
    m_InstanceID = GetInstanceID();
}

// Takes the instance out of the channel's pool, which would otherwise keep an entry for a
// destroyed object.
void RewardItemAnimation::OnDestroy() {
    if (RewardItemAnimationChannel* channel = m_Channel.Get()) channel->Release(this);
}

void RewardItemAnimation::Initialization(RewardItemAnimationChannel* channel) {
    m_Channel = channel;
}

RewardLocation* RewardItemAnimation::GetLocation() const {
    return RewardLocation::GetLocation(LocationOf(m_Data.appearData.itemType));
}

engine::Tween RewardItemAnimation::Execute() {
    return m_CurrentType == TypeAnimation::Appear ? ExecuteAppear() : ExecuteDisappear(true, nullptr);
}

// The busy flag goes up before the delay starts, so the channel can't give this instance to a
// second request while it waits. The phase must be set before PlayAppear, because Execute reads
// it.
void RewardItemAnimation::BeginAppear(const Data& data) {
    m_IsPlay = true;
    m_Data = data;
    m_CurrentType = TypeAnimation::Appear;
    transform()->SetParent(data.appearData.parent.Get(), false);
    ComponentUtilities::ResetRectTransform(dynamic_cast<engine::RectTransform*>(transform()));
}

void RewardItemAnimation::PlayAppear() {
    const engine::Ref<RewardItemAnimation> self(this);
    Execute().SetDelay(m_Data.appearData.delay).SetUpdate(true).SetLink(this).OnComplete([self] {
        RewardItemAnimation* animation = self.Get();
        if (!animation) return;
        // The callback is copied because it may replace the request, and with it the function
        // being run. The disappear flag is read afterwards, so a change the callback makes to it
        // counts.
        const std::function<void()> onCompleted = animation->m_Data.appearData.onCompleted;
        if (onCompleted) onCompleted();
        if (animation->m_Data.appearData.disappearOnCompleted) animation->Disappear(false, nullptr);
    });
}

void RewardItemAnimation::Appear(const Data& data) {
    BeginAppear(data);
    if (engine::Image* icon = m_IconGraphic.Get(); icon && m_ItemManager)
        icon->SetSprite(m_ItemManager->GetSprite(data.appearData.itemType));
    if (engine::Text* amount = m_Amount.Get()) amount->SetText(std::to_string(data.appearData.amount));
    PlayAppear();
}

float RewardItemAnimation::GetDurationAppear() {
    return m_Data.appearData.delay + m_StartDuration;
}

void RewardItemAnimation::InsertAppearMotion(engine::Sequence& sequence) {
    engine::Transform* item = m_ItemTransform.Get();
    if (!item) return;
    const Data::AppearData& appear = m_Data.appearData;
    engine::Transform* end = appear.endTransform.Get();
    // Set while the tween is being built, so the item stays invisible through the request's delay
    // as well.
    item->SetLocalScale({0, 0, 0});
    if (appear.ignoreMoveStart) {
        if (end) item->SetLocalPosition(transform()->InverseTransformPoint(end->position()));
        sequence.Insert(0, engine::TweenScale(item, 1.0f, m_StartDuration).SetEase(m_StartScaleEaseIgnore));
        return;
    }
    if (engine::Transform* start = appear.startTransform.Get()) item->SetPosition(start->position());
    // The end position is read once here; an end that moves later is not followed. Without an end
    // the item only scales up where it is.
    if (end)
        sequence.Insert(0,
                        engine::TweenMove(item, end->position(), m_StartDuration).SetEase(m_StartMoveEase));
    sequence.Insert(0, engine::TweenScale(item, 1.0f, m_StartDuration).SetEase(m_StartScaleEase));
}

engine::Tween RewardItemAnimation::ExecuteAppear() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    InsertAppearMotion(sequence);
    // The pause follows the motion: 0.5 seconds of motion and a delayEnd of 1 complete at 1.5.
    // GetDurationAppear leaves this pause out.
    sequence.AppendInterval(m_Data.appearData.delayEnd);
    return sequence;
}

void RewardItemAnimation::Idle(float delay) {
    const engine::Ref<RewardItemAnimation> self(this);
    // The wait is not tagged: a disappear ends a running bob, not one still waiting to start.
    engine::Tweens::NewSequence().AppendInterval(delay).SetLink(this).OnComplete([self] {
        RewardItemAnimation* animation = self.Get();
        engine::Transform* item = animation ? animation->m_ItemTransform.Get() : nullptr;
        if (!item) return;
        // The loop has no end of its own; the id is what lets Disappear stop it.
        engine::TweenLocalMoveY(item, item->localPosition().y + 15.0f, 0.75f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(animation->m_InstanceID);
    });
}

void RewardItemAnimation::Disappear(bool ignoreCheckLocation, RewardLocation* location) {
    // A bob still running would keep writing the item's height against the flight.
    engine::Tweens::Kill(m_InstanceID);
    m_CurrentType = TypeAnimation::Disappear;
    engine::Tween tween = ignoreCheckLocation ? ExecuteDisappear(false, location) : Execute();
    const engine::Ref<RewardItemAnimation> self(this);
    tween.SetUpdate(true).SetLink(this).OnComplete([self] {
        RewardItemAnimation* animation = self.Get();
        if (!animation) return;
        // Freed before the callbacks, so a reward started from one of them can reuse this
        // instance. That would overwrite m_Data, hence the copy taken next.
        animation->m_IsPlay = false;
        const Data data = animation->m_Data;
        // A cash reward has already run its keys when the first coin landed, or at once without a
        // target.
        if (data.appearData.itemType != ItemType::Cash) animation->InvokeUpdateKeys(std::monostate{});
        if (data.disappearData.onCompleted) data.disappearData.onCompleted();
    });
}

// An end named by the request wins, even over a given location, and then no arrival step is added.
// With checkLocation the lookup replaces the location passed in. Storing the found transform as
// the end makes a repeated call return early, so the arrival step can't be wrapped in twice.
engine::Transform* RewardItemAnimation::ResolveTarget(bool checkLocation, RewardLocation* location) {
    Data::DisappearData& disappear = m_Data.disappearData;
    if (engine::Transform* end = disappear.endTransform.Get()) return end;
    if (checkLocation) location = GetLocation();
    if (!location) return nullptr;
    disappear.endTransform = location->transform();
    const engine::Ref<RewardLocation> arrival(location);
    disappear.onCompleted = [previous = std::move(disappear.onCompleted), arrival] {
        if (previous) previous();
        if (RewardLocation* target = arrival.Get()) target->OnAnimationComplete();
    };
    return location->transform();
}

void RewardItemAnimation::InvokeUpdateKeys(const UiUpdateArgument& argument) const {
    // Works on a copy, since a key may start a new request that replaces the list during the loop.
    const std::vector<UiUpdateKey> keys = m_Data.disappearData.uiUpdateKey;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        if (*key) (*key)(argument);
}

engine::Tween RewardItemAnimation::ShrinkInPlace() const {
    return engine::TweenScale(m_ItemTransform.Get(), 0.0f, m_EndDuration)
        .SetEase(m_EndScaleEaseNoLocalization);
}

float RewardItemAnimation::GetDurationDisappear() {
    return m_EndDuration;
}

engine::Tween RewardItemAnimation::ExecuteDisappear(bool checkLocation, RewardLocation* location) {
    engine::Transform* end = ResolveTarget(checkLocation, location);
    if (!end) return ShrinkInPlace();
    engine::Transform* item = m_ItemTransform.Get();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Both tweens start together and last m_EndDuration, which is why GetDurationDisappear can
    // answer that field.
    sequence.Insert(0, engine::TweenMove(item, end->position(), m_EndDuration).SetEase(m_EndMoveEase));
    sequence.Insert(0, engine::TweenScale(item, 0.0f, m_EndDuration).SetEase(m_EndScaleEase));
    return sequence;
}

}  // namespace core
