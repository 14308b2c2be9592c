#include "ads/Max/Common/AdFullscreenShowingState.h"

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Max/Common/AdCallback.h"

namespace Morvik::Advertisement::Max {

AdFullscreenShowingState::AdFullscreenShowingState()
    : m_Self(std::make_shared<AdFullscreenShowingState*>(this)) {
    std::weak_ptr<AdFullscreenShowingState*> self = m_Self;
    AdCallback::RegisterOnAdDisplayedEvent(AdCallback::ANY_ID, [self](EAdFormat, const AdInfo&) {
        if (const auto live = self.lock()) (*live)->SetShowing(true);
    });
    AdCallback::RegisterOnAdHiddenEvent(AdCallback::ANY_ID, [self](EAdFormat, const AdInfo&) {
        if (const auto live = self.lock()) (*live)->SetShowing(false);
    });
}

void AdFullscreenShowingState::SetShowing(bool showing) {
    AdStatic::SetIsFullscreenAdsShowing(showing);
    m_IsShowing = showing;
}

}  // namespace Morvik::Advertisement::Max
