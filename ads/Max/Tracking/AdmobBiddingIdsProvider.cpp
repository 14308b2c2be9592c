/*
 * Answers which placement ids are on the remote bidding list. Both queries call Refresh first, so
 * a changed remote value takes effect at the next query, and a lookup that gives nothing leaves
 * the last list in use.
 */
#include "ads/Max/Tracking/AdmobBiddingIdsProvider.h"

#include <algorithm>
#include <cctype>

#include "services/Core/Tracking/RemoteValue.h"

namespace Morvik::Advertisement::Max {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void AdmobBiddingIdsProvider::Refresh() {
    std::optional<std::string> remote = RemoteValue::Text(KEY_ADMOB_BIDDING_IDS);
    if (!remote) return;
    std::string text = std::move(*remote);
    std::erase(text, ' ');
    // A value that is empty or just spaces clears the list, unlike a missing value, which keeps
    // it.
    if (text.empty()) {
        m_Ids.reset();
        return;
    }
    std::vector<std::string> ids;
    size_t start = 0;
    // "a| b||c" has become "a|b||c" here and gives a, b and c; the empty piece has bar == start
    // and is skipped. For the last piece find returns npos, which min cuts to the size, so start
    // becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        const size_t bar = std::min(text.find('|', start), text.size());
        if (bar > start) ids.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    m_Ids = std::move(ids);
}

std::vector<std::string> AdmobBiddingIdsProvider::Ids() {
    Refresh();
    return m_Ids.value_or(std::vector<std::string>{});
}

bool AdmobBiddingIdsProvider::ContainsId(std::string_view id) {
    Refresh();
    if (!m_Ids) return false;
    return std::any_of(m_Ids->begin(), m_Ids->end(),
                       [id](const std::string& entry) { return EqualsIgnoreCase(entry, id); });
}

}  // namespace Morvik::Advertisement::Max
