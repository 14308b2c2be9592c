#pragma once

#include <string>

#include "services/Core/Interface/IDebuggerCategory.h"
#include "services/Core/Utility/StringExtension.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// A debug category named after its own class in words: AdMaxDebugger shows "Ad Max Debugger".
// T is the subclass itself; it supplies the buttons and fields.
template <class T>
class DebuggerCategoryT : public IDebuggerCategory {
public:
    std::string Name() const override { return StringExtension::CamelCaseToWords(TypeNames::Short<T>()); }
};

}  // namespace Morvik
