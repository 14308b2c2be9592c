/*
 * Builds the tweens of a cash reward: a number counting up on the way in, a burst of coins on the
 * way out. Appear clears what the last use left in the text and coins, then calls PlayAppear,
 * which comes back to ExecuteAppear for the tween. ExecuteDisappear fires the update keys itself
 * and stores the duration that GetDurationDisappear answers, so that value holds only once the
 * disappear has been built.
 */
#include "core/RewardAnimation/RewardCashItemAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "platform/text/NumberFormat.h"

namespace core {

void RewardCashItemAnimation::Appear(const Data& data) {
    BeginAppear(data);
    if (engine::Text* amount = m_Amount.Get()) {
        amount->SetText("");
        amount->transform()->SetLocalScale({m_AmountOriginScale, m_AmountOriginScale, m_AmountOriginScale});
    }
    for (const engine::Ref<engine::Transform>& ref : m_Coin) {
        if (engine::Transform* coin = ref.Get()) {
            coin->SetLocalScale({0, 0, 0});
            coin->gameObject()->SetActive(false);
        }
    }
    PlayAppear();
}

// With the defaults and no delay this gives 0.5 + 0.5 + 0.15 = 1.15 seconds, the end of the count.
// The text settles for another 0.333 seconds, so onCompleted comes later than this.
float RewardCashItemAnimation::GetDurationAppear() {
    return m_Data.appearData.delay + m_StartDuration + m_TimeCountValue + m_DelayCountValue;
}

engine::Tween RewardCashItemAnimation::ExecuteAppear() {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    InsertAppearMotion(sequence);
    engine::Text* amount = m_Amount.Get();
    if (!amount) return sequence;
    const float countAt = m_DelayCountValue + m_StartDuration;
    const engine::Ref<engine::Text> text(amount);
    const auto target = static_cast<float>(m_Data.appearData.amount);
    // Rounding up shows 0.2 as 1, so a positive amount leaves 0 as soon as the count moves.
    sequence.Insert(countAt, engine::Tweens::Float(0.0f, target, m_TimeCountValue, [text](float value) {
                                 if (engine::Text* t = text.Get())
                                     t->SetText(platform::NumberFormat::Format(
                                         static_cast<int32_t>(std::ceil(value)), "N0"));
                             }).SetEase(engine::Ease::InQuad));
    sequence.Insert(
        countAt + m_TimeCountValue,
        engine::TweenScale(amount->transform(), 1.0f, m_TimeAmountScaleValue).SetEase(engine::Ease::InBack));
    return sequence;
}

engine::Tween RewardCashItemAnimation::ExecuteDisappear(bool checkLocation, RewardLocation* location) {
    engine::Transform* end = ResolveTarget(checkLocation, location);
    const float duration = m_EndDuration;
    // No coin flies without a target, so the keys run at once, with 0 because nothing is still
    // arriving.
    if (!end) {
        m_DurationDisappear = duration;
        InvokeUpdateKeys(0);
        return ShrinkInPlace();
    }
    const float pop = m_ScaleDisableTime;
    const float stagger = m_DelayCoinFly;
    engine::Transform* item = m_ItemTransform.Get();
    const engine::Vector3 from = item->localPosition();
    const engine::Vector3 to = transform()->InverseTransformPoint(end->position());

    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Insert(0, engine::TweenScale(item, 0.0f, pop).SetEase(engine::Ease::InBack));
    const float firstFly = 2.0f * pop / 3.0f;
    int coins = 0;
    for (const engine::Ref<engine::Transform>& ref : m_Coin) {
        engine::Transform* coin = ref.Get();
        if (!coin) continue;
        // Counting here, after the null test, keeps a missing coin from leaving a gap in the
        // stagger.
        const float at = firstFly + stagger * static_cast<float>(coins++);
        coin->SetLocalPosition(from);
        coin->SetLocalScale({0, 0, 0});
        coin->gameObject()->SetActive(true);
        const auto swing = static_cast<float>(engine::Random::Range(0, 75));
        // The path bends sideways toward the target's side and dips 50 to 100 units below the
        // start; the random parts spread the coins.
        const engine::Vector3 control{(from.x + to.x) / 2.0f + (from.x > to.x ? -swing : swing),
                                      from.y - 100.0f + static_cast<float>(engine::Random::Range(0, 50)),
                                      to.z};
        sequence.Insert(at, engine::TweenScale(coin, 1.0f, pop));
        sequence.Insert(at, engine::TweenLocalPath(coin, {control, to}, duration, 10).SetEase(m_EndMoveEase));
        // The shrink fills the rest of the flight, so a coin vanishes as it lands; m_EndDuration
        // has to exceed the pop time.
        sequence.Insert(at + pop, engine::TweenScale(coin, 0.0f, duration - pop).SetEase(m_EndScaleEase));
    }
    // The counter counts up while the other coins still arrive.
    const float stillArriving = coins > 0 ? stagger * static_cast<float>(coins - 1) : 0.0f;
    const engine::Ref<RewardCashItemAnimation> self(this);
    sequence.InsertCallback(firstFly + duration, [self, stillArriving] {
        if (RewardCashItemAnimation* animation = self.Get()) animation->InvokeUpdateKeys(stillArriving);
    });
    // Three coins with the defaults start at 0.1, 0.2 and 0.3 seconds, and the last lands at 0.5 +
    // 0.1 + 0.2 = 0.8.
    m_DurationDisappear = duration + firstFly + stillArriving;
    return sequence;
}

}  // namespace core
