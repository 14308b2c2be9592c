/*
 * Drives one banner through the ad client and remembers the last state asked for, to skip repeated
 * calls.
 */
#include "ads/Max/Common/MaxBanner.h"

#include "platform/adnetwork_a/IMaxClient.h"
#include "platform/adnetwork_a/MaxClient.h"

namespace Morvik::Advertisement::Max {

void MaxBanner::Create(const std::string& id) const {
    platform::IMaxClient& client = platform::MaxClient::Get();
    client.CreateBanner(id, platform::MaxBannerPosition::BottomCenter);
    client.SetBannerExtraParameter(id, "adaptive_banner", "true");
}

void MaxBanner::Show(const std::string& id) {
    // An empty optional equals neither true nor false, so the first Show or Hide reaches the
    // client.
    if (m_Showing == true) return;
    platform::MaxClient::Get().ShowBanner(id);
    m_Showing = true;
}

void MaxBanner::Hide(const std::string& id) {
    if (m_Showing == false) return;
    platform::MaxClient::Get().HideBanner(id);
    m_Showing = false;
}

void MaxBanner::Destroy(const std::string& id) {
    platform::MaxClient::Get().DestroyBanner(id);
    // Set to false, not emptied: a following Hide is skipped, while a Show goes through.
    m_Showing = false;
}

}  // namespace Morvik::Advertisement::Max
