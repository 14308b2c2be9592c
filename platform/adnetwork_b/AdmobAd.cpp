/*
 * Records that the advert was shown and leaves the display itself to the presenter; without one,
 * Show raises no event.
 */
#include "platform/adnetwork_b/AdmobAd.h"

namespace platform {

AdmobAd::AdmobAd(AdmobAdFormat format, std::string adUnitId, AdmobResponseInfo responseInfo,
                 Presenter presenter)
    : m_Format(format),
      m_AdUnitId(std::move(adUnitId)),
      m_ResponseInfo(std::move(responseInfo)),
      m_Presenter(std::move(presenter)) {}

void AdmobAd::Show(RewardCallback onUserEarnedReward) {
    const bool firstShow = !m_Shown;
    // Set before the presenter runs, so CanShowAd is already false inside it.
    m_Shown = true;
    if (m_Presenter) m_Presenter(*this, firstShow, std::move(onUserEarnedReward));
}

}  // namespace platform
