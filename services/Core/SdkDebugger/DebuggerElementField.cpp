/*
 * Writes a field's title and value into two texts, skipping one that is not set.
 */
#include "services/Core/SdkDebugger/DebuggerElementField.h"

namespace Morvik {

void DebuggerElementField::Set(std::string_view titleText, std::string_view valueText) {
    if (title) title->SetText(titleText);
    if (value) value->SetText(valueText);
}

}  // namespace Morvik
