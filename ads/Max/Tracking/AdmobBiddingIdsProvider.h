#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/Core/Ads/IAdmobBiddingIdsProvider.h"

namespace Morvik::Advertisement::Max {

// The network B placement ids that bid, from the remote value "id_Admob_Bidding" ('|'-separated,
// spaces ignored), read afresh at every use.
class AdmobBiddingIdsProvider : public IAdmobBiddingIdsProvider {
public:
    static constexpr const char* KEY_ADMOB_BIDDING_IDS = "id_Admob_Bidding";

    std::vector<std::string> Ids() override;
    // Any entry equal to the id, ignoring letter case.
    bool ContainsId(std::string_view id) override;

private:
    // Re-reads the list; without a remote-configuration source the list stays as it was.
    void Refresh();

    std::optional<std::vector<std::string>> m_Ids;  // none until a read found a value
};

}  // namespace Morvik::Advertisement::Max
