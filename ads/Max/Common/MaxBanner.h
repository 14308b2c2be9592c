#pragma once

#include <optional>
#include <string>

namespace Morvik::Advertisement::Max {

// A provider's bottom banner on network A: created adaptive, shown and hidden without repeating a call
// for the state it is already in (an unknown state is neither).
class MaxBanner {
public:
    void Create(const std::string& id) const;
    bool IsShowing() const { return m_Showing.value_or(false); }
    void Show(const std::string& id);
    void Hide(const std::string& id);
    void Destroy(const std::string& id);

private:
    std::optional<bool> m_Showing;  // the state last asked for
};

}  // namespace Morvik::Advertisement::Max
