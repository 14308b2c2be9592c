#pragma once

#include <string>

#include "core/Localization/LocalizedTextComponent.h"

namespace core {

// Switches its text to the locale's font before each new string is shown.
class LocalizedFontTextComponent : public LocalizedTextComponent {
public:
    bool changeMaterial = false;  // also pick the matching preset material

protected:
    void UpdateString(const std::string& value) override;
};

}  // namespace core
