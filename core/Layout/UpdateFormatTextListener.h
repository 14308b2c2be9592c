#pragma once

#include <string>

#include "core/Layout/UpdateTextListener.h"

namespace core {

// Shows each received text inside a format text, in place of "{0}".
class UpdateFormatTextListener : public UpdateTextListener {
public:
    void OnEventRaised(const std::string& text) override;

    std::string m_Format = "{0}";  // format text with the placeholder {0}
};

}  // namespace core
