/*
 * Puts the received text into the format, then leaves writing it to the base listener.
 */
#include "core/Layout/UpdateFormatTextListener.h"

#include "core/Extensions/StringUtil.h"

namespace core {

void UpdateFormatTextListener::OnEventRaised(const std::string& text) {
    UpdateTextListener::OnEventRaised(StringUtil::FormatWith(m_Format, text));
}

}  // namespace core
