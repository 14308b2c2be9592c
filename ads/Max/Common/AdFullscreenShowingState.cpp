/*
 * Keeps two copies of the showing flag, one here and one in AdStatic, in step with the displayed
 * and hidden callbacks.
 */
#include "ads/Max/Common/AdFullscreenShowingState.h"

#include "ads/Core/Ads/AdStatic.h"
#include "ads/Max/Common/AdCallback.h"

namespace Morvik::Advertisement::Max {

AdFullscreenShowingState::AdFullscreenShowingState() {
    // The callbacks stay registered after this object is destroyed; the weak reference then gives
    // null and they do nothing.
    const engine::Ref<AdFullscreenShowingState> self = m_Life.Weak();
    AdCallback::RegisterOnAdDisplayedEvent(AdCallback::ANY_ID, [self](EAdFormat, const AdInfo&) {
        if (AdFullscreenShowingState* live = self.Get()) live->SetShowing(true);
    });
    AdCallback::RegisterOnAdHiddenEvent(AdCallback::ANY_ID, [self](EAdFormat, const AdInfo&) {
        if (AdFullscreenShowingState* live = self.Get()) live->SetShowing(false);
    });
}

void AdFullscreenShowingState::SetShowing(bool showing) {
    AdStatic::SetIsFullscreenAdsShowing(showing);
    m_IsShowing = showing;
}

}  // namespace Morvik::Advertisement::Max
