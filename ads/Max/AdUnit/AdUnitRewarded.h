#pragma once

#include <functional>

#include "ads/Max/AdUnit/AdUnit.h"

namespace Morvik::Advertisement::Max {

// A rewarded unit of network A, with a one-shot reward callback run when the network grants the reward.
class AdUnitRewarded : public AdUnit {
public:
    EAdFormat Format() const override { return EAdFormat::RewardedVideo; }
    void SetOnReceived(std::function<void()> onReceived) { m_OnReceived = std::move(onReceived); }

protected:
    bool IsReadyInternal() const override;
    void InternalLoad() override;
    void InternalShow() override;
    float ShowDelay() const override { return 0; }
    // Also hooks the received-reward event.
    void RegisterCallback() override;

private:
    void OnReceived(EAdFormat format, const platform::MaxReward& reward, const platform::MaxAdInfo& info);

    std::function<void()> m_OnReceived;  // one-shot reward callback
};

}  // namespace Morvik::Advertisement::Max
