/*
 * Formats the string before passing it down, so the font step and the text see only the result.
 */
#include "core/Localization/LocalizedFormatTextComponent.h"

#include "core/Extensions/StringUtil.h"

namespace core {

void LocalizedFormatTextComponent::UpdateString(const std::string& value) {
    LocalizedFontTextComponent::UpdateString(StringUtil::FormatWith(m_Format, value));
}

}  // namespace core
