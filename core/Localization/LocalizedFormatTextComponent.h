#pragma once

#include <string>

#include "core/Localization/LocalizedFontTextComponent.h"

namespace core {

// Shows the localised string inside a format text, in place of "{0}".
class LocalizedFormatTextComponent : public LocalizedFontTextComponent {
public:
    std::string m_Format = "{0}";  // format text with the placeholder {0}

protected:
    void UpdateString(const std::string& value) override;
};

}  // namespace core
